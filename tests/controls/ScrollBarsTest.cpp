#include "controls/ui/PageBarScrollBar.h"
#include "controls/ui/PictureScrollBar.h"
#include "ui/SavedPictures.h"

#include <QApplication>
#include <QSignalSpy>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

struct FakeList : PictureScrollBar::ListBox {
    int rows = 0, height = 400, rowHeight = 20, top = -1;
    int listRowCount() const override { return rows; }
    int listHeight() const override { return height; }
    int defaultListRowHeight() const override { return rowHeight; }
    void setScrollPosition(int topRow) override { top = topRow; }
};

void savePicture(QWidget& w, const QString& name) { SavedPictures::save(&w, name); }

class ScrollBarsTest : public ::testing::Test {
protected:
    ScrollBarsTest()
    {
        host.resize(600, 600);
        bar = new PictureScrollBar(&host);
        bar->setGeometry(0, 0, 16, 131);
    }
    QWidget host;
    PictureScrollBar* bar = nullptr;
};

TEST_F(ScrollBarsTest, PositionIsClampedAndEachChangeSignalsOnce)
{
    QSignalSpy changed(bar, &PictureScrollBar::changed);
    bar->setPosition(0);
    EXPECT_EQ(changed.count(), 0) << "the current value";
    bar->setPosition(50);
    bar->setPosition(-5);
    EXPECT_EQ(bar->value(), 0);
    bar->setPosition(-5);
    bar->setPosition(50);
    bar->setPosition(bar->maximum() + 3);
    EXPECT_EQ(bar->value(), 100);
    bar->setPosition(bar->maximum() + 3);
    EXPECT_EQ(changed.count(), 4);
}

TEST_F(ScrollBarsTest, BoundListFitsTheBarAndIsScrolled)
{
    // A list 400 high with rows of 20: 20 rows fit.
    struct Case {
        int rows;
        bool visible;
        int max;
    } cases[] = {{50, true, 31}, {21, true, 2}, {20, false, 1}, {0, false, -19}};
    FakeList list;
    bar->bindList(&list);
    for (const Case& c : cases) {
        list.rows = c.rows;
        bar->fitToList();
        EXPECT_EQ(!bar->isHidden(), c.visible) << c.rows;
        EXPECT_EQ(bar->maximum(), c.max) << c.rows;
        EXPECT_EQ(bar->height(), 400) << c.rows;
    }
    list.rows = 50;
    bar->fitToList();
    bar->setPosition(7);
    EXPECT_EQ(list.top, 7);
    // A lower Max leaves the position until the next change.
    list.rows = 21;
    bar->fitToList();
    EXPECT_EQ(bar->value(), 7);
    // Without rows the range is negative: positions stay at the start, the list at its top.
    list.rows = 0;
    bar->fitToList();
    bar->setPosition(3);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(list.top, 0);
    bar->bindList(nullptr);
}

TEST_F(ScrollBarsTest, PressesOnArrowsTrackAndThumb)
{
    // 131 high, Max 100: the thumb's step is 57 / 100 pixels.
    bar->setPosition(50);
    EXPECT_EQ(bar->thumbTop(), 44);
    struct Case {
        int start, y;
        bool drag;
        int after;
    } cases[] = {
        {50, 44, true, 50}, {50, 86, true, 50}, {50, 87, false, 60}, {50, 43, false, 40},
        {50, 120, false, 60}, {0, 15, false, 0}, {0, 16, true, 0}, {95, 125, false, 100},
    };
    for (const Case& c : cases) {
        bar->setPosition(c.start);
        EXPECT_EQ(bar->pressAt(8, c.y), c.drag) << c.y;
        EXPECT_EQ(bar->value(), c.after) << c.start << " " << c.y;
    }
    // The thumb's centre follows the pointer; beyond the track the position stops at its ends.
    bar->dragTo(8, 37 + 57);
    EXPECT_EQ(bar->value(), 100);
    bar->dragTo(8, 65);
    EXPECT_EQ(bar->value(), 49);
    bar->dragTo(8, -40);
    EXPECT_EQ(bar->value(), 0);
    bar->dragTo(8, 400);
    EXPECT_EQ(bar->value(), 100);
}

