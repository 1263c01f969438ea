#include "app/App.h"

#include "app/Core.h"
#include "globals/Globals_Module.h"
#include "params/ParamLinks.h"
#include "params/Vir2Module.h"

// The parameter map of the Core: what building it asks of the layers above the parameters.
namespace App {

namespace {

// Building the parameter map resets the NRPN input of the Core's MIDI session and builds the
// global settings' entries.
class CoreParamLinks final : public ParamLinks {
public:
    explicit CoreParamLinks(MidiSession& midi) : midi_(midi) {}
    void ForgetNrpnParameter() override { midi_.nrpnInput.forgetParameter(); }
    void ConstructMain() override { Globals_Module::ConstructMain(); }

private:
    MidiSession& midi_;
};

} // namespace

void loadParameterMap(Core& core)
{
    CoreParamLinks links(core.midi);
    Vir2Module::Load_P2_Parameters(core.editSession, links);
}

} // namespace App
