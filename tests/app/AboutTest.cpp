/*
 * Tests the About box through its fields: its size, texts and places, the credits offset CR and
 * how it wraps, the link opening on press, reuse of the one open box, and modality. The fixture
 * records URLs instead of opening them.
 */
#include "AppFixture.h"
#include "Waits.h"

#include "app/ui/About.h"
#include "controls/PageOpener.h"
#include "controls/QrvBut.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTest>

namespace {

class AboutTest : public AppTest {
protected:
    AboutTest()
    {
        testCore().pages.setOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
    }
    // Deletes any box a test left open, so each test's open() builds a new one with CR at 0.
    ~AboutTest() override
    {
        if (About* a = About::existing())
            delete a;
    }

    About* open()
    {
        About::showWindow(testCore().pages, false);
        About* a = About::existing();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(a, GenerousWaitMs));
        return a;
    }

    QList<QUrl> opened;
};

TEST_F(AboutTest, WindowAndTexts)
{
    About* a = open();
    EXPECT_EQ(a->size(), QSize(700, 373));
    EXPECT_TRUE(a->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(a->StaticText1->text(), "For software support and updates visit:");
    EXPECT_EQ(a->StaticText1->geometry(), QRect(0, 284, 298, 21));
    EXPECT_FALSE(a->URLCAP->text().isEmpty());
    EXPECT_EQ(a->QrvBut1->geometry(), QRect(576, 337, 64, 18));
    EXPECT_EQ(a->QrvBut1->Caption, "OK");
    EXPECT_FALSE(a->QrvBut1->Command);
    EXPECT_EQ(a->NSS.size(), 15);
    // The address is the project's own page, not any maker's.
    EXPECT_TRUE(About::projectPage().isValid());
    EXPECT_FALSE(About::noticeText().isEmpty());
    // Runs the credit tick by hand; the grab saved beside the executable is only for looking at,
    // and nothing compares it.
    for (int i = 0; i < 20; ++i)
        a->TimerCr_Action();
    a->grab().save(QCoreApplication::applicationDirPath() + "/About.png");
}

TEST_F(AboutTest, CreditsWrapAfterFifteenTimesTheLastIndex)
{
    About* a = open();
    // Stops the box's own timer so only the explicit calls below move CR.
    a->TimerCr.stop();
    a->CR = 0;
    // 15 credit lines give a last index of 14 and a bound of 15 × 14 = 210. Ticks 1 to 210 count
    // CR up to 210, and tick 211 wraps it to 0.
    for (int i = 0; i < 210; ++i)
        a->TimerCr_Action();
    EXPECT_EQ(a->CR, 210);
    a->TimerCr_Action();
    EXPECT_EQ(a->CR, 0);
    EXPECT_EQ(a->CreditPic.deviceIndependentSize().toSize(), QSize(166, 59));

    // Without credits the bound is negative: back to 0 on every tick.
    a->NSS.clear();
    a->TimerCr_Action();
    a->TimerCr_Action();
    EXPECT_EQ(a->CR, 0);
}

TEST_F(AboutTest, LinkOpensOnThePress)
{
    About* a = open();
    QTest::mousePress(a->URLCAP, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], About::projectPage());
    // A release elsewhere on the box must not open the page a second time.
    QTest::mouseRelease(a, Qt::LeftButton, {}, QPoint(650, 10));
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(AboutTest, ShowingAgainKeepsTheSameBoxAndOkClosesIt)
{
    About* a = open();
    a->CR = 40;
    About::showWindow(testCore().pages, false);
    EXPECT_EQ(About::existing(), a);
    EXPECT_EQ(a->CR, 40);

    a->QrvBut1->Clicked(); // command 9999: the box's own Changed, which closes it
    // The box is deleted later, so deferred deletes are run before existing() is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(About::existing(), nullptr);
    About* again = open();
    EXPECT_EQ(again->CR, 0);
}

TEST_F(AboutTest, ModalForTheBankManager)
{
    About::showWindow(testCore().pages, true);
    EXPECT_EQ(About::existing()->windowModality(), Qt::ApplicationModal);
}

} // namespace
