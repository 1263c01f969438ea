#include "app/App.h"

#include "globals/Globals_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/VUD_Protocol.h"
#include "model/InstrumentLink.h"
#include "model/ModuleNew.h"
#include "params/ParamLinks.h"
#include "midi/MidiSession.h"

// The links through which the lower layers of the core reach the ones above them.
namespace App {

namespace {

// The program model sends through the MIDI layer.
class MidiInstrumentLink final : public InstrumentLink {
public:
    void Send_NRPN(int parameter, int value) override { MIDI_Module::Send_NRPN(parameter, value); }
    void Send_sysex(const QByteArray& message) override { MIDI_Module::Send_sysex(message); }
    QByteArray programDump(int bank, int program, const QByteArray& record) const override
    {
        return VUD_Protocol::programDump(bank, program, record);
    }
    QByteArray editBufferDump(const QByteArray& record) const override
    {
        return VUD_Protocol::editBufferDump(record);
    }
};

// The parameter map's edits go to the edit path; building it resets the NRPN input and builds
// the global settings' entries.
class EditPathParamLinks final : public ParamLinks {
public:
    void SendParamChange(int kind, int offset, int style, int nrpn, int value, bool flag) override
    {
        ModuleNew::SendParamChange(kind, offset, style, nrpn, value, flag);
    }
    void ForgetNrpnParameter() override
    {
        MidiSession::current().PAR_MSB = 255;
        MidiSession::current().PAR_LSB = 255;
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
