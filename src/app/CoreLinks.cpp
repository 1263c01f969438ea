#include "app/App.h"

#include "globals/Globals_Module.h"
#include "midi/MIDI_Module.h"
#include "model/InstrumentLink.h"
#include "params/ParamLinks.h"
#include "midi/MidiSession.h"

// The links through which the lower layers of the core reach the ones above them.
namespace App {

namespace {

// The program model sends through the MIDI layer.
class MidiInstrumentLink final : public InstrumentLink {
public:
    void Send_sysex(const QByteArray& message) override { MIDI_Module::Send_sysex(message); }
};

// Building the parameter map resets the NRPN input and builds the global settings' entries.
class EditPathParamLinks final : public ParamLinks {
public:
    void ForgetNrpnParameter() override
    {
        MidiSession::current().nrpnInput.forgetParameter();
    }
    void ConstructMain() override { Globals_Module::ConstructMain(); }
};

MidiInstrumentLink instrumentLink;
EditPathParamLinks paramLinks;

} // namespace

void installCoreLinks()
{
    InstrumentLink::install(&instrumentLink);
    ParamLinks::install(&paramLinks);
}

} // namespace App
