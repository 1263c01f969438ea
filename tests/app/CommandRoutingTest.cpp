/*
 * Checks ModuleNew's command routing. Each code sent through SendCommandMessage reaches one
 * CommandTargets target with a set first argument, range codes carry their value, other codes do
 * nothing, and code 70 sends the edit buffer itself. A second fixture checks that after start-up,
 * code 71 sends a request to the instrument.
 */
#include "AppFixture.h"

#include <map>
#include <vector>

namespace {

using CommandTargets::Target;

struct Reached {
    Target target;
    int a;
};

// Every target records that it was reached, with its first argument.
class CommandRoutingTest : public AppTest {
protected:
    CommandRoutingTest()
    {
        // Installs a recording handler for every Target from 0 below Count, so a code reaching any
        // target shows up in reached.
        for (int t = 0; t < int(Target::Count); ++t) {
            const Target target = Target(t);
            CommandTargets::setHandler(target, [this, target](CommandTargets::Call& call) {
                reached.push_back({target, call.a});
            });
        }
        ModuleNew::setCommandHandler(&ModuleNew::RouteCommand);
    }

    std::vector<Reached> send(int code)
    {
        // Both records are cleared before each send, so the result and midi.sent() hold only this
        // code's effects.
        reached.clear();
        midi.clear();
        ModuleNew::SendCommandMessage(3, code, 0, 0);
        return reached;
    }

    std::vector<Reached> reached;
};

TEST_F(CommandRoutingTest, EveryCodeReachesItsTarget)
{
    const struct {
        int code;
        Target target;
        int a;
    } routes[] = {
        {71, Target::RequestEditBuffer, 0}, {800, Target::AddSnapshot, 0},
        {104, Target::WriteDialog, 0},      {503, Target::OrganizeEdit, 4},
        {106, Target::GlobalSettings, 0},   {505, Target::OrganizeEdit, 3},
        {200, Target::Piano, 0},            {508, Target::PhantomBanks, 0},
        {99, Target::OrganizeEdit, 1},      {776, Target::LastChangedPage, 0},
    };
    for (const auto& r : routes) {
        const auto got = send(r.code);
        ASSERT_EQ(got.size(), 1u) << r.code;
        EXPECT_EQ(got[0].target, r.target) << r.code << " reached " << CommandTargets::name(got[0].target);
        EXPECT_EQ(got[0].a, r.a) << r.code;
        EXPECT_TRUE(midi.sent().isEmpty()) << r.code;
    }
}

TEST_F(CommandRoutingTest, PagesAndSequencerToolbarRanges)
{
    for (int code = 1000; code <= 1020; ++code) {
        const auto got = send(code);
        ASSERT_EQ(got.size(), 1u) << code;
        EXPECT_EQ(got[0].target, Target::EditorPage);
        // The editor page range carries its offset: 1000 gives page 0 and 1020 gives page 20.
        EXPECT_EQ(got[0].a, code - 1000);
    }
    for (int code = 500; code <= 520; ++code) {
        if (code == 503 || code == 505 || code == 508)
            continue; // the exact codes come first
        const auto got = send(code);
        ASSERT_EQ(got.size(), 1u) << code;
        EXPECT_EQ(got[0].target, Target::SequencerToolbar) << code;
        EXPECT_EQ(got[0].a, code);
    }
}

TEST_F(CommandRoutingTest, SendTransmitsTheEditBufferAsOneDump)
{
    // Code 70 reaches no target handler, yet sends one 1176-byte dump with the expected first four
    // bytes.
    EXPECT_TRUE(send(70).empty());
    midi.flush();
    const QList<QByteArray> out = midi.sent();
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0].size(), 1176);
    EXPECT_EQ(out[0].left(4), bytesFromHex("F0012C03"));
}

TEST_F(CommandRoutingTest, OtherCodesDoNothing)
{
    // Besides values far outside, the list holds the neighbours of each route and range: 69, 72,
    // 499, 521, 775, 777, 999, 1021.
    for (int code : {0, 74, 76, 9999, -1, 1, 69, 72, 100, 499, 521, 775, 777, 999, 1021}) {
        EXPECT_TRUE(send(code).empty()) << code;
        midi.flush();
        EXPECT_TRUE(midi.sent().isEmpty()) << code;
    }
}

TEST_F(CommandRoutingTest, RoutesWithoutATargetDoNothing)
{
    // With every handler cleared, routes whose target has none must be ignored rather than throw.
    CommandTargets::resetForTests();
    for (int code : {71, 104, 503, 1000, 500, 776, 99})
        EXPECT_NO_THROW(send(code));
}

TEST_F(CommandRoutingTest, StartUpInstallsTheRouter)
{
    ModuleNew::resetCommandDispatchForTests();
    // Before start-up no router is installed, so 104 reaches nothing; startUp installs it.
    EXPECT_TRUE(send(104).empty());
    startUp();
    const auto got = send(104);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].target, Target::WriteDialog);
}

} // namespace

namespace {

class ReceiveRouteTest : public AppTest {};

TEST_F(ReceiveRouteTest, ReceiveAsksTheInstrumentForItsEditBuffer)
{
    startUp();
    midi.clear();
    // This fixture installs no recording handlers, so with only start-up's routes, code 71 sends
    // the same five-byte request that the shell test waits for.
    ModuleNew::SendCommandMessage(0, 71, 0, 0);
    midi.flush();
    ASSERT_EQ(midi.sent().size(), 1);
    EXPECT_EQ(midi.sent()[0], bytesFromHex("F0012C06F7"));
}

} // namespace
