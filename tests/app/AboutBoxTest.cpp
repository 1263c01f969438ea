#include "AppFixture.h"
#include "ui/TestWindows.h"
#include "Waits.h"

#include "app/ui/AboutBox.h"
#include "controls/Pictures.h"
#include "controls/PageOpener.h"
#include "controls/ui/PictureButton.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QTest>

namespace {

class AboutBoxTest : public AppTest {
protected:
    AboutBoxTest()
    {
        testCore().pages.setOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
    }
    AboutBox* open()
    {
        AboutBox::showWindow(testWindows().about, false);
        AboutBox* a = testWindows().about.get();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(a, GenerousWaitMs));
        return a;
    }

    QList<QUrl> opened;
};

TEST_F(AboutBoxTest, WindowAndTexts)
{
    AboutBox* a = open();
    EXPECT_EQ(a->size(), QSize(700, 373));
    EXPECT_TRUE(a->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(a->supportCaption()->text(), "For software support and updates visit:");
    EXPECT_EQ(a->supportCaption()->geometry(), QRect(0, 284, 298, 21));
    EXPECT_FALSE(a->pageLink()->text().isEmpty());
    EXPECT_EQ(a->okButton()->geometry(), QRect(576, 337, 64, 18));
    EXPECT_EQ(a->okButton()->caption(), "OK");
    EXPECT_FALSE(a->okButton()->hasCommand());
    EXPECT_EQ(a->creditLines().size(), 15);
    // The address is the project's own page, not any maker's.
    EXPECT_TRUE(AboutBox::projectPage().isValid());
    EXPECT_FALSE(AboutBox::noticeText().isEmpty());
    for (int i = 0; i < 20; ++i)
        a->scrollCredits();
    a->grab().save(QCoreApplication::applicationDirPath() + "/About.png");
}

TEST_F(AboutBoxTest, CreditsWrapAfterFifteenTimesTheLastIndex)
{
    AboutBox* a = open();
    a->creditsTimer().stop();
    a->setCreditsOffset(0);
    for (int i = 0; i < 210; ++i)
        a->scrollCredits();
    EXPECT_EQ(a->creditsOffset(), 210);
    a->scrollCredits();
    EXPECT_EQ(a->creditsOffset(), 0);
    EXPECT_EQ(a->creditsPicture().deviceIndependentSize().toSize(), QSize(166, 59));

    // Without credits the bound is negative: back to 0 on every tick.
    a->setCreditLines({});
    a->scrollCredits();
    a->scrollCredits();
    EXPECT_EQ(a->creditsOffset(), 0);
}

// The credits scroll in their window at (372, 213), 166 x 59, within the picture's small dark
// display: around it the box shows its picture untouched at every point of a pass, inside it the
// credits show, their lines 10 pixels in from its left edge, the first on baseline 25 at the
// start of a pass.
TEST_F(AboutBoxTest, CreditsStayInsideTheirWindow)
{
    AboutBox* a = open();
    a->creditsTimer().stop();
    QImage bare(a->size(), QImage::Format_RGB32);
    bare.fill(Qt::black);
    {
        QPainter p(&bare);
        p.drawPixmap(20, 0, Pictures::instrumentFrontPanel());
    }
    const QRect window(372, 213, 166, 59);
    const QRect around = window.adjusted(-16, -16, 16, 16);
    int creditPixels = 0;
    for (int offset = 0; offset <= 15 * (a->creditLines().size() - 1); offset += 3) {
        a->setCreditsOffset(offset);
        a->scrollCredits();
        const QImage seen = a->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int outside = 0;
        QRect ink;
        for (int y = around.top(); y <= around.bottom(); ++y)
            for (int x = around.left(); x <= around.right(); ++x) {
                const bool differs = seen.pixel(x, y) != bare.pixel(x, y);
                if (window.contains(x, y)) {
                    creditPixels += differs ? 1 : 0;
                    if (differs)
                        ink |= QRect(x, y, 1, 1);
                } else {
                    outside += differs ? 1 : 0;
                }
            }
        EXPECT_EQ(outside, 0) << "offset " << offset;
        if (offset == 0) {
            // "Special thanks to:" in 13-pixel italics on baseline 238: its first letter from
            // x 382, its capitals reaching up to about row 228.
            ASSERT_FALSE(ink.isNull());
            EXPECT_NEAR(ink.left(), window.left() + 10, 2);
            EXPECT_NEAR(ink.top(), window.top() + 25 - 10, 2);
        }
    }
    EXPECT_GT(creditPixels, 0);
}

TEST_F(AboutBoxTest, LinkOpensOnThePress)
{
    AboutBox* a = open();
    QTest::mousePress(a->pageLink(), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], AboutBox::projectPage());
    QTest::mouseRelease(a, Qt::LeftButton, {}, QPoint(650, 10));
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(AboutBoxTest, ShowingAgainKeepsTheSameBoxAndOkClosesIt)
{
    AboutBox* a = open();
    a->setCreditsOffset(40);
    AboutBox::showWindow(testWindows().about, false);
    EXPECT_EQ(testWindows().about.get(), a);
    EXPECT_EQ(a->creditsOffset(), 40);

    a->okButton()->click(); // command 9999: the box's own Changed, which closes it
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(testWindows().about.get(), nullptr);
    AboutBox* again = open();
    EXPECT_EQ(again->creditsOffset(), 0);
}

TEST_F(AboutBoxTest, ModalForTheBankManager)
{
    AboutBox::showWindow(testWindows().about, true);
    EXPECT_EQ(testWindows().about.get()->windowModality(), Qt::ApplicationModal);
}

} // namespace
