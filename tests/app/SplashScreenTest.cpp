/*
 * Tests the splash panel laid over a main window. The fixture builds the panel with a callback
 * that only counts its calls. Each test drives the panel either by its live timers or by stopping
 * a timer and calling its tick methods by hand. The checks follow one path: showSplash places the
 * panel over the whole window and centres the picture, the sixth show tick stops the credits and
 * starts the close timer, and one close tick hides the panel, releases its pictures and runs the
 * callback once.
 */
#include "AppFixture.h"
#include "Waits.h"

#include "app/ui/SplashScreen.h"
#include "app/ui/SplashPictures.h"
#include "controls/PictureCatalogue.h"
#include "controls/PictureFactory.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QTest>

namespace {

class SplashScreenTest : public AppTest {
protected:
    SplashScreenTest()
    {
        // The expected numbers below come from this size: the picture's x is (1024 -
        // SplashPictures::Width) / 2, and its y is (746 - SplashPictures::Height) / 2.
        window.resize(1024, 746);
        // The tests check that this callback runs exactly once: after the close tick, or at once
        // when the splash has no picture.
        intro = new SplashScreen(&window, [this] { ++timer1Starts; });
        window.show();
        // Waiting for exposure lets the geometry checks and the grab see the laid-out window.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window, GenerousWaitMs));
    }
    // Each test ends by registering the splash drawings again, after one test has registered an
    // empty front-panel drawing in the factory.
    ~SplashScreenTest() override { SplashPictures::registerDrawings(); }

