#include "model/SequencerLayout.h"

#include "params/ParameterEntry.h"
#include "params/ParameterEntries.h"

namespace SequencerLayout {

void followLayout(ParameterEntries& entries, int layout)
{
    // Tracks 9-16 exist only in the 16-step layout.
    for (int offset = 406; offset <= 413; ++offset)
        if (ParameterEntry* entry = entries.entry(offset))
            entry->visible = layout == 0;
}

} // namespace SequencerLayout
