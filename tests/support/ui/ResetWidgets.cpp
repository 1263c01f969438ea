#include "ResetAll.h"

#include "app/ui/AppShell.h"

void resetWidgetStateForTests()
{
    // The windows first, so that no window outlives the state it shows.
    AppShell::shutDownForTests();
    resetCoreStateForTests();
}
