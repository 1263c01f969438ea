#include "midi/EditSender.h"

#include "midi/MIDI_Module.h"
#include "protocol/VUD_Protocol.h"
#include "params/QrvVirCont.h"
#include "params/Vir2Module.h"

void EditSender::changed(int offset, int value, Origin origin)
{
    if (origin != Origin::User || !Vir2Module::SendsNRPN(offset))
        return;
    MIDI_Module::Send_NRPN(Vir2Module::ParV(offset)->NRPN, value);
}

void EditSender::replaced(Origin origin)
{
    const EditSession* session = observed();
    if (origin != Origin::User || !session)
        return;
    MIDI_Module::Send_sysex(VUD_Protocol::editBufferDump(session->replacedRecord()));
}
