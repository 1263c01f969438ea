/*
 * Drives an ArrowButton in a brushed test window with mouse events and checks its clicked signal,
 * its held state and its pixels as the window shows them. The fixture places a 34 x 141 button
 * facing 1 and waits until the window is exposed, so every grab shows real painting.
 */
#include "ControlsTestHost.h"
#include "Waits.h"
#include "controls/ui/ArrowButton.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Expected face colours, sampled at (2, 2), with the button up and held.
const QColor FaceUp(0x38, 0x38, 0x38);
const QColor FaceHeld(0x49, 0x49, 0x49);

class ArrowButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        arrow = new ArrowButton(&host);
        arrow->setGeometry(20, 20, 34, 141);
        arrow->setFacing(1);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host, GenerousWaitMs));
    }
    ControlsTestHost host;
    ArrowButton* arrow = nullptr;
};

} // namespace

TEST_F(ArrowButtonTest, ClickAtTheCentreActsOnceAndTheFaceReturns)
{
    QSignalSpy action(arrow, &ArrowButton::clicked);
    // Press at the centre (17, 70) of the 34 x 141 button; both the face and the corner pixel
    // change while held and return on release.
    QTest::mousePress(arrow, Qt::LeftButton, {}, QPoint(17, 70));
    EXPECT_TRUE(arrow->isHeld());
    EXPECT_EQ(grabAsShown(arrow).pixelColor(2, 2), FaceHeld);
    EXPECT_EQ(grabAsShown(arrow).pixelColor(0, 0), QColor(0x88, 0x88, 0x88));
    QTest::mouseRelease(arrow, Qt::LeftButton, {}, QPoint(17, 70));
    EXPECT_EQ(action.count(), 1);
    EXPECT_FALSE(arrow->isHeld());
    EXPECT_EQ(grabAsShown(arrow).pixelColor(2, 2), FaceUp);
    EXPECT_EQ(grabAsShown(arrow).pixelColor(0, 0), QColor(0x6A, 0x6A, 0x6A));
    savePng(&host, QStringLiteral("arrow_button"));
}

TEST_F(ArrowButtonTest, OnlyAReleaseStrictlyInsideActs)
{
    // Releases at x 0, y 0, x = W, y = H or far outside all miss, while (1, 1) and (W - 1, H - 1)
    // act, so only releases within 1..W-1 by 1..H-1 emit clicked; every case ends unheld.
    const int W = arrow->width(), H = arrow->height();
    const struct {
        QPoint at;
        bool acts;
    } cases[] = {
        {{0, 70}, false}, {{17, 0}, false}, {{W, 70}, false}, {{17, H}, false},
        {{200, 300}, false}, {{1, 1}, true}, {{W - 1, H - 1}, true},
    };
    for (const auto& c : cases) {
        QSignalSpy action(arrow, &ArrowButton::clicked);
        // Each case presses at the centre first, so only the release point differs between cases.
        QTest::mousePress(arrow, Qt::LeftButton, {}, QPoint(17, 70));
        QTest::mouseRelease(arrow, Qt::LeftButton, {}, c.at);
        EXPECT_EQ(action.count(), c.acts ? 1 : 0) << c.at.x() << "," << c.at.y();
        EXPECT_FALSE(arrow->isHeld());
    }
}

TEST_F(ArrowButtonTest, ArrowIsCentredAndFacing2ShowsTheFaceAlone)
{
    // A 28 x 84 button puts its 28 x 31 arrow at x 0, y 26.5: rows above and below stay face.
    arrow->setGeometry(20, 20, 28, 84);
    arrow->setFacing(0);
    arrow->repaint();
    QImage shown = grabAsShown(arrow);
    QRect drawn;
    // Border pixels (rows 0 and 83, columns 0 and 27) are skipped; every other pixel that differs
    // from FaceUp grows the bounding box of the drawn arrow.
    for (int y = 1; y < 83; ++y)
        for (int x = 1; x < 27; ++x)
            if (shown.pixelColor(x, y) != FaceUp)
                drawn |= QRect(x, y, 1, 1);
    ASSERT_TRUE(drawn.isValid());
    EXPECT_GE(drawn.top(), 26);
    EXPECT_LE(drawn.bottom(), 26 + 31);
    // The arrow's horizontal centre may sit one pixel off the button's centre at x 14.
    EXPECT_LE(std::abs(drawn.center().x() - 14), 1);

    // Facing 2 draws no arrow, so the whole inner area must match FaceUp.
    arrow->setFacing(2);
    arrow->repaint();
    shown = grabAsShown(arrow);
    for (int y = 1; y < 83; ++y)
        for (int x = 1; x < 27; ++x)
            ASSERT_EQ(shown.pixelColor(x, y), FaceUp) << x << "," << y;
}
