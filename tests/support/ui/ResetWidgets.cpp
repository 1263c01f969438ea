#include "ResetAll.h"

#include "app/ui/AppShell.h"
#include "sequencer/ui/SeqArtwork.h"

void resetWidgetStateForTests()
{
    // The windows first, so that no window outlives the state it shows.
    AppShell::shutDownForTests();
    SeqArtwork::resetForTests();
    resetCoreStateForTests();
}
