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
// Destroys the session (and with it the windows made for it); the widget test main calls it
// after the last test, while the application object still lives.
void destroyTestCore();

// Builds a fresh Core before each test; the windows made for the previous one go with it.
class FreshCoreBeforeEachTest : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { buildFreshCore(); }
};
