#include "ResetAll.h"

#include "app/ui/AppShell.h"
#include "editor/Declaration_Module_layout.h"
#include "editor/EditorPanes.h"
#include "editor/P2_FunctionsModule.h"
#include "editor/SplashPanel.h"
#include "editor/panels/SequencerPane.h"
#include "sequencer/ui/SeqArtwork.h"

void resetWidgetStateForTests()
{
    // The windows first, so that no window outlives the state it shows.
    AppShell::shutDownForTests();
    P2_FunctionsModule::resetForTests();
    Declaration_Module::resetLayoutForTests();
    EditorPanes::resetForTests();
    SplashPanel::resetForTests();
    SequencerPanes::resetForTests();
    SeqArtwork::resetForTests();
    resetCoreStateForTests();
}
