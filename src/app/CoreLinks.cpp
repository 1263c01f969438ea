#include "app/App.h"

#include "globals/Globals_Module.h"
#include "midi/EditSender.h"
#include "midi/MIDI_Module.h"
#include "midi/VUD_Protocol.h"
#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "model/InstrumentLink.h"
#include "params/ParamLinks.h"
#include "params/QrvVirCont.h"

#include <memory>

// The links through which the lower layers of the core reach the ones above them.
namespace App {

namespace {

// The program model sends through the MIDI layer.
class MidiInstrumentLink final : public InstrumentLink {
public:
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

// Building the parameter map resets the NRPN input and builds the global settings' entries.
class EditPathParamLinks final : public ParamLinks {
public:
    void ForgetNrpnParameter() override
    {
        MIDI_Module::PAR_MSB = 255;
        MIDI_Module::PAR_LSB = 255;
    }
    void ConstructMain() override { Globals_Module::ConstructMain(); }
};

MidiInstrumentLink instrumentLink;
EditPathParamLinks paramLinks;

// The edit session of the run and its sender, built here and handed to what edits and shows
// the edit buffer.
std::unique_ptr<EditSession> editSession;
std::unique_ptr<EditSender> editSender;

// A fresh edit session with its sender; the one before goes once the new one is handed over.
void buildEditSession()
{
    auto session = std::make_unique<EditSession>();
    editSender = std::make_unique<EditSender>(*session);
    Declaration_Module::useSession(session.get());
    QrvVirCont::setEdits(session.get());
    editSession = std::move(session);
}

} // namespace

void installCoreLinks()
{
    InstrumentLink::install(&instrumentLink);
    ParamLinks::install(&paramLinks);
    buildEditSession();
}

} // namespace App
