#include "midi/EditSender.h"

#include "midi/MIDI_Module.h"
#include "protocol/VUD_Protocol.h"
#include "params/ParamDescription.h"
#include "params/Vir2Module.h"

EditSender::EditSender(EditSession& session, MidiSession& midi)
    : midi_(midi)
{
    observe(session);
    session.setLink(this);
}

EditSender::~EditSender()
{
    if (EditSession* session = observed(); session && &session->link() == this)
        session->setLink(nullptr);
}

void EditSender::Send_sysex(const QByteArray& message) { MIDI_Module::Send_sysex(midi_, message); }

void EditSender::changed(int offset, int value, Origin origin)
{
    if (origin != Origin::User || !Vir2Module::SendsNRPN(offset))
        return;
    MIDI_Module::Send_NRPN(midi_, Vir2Module::Description(offset)->NRPN, value);
}

void EditSender::replaced(Origin origin)
{
    const EditSession* session = observed();
    if (origin != Origin::User || !session)
        return;
    MIDI_Module::Send_sysex(midi_, VUD_Protocol::editBufferDump(session->replacedRecord()));
}
