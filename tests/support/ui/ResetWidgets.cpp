#include "ResetAll.h"

#include "app/ui/AppShell.h"
#include "editor/EditorPanes.h"
#include "editor/SplashPanel.h"
#include "editor/panels/SequencerPane.h"
#include "sequencer/ui/SeqArtwork.h"

void resetWidgetStateForTests()
{
    // The windows first, so that no window outlives the state it shows.
    AppShell::shutDownForTests();
    EditorPanes::resetForTests();
    SplashPanel::resetForTests();
    SequencerPanes::resetForTests();
    SeqArtwork::resetForTests();
    resetCoreStateForTests();
}
