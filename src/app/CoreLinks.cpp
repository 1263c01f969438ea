#include "app/App.h"

#include "app/Core.h"
#include "instrumentsettings/GlobalSettings.h"
#include "midi/MidiSession.h"
#include "params/ParamLinks.h"
#include "params/ParameterEntries.h"

// The parameter map of the Core: what building it asks of the layers above the parameters.
namespace App {

namespace {

// Building the parameter map resets the NRPN input of the Core's MIDI session and builds the
// global settings' entries.
class CoreParamLinks final : public ParamLinks {
public:
    CoreParamLinks(MidiSession& midi, GlobalSettings& globals) : midi_(midi), globals_(globals) {}
    void forgetNrpnParameter() override { midi_.input().forgetNrpnParameter(); }
    void buildGlobalEntries(const ParameterEntries& shownThrough) override { globals_.buildTable(shownThrough); }

private:
    MidiSession& midi_;
    GlobalSettings& globals_;
};

} // namespace

void loadParameterMap(Core& core)
{
    CoreParamLinks links(core.midi, core.globalSettings);
    core.parameters.load(core.editSession, links);
    core.editSession.setEntries(&core.parameters);
}

} // namespace App
