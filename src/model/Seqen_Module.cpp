#include "model/Seqen_Module.h"

#include "params/QrvVirCont.h"
#include "params/ParameterEntries.h"

namespace Seqen_Module {

void Set_Sequencer_Len(ParameterEntries& entries, int layout)
{
    // Tracks 9-16 exist only in the 16-step layout.
    for (int offset = 406; offset <= 413; ++offset)
        if (QrvVirCont* entry = entries.ParV(offset))
            entry->Visible = layout == 0;
}

} // namespace Seqen_Module
