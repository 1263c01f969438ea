#include "model/Program.h"

#include "model/SessionAccess.h"
#include "model/EditSession.h"
#include "model/SequencerLayout.h"
#include "params/ParameterEntry.h"
#include "params/ParameterEntries.h"

void Program::showAsStored(EditSession& session) { session.show(Origin::Stored); }

void Program::showInEntries(ParameterEntries* entries)
{
    if (!entries)
        return;
    for (int i = 0; i < RecordSize; ++i)
        if (ParameterEntry* entry = entries->entry(i))
            entry->shownValue = byteAt(i);
    SequencerLayout::followLayout(*entries, byteAt(SeqLayoutByte));
}
