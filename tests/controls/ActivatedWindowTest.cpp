// The one door for a window's activation work: a window that shows ready runs it as it shows,
// the activation its showing brings runs nothing more, and every later activation runs it once.
#include "ReadyOnShowWindow.h"

#include <QShowEvent>

#include <gtest/gtest.h>

TEST(ActivatedWindow, TheShowingAndItsActivationRunTheWorkOnceAndEachReturnOnceMore)
{
    ReadyOnShow w;
    w.show();
    EXPECT_EQ(w.activations, 1);
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, GenerousWaitMs));
    EXPECT_EQ(w.activations, 1);
    QWidget other;
    other.resize(200, 100);
    ASSERT_TRUE(activate(other));
    ASSERT_TRUE(activate(w));
    EXPECT_EQ(w.activations, 2);
}

// A window manager need not activate a window as it shows (it may keep the keyboard where the
// user types; the offscreen platform always activates, so the showing is delivered here alone):
// once the keyboard has gone elsewhere, the user's activation of the window is one of its own.
TEST(ActivatedWindow, AShowingThatBroughtNoActivationLeavesTheNextOneTheUsers)
{
    QWidget other;
    other.resize(200, 100);
    ASSERT_TRUE(activate(other));
    ReadyOnShow w;
    QShowEvent shown;
    QCoreApplication::sendEvent(&w, &shown);
    EXPECT_EQ(w.activations, 1);
    QWidget third;
    third.resize(200, 100);
    ASSERT_TRUE(activate(third));
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&w, &activation);
    EXPECT_EQ(w.activations, 2);
}