    QMainWindow window;
    SplashScreen* intro = nullptr;
    int timer1Starts = 0;
};

TEST_F(SplashScreenTest, TheSixthTickEndsTheShowAndTheCloseStartsTheRequest)
{
    EXPECT_TRUE(intro->creditsTimer().isActive()); // running from creation
    intro->showSplash(window.width(), window.height());
    EXPECT_TRUE(intro->isVisible());
    EXPECT_EQ(intro->geometry(), QRect(0, 0, 1024, 746));
    EXPECT_EQ(intro->picturePlace().x(), (1024 - SplashPictures::Width) / 2);
    EXPECT_EQ(intro->picturePlace().y(), (746 - SplashPictures::Height) / 2);
    EXPECT_TRUE(intro->showTimer().isActive());
    intro->showTimer().stop(); // ticks by hand from here

    // Five ticks leave the show running: the panel stays visible, the credits keep scrolling and
    // the close timer has not started.
    for (int i = 0; i < 5; ++i)
        intro->showTick();
    EXPECT_EQ(intro->showTicks(), 5);
    EXPECT_TRUE(intro->isVisible());
    EXPECT_TRUE(intro->creditsTimer().isActive());
    EXPECT_FALSE(intro->closeTimer().isActive());

    // The sixth tick ends the show.
    intro->showTick();
    EXPECT_FALSE(intro->creditsTimer().isActive()); // the credits freeze
    EXPECT_TRUE(intro->closeTimer().isActive());
    EXPECT_EQ(timer1Starts, 0);
    // Saves an image of the finished splash beside the test binary for a person to look at; no
    // check reads it.
    intro->grab().save(QCoreApplication::applicationDirPath() + "/Splash.png");

    // Stopped first, so the close tick below runs only once, by hand.
    intro->closeTimer().stop();
    intro->closeTick();
    EXPECT_FALSE(intro->isVisible());
    EXPECT_EQ(timer1Starts, 1);
}

TEST_F(SplashScreenTest, CreditsShowOverThePictureAndThePicturesGoWithTheShow)
{
    intro->showSplash(window.width(), window.height());
    ASSERT_FALSE(intro->splashPicture().isNull());
    // The composed splash keeps the picture's own pixels under the credits display, so the
    // credits look as they do over the bare picture (the about box's).
    const QRect display = SplashPictures::CreditsDisplay;
    // Two scroll positions of the credits, 0 and 40; the streamed offset names the position that
    // failed.
    for (const int offset : {0, 40})
        EXPECT_EQ(SplashPictures::creditsPicture(intro->splashPicture(), display, intro->creditLines(), offset),
                  SplashPictures::creditsPicture(display, intro->creditLines(), offset))
            << offset;
    // Around the instrument the splash is clear.
    EXPECT_EQ(qAlpha(intro->splashPicture().pixel(0, 0)), 0);

    // Six hand ticks and one close tick finish the show, as in the first test.
    intro->showTimer().stop();
    for (int i = 0; i < 6; ++i)
        intro->showTick();
    intro->closeTimer().stop();
    intro->closeTick();
    // Closing releases both composed pictures.
    EXPECT_TRUE(intro->splashPicture().isNull());
    EXPECT_TRUE(intro->creditsPicture().isNull());
}

TEST_F(SplashScreenTest, RunsOnItsOwnTimers)
{
    intro->showSplash(window.width(), window.height());
    // With no hand ticks, the live show and close timers alone must reach the callback within
    // GenerousWaitMs.
    EXPECT_TRUE(QTest::qWaitFor([this] { return timer1Starts == 1; }, GenerousWaitMs));
    EXPECT_FALSE(intro->isVisible());
    EXPECT_EQ(intro->showTicks(), 6);
}

TEST_F(SplashScreenTest, CreditsScrollThreePixelsATick)
{
    // Stopped so that only the two hand ticks move the offset: 2 ticks at 3 pixels give start + 6.
    intro->creditsTimer().stop();
    const int start = intro->creditsOffset();
    intro->creditsTick();
    intro->creditsTick();
    EXPECT_EQ(intro->creditsOffset(), start + 6);
}

TEST_F(SplashScreenTest, EarlyHideKeepsTheSchedule)
{
    intro->showSplash(window.width(), window.height());
    // An early hide parks the panel off-screen as a 10x10 rect at -100,-1000, but the show timer
    // keeps running, so the sixth tick and the close tick still run the callback.
    intro->hideSplash();
    EXPECT_FALSE(intro->isVisible());
    EXPECT_EQ(intro->geometry(), QRect(-100, -1000, 10, 10));
    EXPECT_TRUE(intro->showTimer().isActive());
    intro->showTimer().stop();
    for (int i = 0; i < 6; ++i)
        intro->showTick();
    intro->closeTick();
    EXPECT_EQ(timer1Starts, 1);
}

TEST_F(SplashScreenTest, SmallWindowCutsThePicture)
{
    // At 400x200 the picture is taller than the window, so its centred y is negative and the
    // picture is cut at the top and bottom.
    window.resize(400, 200);
    intro->showSplash(400, 200);
    EXPECT_EQ(intro->picturePlace().x(), (400 - SplashPictures::Width) / 2);
    EXPECT_LT(intro->picturePlace().y(), 0);
}

TEST_F(SplashScreenTest, PressesStopAtThePanel)
{
    intro->showSplash(window.width(), window.height());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(100, 100), QPointF(100, 100), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // Ignored first, because a new event starts out accepted; isAccepted afterwards shows that the
    // panel itself took the press.
    press.ignore();
    QCoreApplication::sendEvent(intro, &press);
    EXPECT_TRUE(press.isAccepted());
}

TEST_F(SplashScreenTest, WithoutItsPicturesTheRequestStillStarts)
{
    SplashScreen bare(&window, [this] { ++timer1Starts; });
    // An empty drawing for the front panel leaves the splash with no picture; showSplash then does
    // not show the panel and runs the callback at once.
    PictureFactory::registerPicture(PictureFile::instrumentFrontPanel(), QSize(), [](QPainter&, QSize) {});
    bare.showSplash(window.width(), window.height());
    EXPECT_FALSE(bare.isVisible());
    EXPECT_EQ(timer1Starts, 1);
}

} // namespace
