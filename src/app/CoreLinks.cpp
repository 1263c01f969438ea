#include "app/App.h"

#include "globals/Globals_Module.h"
#include "params/ParamLinks.h"
#include "midi/MidiSession.h"

// The links through which the lower layers of the core reach the ones above them.
namespace App {

namespace {

// Building the parameter map resets the NRPN input and builds the global settings' entries.
class EditPathParamLinks final : public ParamLinks {
public:
    void ForgetNrpnParameter() override
    {
        MidiSession::current().nrpnInput.forgetParameter();
    }
    void ConstructMain() override { Globals_Module::ConstructMain(); }
};

EditPathParamLinks paramLinks;

} // namespace

void installCoreLinks()
{
    ParamLinks::install(&paramLinks);
}

} // namespace App
