#pragma once
#include <gtest/gtest.h>

#include <functional>

// The one list of the modules' resets: every module with state puts itself back to its start-up
// state here. The test mains run the lists before each test, so no test depends on what an
// earlier one left. A module that gains state adds its reset to the list of its library.

// The modules of the core library.
void resetCoreStateForTests();

// The windows and widget modules (support/ui), then the core.
void resetWidgetStateForTests();

// Runs `reset` before each test; the test mains install one.
class ResetBeforeEachTest : public ::testing::EmptyTestEventListener {
public:
    explicit ResetBeforeEachTest(std::function<void()> reset) : reset_(std::move(reset)) {}
    void OnTestStart(const ::testing::TestInfo&) override { reset_(); }

private:
    std::function<void()> reset_;
};