// The wheel turned down moves the bar towards later rows, one position per notch; parts of a
// notch add up. The wheel is left to the host as well.
TEST_F(ScrollBarsTest, OneWheelNotchIsOnePosition)
{
    bar->setPosition(10);
    const struct {
        int angle, value;
    } turns[] = {{-120, 11}, {-360, 14}, {120, 13}, {60, 13}, {60, 12}, {0, 12}};
    for (const auto& t : turns) {
        QWheelEvent e(QPointF(8, 50), bar->mapToGlobal(QPointF(8, 50)), QPoint(), QPoint(0, t.angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &e);
        EXPECT_FALSE(e.isAccepted());
        EXPECT_EQ(bar->value(), t.value) << t.angle;
    }
}

TEST_F(ScrollBarsTest, ZeroAndNegativeRangesHaveNoThumb)
{
    struct Case {
        int max, length;
    } cases[] = {{0, 131}, {-3, 131}, {100, 74}, {100, 60}, {5, 20}};
    for (const Case& c : cases) {
        for (Qt::Orientation orient : {Qt::Vertical, Qt::Horizontal}) {
            const bool vertical = orient == Qt::Vertical;
            bar->setOrientation(orient);
            bar->resize(vertical ? 16 : c.length, vertical ? c.length : 16);
            bar->setMaximum(c.max);
            bar->setValueQuietly(0);
            EXPECT_FALSE(bar->hasThumb()) << c.max << " " << c.length;
            // A press in the track pages, never drags; a drag goes to the start.
            const int mid = c.length / 2;
            EXPECT_FALSE(vertical ? bar->pressAt(8, mid) : bar->pressAt(mid, 8)) << c.max;
            bar->dragTo(mid, mid);
            EXPECT_EQ(bar->value(), 0);
            bar->setPosition(-2);
            EXPECT_GE(bar->value(), 0);
            EXPECT_FALSE(bar->grab().isNull()); // paints without a thumb
        }
    }
    bar->setOrientation(Qt::Vertical);
    bar->resize(16, 32);
    EXPECT_TRUE(bar->verticalPicture().isNull()) << "an empty track";
}

TEST_F(ScrollBarsTest, PageBarVariantHasALongerThumbAndStepsByOneAtItsEnds)
{
    auto* page = new PageBarScrollBar(&host);
    page->setGeometry(0, 200, 301, 15);
    page->setOrientation(Qt::Horizontal);
    page->setMaximum(7);
    page->setLargeStep(2);
    // Travel 301 - 92 = 209 pixels over 7 positions.
    page->setPosition(7);
    EXPECT_EQ(page->thumbTop(), 225);
    EXPECT_FALSE(page->pressAt(5, 7));
    EXPECT_EQ(page->value(), 6);
    EXPECT_FALSE(page->pressAt(295, 7));
    EXPECT_EQ(page->value(), 7);
    page->dragTo(46, 7);
    EXPECT_EQ(page->value(), 0);
    page->dragTo(46 + 3 * 30, 7);
    EXPECT_EQ(page->value(), 3);
    EXPECT_EQ(page->thumbPicture().deviceIndependentSize().toSize(), QSize(60, 15));
    savePicture(*page, QStringLiteral("page-bar-scroller"));

    // A horizontal bar prints its host's caption on the thumb.
    bar->setOrientation(Qt::Horizontal);
    bar->setGeometry(0, 300, 200, 16);
    bar->setMaximum(100);
    bar->setPosition(41);
    int asked = 0;
    bar->setThumbCaption([&asked] {
        ++asked;
        return QStringLiteral("41 %");
    });
    savePicture(*bar, QStringLiteral("captioned-scroller"));
    EXPECT_GE(asked, 1);
}

} // namespace
