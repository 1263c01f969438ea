#pragma once
#include "FreshCore.h"
#include "app/ui/ShellWindows.h"

// The windows of the test's session (testCore()): each made when first needed, all gone with
// the session when the next test builds its own.
inline ShellWindows& testWindows() { return ShellWindows::of(testCore()); }
