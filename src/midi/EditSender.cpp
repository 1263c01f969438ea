/*
 * Observes the edit session and registers itself as its link, so user edits and the model's SysEx
 * reach the MIDI session through MidiTraffic.
 */
#include "midi/EditSender.h"

#include "midi/MidiTraffic.h"
#include "protocol/SysexProtocol.h"
#include "params/ParamDescription.h"
#include "params/ParameterMap.h"

EditSender::EditSender(EditSession& session, MidiSession& midi)
    : midi_(midi)
{
    observe(session);
    session.setLink(this);
}

EditSender::~EditSender()
{
    // Clears the link only while it is still this sender, so a link registered later is not
    // unhooked.
    if (EditSession* session = observed(); session && &session->link() == this)
        session->setLink(nullptr);
}

void EditSender::sendSysex(const QByteArray& message) { MidiTraffic::sendSysex(midi_, message); }

void EditSender::changed(int offset, int value, Origin origin)
{
    // Only user edits go out; changes caused by the instrument are not echoed back.
    if (origin != Origin::User || !ParameterMap::sendsNrpn(offset))
        return;
    MidiTraffic::sendNrpn(midi_, ParameterMap::description(offset)->nrpnNumber, value);
}

void EditSender::replaced(Origin origin)
{
    const EditSession* session = observed();
    if (origin != Origin::User || !session)
        return;
    MidiTraffic::sendSysex(midi_, protocol::SysexProtocol::editBufferDump(session->replacedRecord()));
}
