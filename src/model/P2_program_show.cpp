/*
 * Puts a program on show, either through the edit session or by writing each record byte straight
 * into its parameter entry.
 */
#include "model/P2_program.h"

#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "model/Seqen_Module.h"
#include "params/QrvVirCont.h"
#include "params/ParameterEntries.h"

void P2_program::Display_Sound(EditSession& session) { session.show(Origin::Stored); }

void P2_program::showInEntries(ParameterEntries* entries)
{
    if (!entries)
        return;
    for (int i = 0; i < RecordSize; ++i)
        if (QrvVirCont* entry = entries->ParV(i))
            entry->xValue = Byte(i);
    // The sequencer length comes last, taken from the layout byte.
    Seqen_Module::Set_Sequencer_Len(*entries, Byte(SeqLayoutByte));
}
