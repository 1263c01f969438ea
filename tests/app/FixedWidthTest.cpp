/*
 * Checks small helpers: byte padding and clamping, the double-click detector, the credits list,
 * folder paths, the version text, and how RunState runs a handler that throws. The double-click
 * tests use a tick counter owned by the fixture instead of a real clock. Time moves only when a
 * test adds to ticks, and each case starts from a newly built detector.
 */
#include "AppFixture.h"

#include "app/Credits.h"
#include "controls/DoubleClick.h"
#include "platform/FixedWidth.h"
#include "platform/AppPaths.h"

#include <QUrl>

#include <memory>
#include <utility>

#include <stdexcept>

namespace {

using platform::FixedWidth::clamped;
using platform::FixedWidth::padded;

TEST(FixedWidthTest, FixedWidthStringsCountBytes)
{
    // Width counts bytes: longer input is cut to the width, and shorter input is filled with
    // spaces.
    EXPECT_EQ(padded(QByteArray(120, 'a'), 100), QByteArray(100, 'a'));
    EXPECT_EQ(padded(QByteArray(), 100), QByteArray(100, ' '));
    EXPECT_EQ(padded("abc", 5), QByteArray("abc  "));
    EXPECT_EQ(padded("abcde", 5), QByteArray("abcde"));
    // The cut is by bytes alone, so only the first two bytes remain, whatever characters they
    // form.
    EXPECT_EQ(padded("\xC3\xA9xyz", 2), QByteArray("\xC3\xA9"));
    EXPECT_TRUE(padded("abc", 0).isEmpty());
}

TEST(FixedWidthTest, Clamp)
{
    EXPECT_EQ(clamped(5, 0, 3), 3);
    EXPECT_EQ(clamped(-7, -1, 10), -1);
    EXPECT_EQ(clamped(4, 0, 10), 4);
    // Low above high: from low upward everything gives high.
    EXPECT_EQ(clamped(20, 10, 5), 5);
    // A value below low gives low even when low exceeds high: 2 becomes 10, while 20 becomes 5.
    EXPECT_EQ(clamped(2, 10, 5), 10);
}

class DoubleClickTest : public AppTest {
protected:
    // A double-click test that has seen no press yet, on the test's tick clock.
    std::unique_ptr<DoubleClick> freshClicks()
    {
        auto made = std::make_unique<DoubleClick>();
        // The source reads ticks through this on each call, so adding to ticks moves the
        // detector's clock.
        made->setTickSource([this] { return ticks; });
        return made;
    }
    qint64 ticks = 1000;
    std::unique_ptr<DoubleClick> clicks = freshClicks();
};

TEST_F(DoubleClickTest, TimeAndDistance)
{
    // The cases set the limits: a second press 29 ticks later and at most one unit off on each
    // axis is a double click; 30 ticks later, or two units off on one axis, is not.
    const struct {
        qint64 later;
        int dx, dy;
        bool isDouble;
    } cases[] = {
        {29, 1, 1, true}, {0, 0, 0, true}, {30, 0, 0, false}, {29, 2, 0, false}, {29, 0, -2, false}, {5, -1, 1, true},
    };
    for (const auto& c : cases) {
        clicks = freshClicks();
        ticks = 1000;
        EXPECT_FALSE(clicks->isDoubleClick(50, 60));
        ticks += c.later;
        EXPECT_EQ(clicks->isDoubleClick(50 + c.dx, 60 + c.dy), c.isDouble) << c.later << " " << c.dx << " " << c.dy;
    }
}

TEST_F(DoubleClickTest, FirstPressAfterStartUpIsNeverADoubleClick)
{
    // The tick counter starts with the application: a press near the origin within the first
    // half second finds no press before it.
    for (const auto& [x, y] : {std::pair{0, 0}, {1, -1}, {-1, 1}}) {
        clicks = freshClicks();
        ticks = 10;
        EXPECT_FALSE(clicks->isDoubleClick(x, y)) << x << "," << y;
        ticks += 5;
        EXPECT_TRUE(clicks->isDoubleClick(x, y)) << x << "," << y;
    }
}

TEST_F(DoubleClickTest, ThirdQuickPressIsANewFirstPress)
{
    EXPECT_FALSE(clicks->isDoubleClick(10, 10));
    ticks += 5;
    EXPECT_TRUE(clicks->isDoubleClick(10, 10));
    ticks += 5;
    // The double click used up the first press, so this third press only starts a new pair.
    EXPECT_FALSE(clicks->isDoubleClick(10, 10));
    ticks += 5;
    EXPECT_TRUE(clicks->isDoubleClick(10, 10));
}

TEST(FixedWidthTest, CreditsList)
{
    const QStringList credits = Credits::creditLines();
    // Fifteen lines: a heading, a blank, eleven names at 2 to 12, and two blanks at the end.
    ASSERT_EQ(credits.size(), 15);
    EXPECT_EQ(credits[0], "Special thanks to:");
    EXPECT_TRUE(credits[1].isEmpty());
    EXPECT_TRUE(credits[13].isEmpty());
    EXPECT_TRUE(credits[14].isEmpty());
    for (int i = 2; i <= 12; ++i)
        EXPECT_FALSE(credits[i].isEmpty()) << i;
}

TEST(FixedWidthTest, FolderPathsAndDroppedItems)
{
    EXPECT_TRUE(platform::AppPaths::appFolderPath().endsWith('/'));
    EXPECT_EQ(platform::AppPaths::appFolderPath(), platform::appFolder() + '/');
    EXPECT_TRUE(platform::AppPaths::isLocalFileItem(QUrl::fromLocalFile("/tmp/x.syx")));
    EXPECT_FALSE(platform::AppPaths::isLocalFileItem(QUrl("https://example.org/x.syx")));
    EXPECT_FALSE(platform::AppPaths::isLocalFileItem(QUrl()));
}

TEST(FixedWidthTest, VersionHasThreeParts)
{
    EXPECT_EQ(App::versionText().split('.').size(), 3);
}

} // namespace

namespace {

class LastChanceTest : public AppTest {};

TEST_F(LastChanceTest, AFailureEndsItsHandlerOnlyAndIsCounted)
{
    platform::RunState run;
    // A handler that returns false gives false and is not counted; each throw below gives true and
    // adds one.
    EXPECT_FALSE(run.runHandled([] { return false; }));
    EXPECT_EQ(run.unhandledFailures(), 0);
    bool after = false;
    EXPECT_TRUE(run.runHandled([&after]() -> bool {
        throw std::runtime_error("nil object");
        after = true;
    }));
    EXPECT_FALSE(after);
    // A thrown value that is not a std::exception is caught and counted too, which makes two.
    EXPECT_TRUE(run.runHandled([]() -> bool { throw 42; }));
    EXPECT_EQ(run.unhandledFailures(), 2);
}

} // namespace
