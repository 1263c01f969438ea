/*
 * Checks that SendCommandMessage passes only its second argument to the installed handler and does
 * nothing with no handler or after clearing it; the dispatch is reset so no handler outlives a
 * test.
 */
#include "commands/CommandDispatch.h"

#include <gtest/gtest.h>

#include <vector>

TEST(CommandDispatch, WithoutARouterACommandDoesNothing)
{
    ModuleNew::resetCommandDispatchForTests();
    ModuleNew::SendCommandMessage(0, 1003, 0, 0); // must not fail
}

TEST(CommandDispatch, TheInstalledRouterGetsEveryCode)
{
    std::vector<int> codes;
    ModuleNew::setCommandHandler([&codes](int code) { codes.push_back(code); });
    ModuleNew::SendCommandMessage(3, 1003, 0, 0);
    ModuleNew::SendCommandMessage(-1, 99, 7, 8);
    EXPECT_EQ(codes, (std::vector<int>{1003, 99}));

    ModuleNew::setCommandHandler(nullptr);
    ModuleNew::SendCommandMessage(0, 70, 0, 0);
    EXPECT_EQ(codes.size(), 2u);
    ModuleNew::resetCommandDispatchForTests();
}
