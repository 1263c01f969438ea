#pragma once
#include "app/Core.h"

#include <gtest/gtest.h>

// The session every test runs against: the test mains build a fresh Core before each test, so
// no session state leaks from one test into the next. A test reaches it with testCore(); a test that needs a
// second session builds a Core of its own.
Core& testCore();

// Replaces the session with a freshly built Core and installs its links between the core's
// layers, as start-up does. The previous one is destroyed first, so no two sessions exist at
// once.
void buildFreshCore();

// Builds a fresh Core before each test; the widget test main installs it after the shell's
// windows are shut down (ui/ResetWidgets.h), so they are gone before the session they were
// handed goes.
class FreshCoreBeforeEachTest : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { buildFreshCore(); }
};
