#pragma once
#include <gtest/gtest.h>

// Closes the windows the shell made (and their hooks into the session) before each test; the
// widget test main installs it ahead of the fresh Core, so no window outlives the session it was
// handed.
void shutDownWindowsForTests();

class ShutDownWindowsBeforeEachTest : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { shutDownWindowsForTests(); }
};
