#include "model/P2_program.h"

#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "model/Seqen_Module.h"
#include "params/QrvVirCont.h"
#include "params/Vir2Module.h"

void P2_program::Display_Sound(EditSession& session) { session.show(Origin::Stored); }

void P2_program::showInEntries()
{
    for (int i = 0; i < RecordSize; ++i)
        if (QrvVirCont* entry = Vir2Module::ParV(i))
            entry->xValue = Byte(i);
    Seqen_Module::Set_Sequencer_Len(Byte(SeqLayoutByte));
}
