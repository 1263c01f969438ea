#include "model/Seqen_Module.h"

#include "params/QrvVirCont.h"
#include "params/Vir2Module.h"

namespace Seqen_Module {

void Set_Sequencer_Len(int layout)
{
    // Tracks 9-16 exist only in the 16-step layout.
    for (int offset = 406; offset <= 413; ++offset)
        if (QrvVirCont* entry = Vir2Module::ParV(offset))
            entry->Visible = layout == 0;
}

} // namespace Seqen_Module
