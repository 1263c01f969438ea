// The activation door on the X11 platform, on an X server of the test's own with no window
// manager: there nothing activates a window as it shows unless the application asks, and the
// keyboard stays with the window it was in.
#include "ReadyOnShowWindow.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

// A window that shows ready without its opener asking for the keyboard (as a window that opens on
// its own) still gets its showing's activation, and that activation runs no work again; so the
// user's next activation of it, after typing elsewhere, runs the work once more.
TEST(ActivatedWindowOnX11, AShowingBringsItsOwnActivationAndLeavesTheNextOneTheUsers)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QWidget other;
    other.resize(200, 100);
    ASSERT_TRUE(activate(other));
    ReadyOnShow w;
    w.show();
    EXPECT_EQ(w.activations, 1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, GenerousWaitMs))
        << "the showing's activation never came: the user's next activation would be taken for it";
    EXPECT_EQ(w.activations, 1);
    ASSERT_TRUE(activate(other));
    ASSERT_TRUE(activate(w));
    EXPECT_EQ(w.activations, 2);
}
