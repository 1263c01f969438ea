#include "commands/CommandRegistry.h"

#include <gtest/gtest.h>

#include <tuple>
#include <type_traits>
#include <vector>

namespace {

using CommandTargets::Target;

// Invokes a route with default arguments (an empty program for a program to act on).
template <typename Route>
auto invokeWithDefaults(Route& route)
{
    return [&route]<typename Answer, typename... Arguments>(std::function<Answer(Arguments...)>*) {
        std::tuple<std::decay_t<Arguments>...> arguments;
        return std::apply(route, arguments);
    }(static_cast<typename Route::Handler*>(nullptr));
}

// The routes as forEachRoute visits them: each target once, in the order of Target, so that
// hasHandler and whatever walks the routes (the shell's check that every target has its
// handler) see all of them.
TEST(CommandRegistryTest, EveryTargetHasOneRouteInTheOrderOfTheTargets)
{
    CommandRegistry commands;
    std::vector<Target> visited;
    commands.forEachRoute([&visited](const auto& route) { visited.push_back(route.target()); });
    ASSERT_EQ(visited.size(), std::size_t(Target::Count));
    for (std::size_t i = 0; i < visited.size(); ++i)
        EXPECT_EQ(visited[i], Target(i)) << "place " << i << " holds " << CommandTargets::name(visited[i]);
}

// A registry with nothing installed, as a core test has it: every route does nothing and answers
// as if nothing were there.
TEST(CommandRegistryTest, ARouteWithoutAHandlerDoesNothingAndAnswersNothing)
{
    CommandRegistry commands;
    commands.forEachRoute([&commands](auto& route) {
        using Result = typename std::decay_t<decltype(route)>::Result;
        EXPECT_FALSE(commands.hasHandler(route.target())) << CommandTargets::name(route.target());
        EXPECT_EQ(invokeWithDefaults(route), Result()) << CommandTargets::name(route.target());
    });
}

// A handler is reached through its own route alone; a route answers with its handler's answer,
// or true where the handler answers nothing; an empty handler removes it again.
TEST(CommandRegistryTest, AHandlerIsReachedThroughItsOwnRouteAlone)
{
    CommandRegistry commands;
    std::vector<Target> reached;
    commands.forEachRoute([&reached](auto& route) {
        const Target target = route.target();
        route.setHandler([&reached, target](auto&&...) {
            reached.push_back(target);
            using Answer = typename std::decay_t<decltype(route)>::Handler::result_type;
            if constexpr (std::is_same_v<Answer, bool>)
                return true;
            else if constexpr (std::is_same_v<Answer, ProgramPtr>)
                return std::make_shared<Program>();
        });
    });
    commands.forEachRoute([&commands, &reached](auto& route) {
        const Target target = route.target();
        reached.clear();
        EXPECT_TRUE(commands.hasHandler(target)) << CommandTargets::name(target);
        EXPECT_TRUE(bool(invokeWithDefaults(route))) << CommandTargets::name(target);
        EXPECT_EQ(reached, std::vector<Target>{target}) << CommandTargets::name(target);
    });

    commands.renameDialog.setHandler(nullptr);
    EXPECT_FALSE(commands.hasHandler(Target::RenameDialog));
    EXPECT_FALSE(commands.renameDialog(0, 1));
    EXPECT_TRUE(commands.hasHandler(Target::EditorPage));
}

} // namespace
