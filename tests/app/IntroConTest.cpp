/*
 * Tests the IntroCon splash panel laid over a 1024 by 746 main window. ShowIntro covers the
 * window, centres the picture and starts TimerStart. After six TimerStart ticks the credit scroll
 * stops and TimerClose runs; its action hides the panel and calls the callback given at
 * construction, which is counted in timer1Starts. Most tests stop the timers and call the actions
 * by hand to step through this schedule.
 */
#include "AppFixture.h"
#include "Waits.h"

#include "app/ui/IntroCon.h"
#include "app/ui/SplashPictures.h"
#include "controls/PictureFactory.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QTest>

namespace {

class IntroConTest : public AppTest {
protected:
    IntroConTest()
    {
        window.resize(1024, 746);
        intro = new IntroCon(&window, [this] { ++timer1Starts; });
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window, GenerousWaitMs));
    }
    // Registers the splash drawings again, because one test registers an empty picture under a
    // splash name.
    ~IntroConTest() override { SplashPictures::registerDrawings(); }

    QMainWindow window;
    IntroCon* intro = nullptr;
    int timer1Starts = 0;
};

TEST_F(IntroConTest, TheSixthTickEndsTheShowAndTheCloseStartsTheRequest)
{
    EXPECT_TRUE(intro->TimerCredit.isActive()); // running from creation
    intro->ShowIntro(window.width(), window.height());
    EXPECT_TRUE(intro->isVisible());
    EXPECT_EQ(intro->geometry(), QRect(0, 0, 1024, 746));
    EXPECT_EQ(intro->Picleft, (1024 - SplashPictures::Width) / 2);
    EXPECT_EQ(intro->Pictop, (746 - SplashPictures::Height) / 2);
    EXPECT_TRUE(intro->TimerStart.isActive());
    intro->TimerStart.stop(); // ticks by hand from here

    // Five ticks leave the panel up with the credits still scrolling.
    for (int i = 0; i < 5; ++i)
        intro->TimerStart_Action();
    EXPECT_EQ(intro->g3, 5);
    EXPECT_TRUE(intro->isVisible());
    EXPECT_TRUE(intro->TimerCredit.isActive());
    EXPECT_FALSE(intro->TimerClose.isActive());

    intro->TimerStart_Action();
    EXPECT_FALSE(intro->TimerCredit.isActive()); // the credits freeze
    EXPECT_TRUE(intro->TimerClose.isActive());
    EXPECT_EQ(timer1Starts, 0);
    intro->grab().save(QCoreApplication::applicationDirPath() + "/Splash.png");

    intro->TimerClose.stop();
    intro->TimerClose_Action();
    EXPECT_FALSE(intro->isVisible());
    EXPECT_EQ(timer1Starts, 1);
}

TEST_F(IntroConTest, RunsOnItsOwnTimers)
{
    intro->ShowIntro(window.width(), window.height());
    EXPECT_TRUE(QTest::qWaitFor([this] { return timer1Starts == 1; }, GenerousWaitMs));
    EXPECT_FALSE(intro->isVisible());
    // On the real timers, g3 stops at six ticks.
    EXPECT_EQ(intro->g3, 6);
}

TEST_F(IntroConTest, CreditsScrollThreePixelsATick)
{
    intro->TimerCredit.stop();
    intro->CR = 0;
    intro->TimerCredit_Action();
    intro->TimerCredit_Action();
    // Each credit tick adds 3 to CR: 0, then 3, then 6.
    EXPECT_EQ(intro->CR, 6);
}

TEST_F(IntroConTest, EarlyHideKeepsTheSchedule)
{
    intro->ShowIntro(window.width(), window.height());
    intro->HideMe();
    EXPECT_FALSE(intro->isVisible());
    // Hiding moves the panel off-screen rather than stopping it, so the six ticks and the close
    // still run.
    EXPECT_EQ(intro->geometry(), QRect(-100, -1000, 10, 10));
    EXPECT_TRUE(intro->TimerStart.isActive());
    intro->TimerStart.stop();
    for (int i = 0; i < 6; ++i)
        intro->TimerStart_Action();
    intro->TimerClose_Action();
    EXPECT_EQ(timer1Starts, 1);
}

TEST_F(IntroConTest, SmallWindowCutsThePicture)
{
    window.resize(400, 200);
    intro->ShowIntro(400, 200);
    EXPECT_EQ(intro->Picleft, (400 - SplashPictures::Width) / 2);
    // A 200-pixel-high window is shorter than the picture, so the top offset goes negative.
    EXPECT_LT(intro->Pictop, 0);
}

TEST_F(IntroConTest, PressesStopAtThePanel)
{
    intro->ShowIntro(window.width(), window.height());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(100, 100), QPointF(100, 100), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    press.ignore();
    QCoreApplication::sendEvent(intro, &press);
    // The press was marked ignored before sending, so finding it accepted means the panel takes
    // presses itself.
    EXPECT_TRUE(press.isAccepted());
}

TEST_F(IntroConTest, WithoutItsPicturesTheRequestStillStarts)
{
    IntroCon bare(&window, [this] { ++timer1Starts; });
    PictureFactory::registerPicture("Vir2_splash_kbd.bmp", QSize(), [](QPainter&, QSize) {});
    bare.ShowIntro(window.width(), window.height());
    // With an empty-sized splash picture, the panel is never shown and the callback runs at once.
    EXPECT_FALSE(bare.isVisible());
    EXPECT_EQ(timer1Starts, 1);
}

} // namespace
