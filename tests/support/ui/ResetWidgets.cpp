/*
 * Hands the test-start shutdown on to the shell's own teardown of its windows.
 */
#include "ResetWidgets.h"

#include "app/ui/AppShell.h"

void shutDownWindowsForTests()
{
    AppShell::shutDownForTests();
}
