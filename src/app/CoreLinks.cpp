#include "app/CoreLinks.h"

#include "app/App.h"
#include "app/Core.h"
#include "globals/GlobalSettings.h"
#include "midi/MidiSession.h"

void CoreLinks::ForgetNrpnParameter() { MidiSession::current().nrpnInput.forgetParameter(); }

void CoreLinks::ConstructMain() { globals_.ConstructMain(); }

namespace App {

void installCoreLinks(Core& core) { ParamLinks::install(&core.links); }

} // namespace App
