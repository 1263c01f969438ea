#include "ResetAll.h"

#include "app/ui/AppShell.h"
#include "editor/SplashPanel.h"
#include "sequencer/ui/SeqArtwork.h"

void resetWidgetStateForTests()
{
    // The windows first, so that no window outlives the state it shows.
    AppShell::shutDownForTests();
    SplashPanel::resetForTests();
    SeqArtwork::resetForTests();
    resetCoreStateForTests();
}
