/*
 * Tests three drawing helpers: the text colour of a list cell, chosen from the list kind, row,
 * selected row, column and dark mode; showing a window centred in the screen's available area; and
 * tiling the panel background picture from the origin.
 */
#include "controls/ui/DrawHelpers.h"
#include "controls/PictureCatalogue.h"
#include "controls/PictureFactory.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using DrawHelpers::CellList;
using DrawHelpers::cellTextColour;

TEST(DrawHelpersTest, CellTextColours)
{
    const QColor none;
    // A row equal to selected is the selected row. In light mode an unselected row takes a
    // per-list colour in column 0, fixed colours in columns 1 and 2 and none in column 3, and a
    // selected row gets one colour in columns 0 and 3 alike; in dark mode the fixed colour moves
    // from column 2 to column 3.
    const struct {
        CellList list;
        int row, selected, column;
        bool dark;
        QColor colour; // invalid: the list's own colour
    } cases[] = {
        {CellList::Library, 2, 5, 0, false, QColor(0xD3, 0xA4, 0x12)},
        {CellList::Kid, 2, 5, 0, false, QColor(0x8B, 0xBE, 0xF1)},
        {CellList::Top, 2, 5, 0, false, QColor(0xFC, 0xD3, 0x81)},
        {CellList::Library, 2, 5, 1, false, QColor(0xFF, 0xFF, 0xFF)},
        {CellList::Library, 2, 5, 2, false, QColor(0x60, 0x98, 0xD7)},
        {CellList::Library, 2, 5, 3, false, none},
        {CellList::Library, 5, 5, 0, false, QColor(0, 0, 0)},
        {CellList::Library, 5, 5, 3, false, QColor(0, 0, 0)},
        {CellList::Kid, 5, 5, 0, true, QColor(0xB5, 0x8B, 0x0F)},
        {CellList::Library, 5, 5, 1, true, none},
        {CellList::Library, 1, 5, 2, true, none},
        {CellList::Library, 1, 5, 3, true, QColor(0x60, 0x98, 0xD7)},
    };
    for (const auto& c : cases) {
        const auto got = cellTextColour(c.list, c.row, c.selected, c.column, c.dark);
        if (c.colour.isValid()) {
            ASSERT_TRUE(got.has_value()) << c.column;
            EXPECT_EQ(*got, c.colour) << c.column << " dark " << c.dark;
        } else {
            EXPECT_FALSE(got.has_value()) << c.column << " dark " << c.dark;
        }
    }
}

TEST(DrawHelpersTest, CentringInTheAvailableArea)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget small;
    small.resize(200, 100);
    DrawHelpers::showCentred(&small);
    EXPECT_TRUE(small.isVisible());
    // Centring adds half the spare width and height to the area's top-left; for 200 x 100 on a
    // 1920 x 1040 area that is +860, +470.
    EXPECT_EQ(small.pos(), area.topLeft() + QPoint((area.width() - 200) / 2, (area.height() - 100) / 2));

    QWidget wide;
    wide.resize(area.width() + 300, 100);
    DrawHelpers::showCentred(&wide);
    // A window wider than the area is pinned to its left edge rather than given a negative offset.
    EXPECT_EQ(wide.x(), area.left());
}

TEST(DrawHelpersTest, BackgroundTiles)
{
    // A tile whose corner pixel is red, elsewhere blue: the corners show where tiles start.
    PictureFactory::registerPicture(PictureFile::panelGround(), QSize(960, 630), [](QPainter& p, QSize s) {
        p.fillRect(QRect(QPoint(0, 0), s), Qt::blue);
        p.fillRect(0, 0, 1, 1, Qt::red);
    });
    QImage canvas(2000, 1300, QImage::Format_ARGB32);
    canvas.fill(Qt::black);
    {
        QPainter g(&canvas);
        DrawHelpers::paintPanelBackground(g, 1920, 1260);
    }
    // Tiles start at multiples of 960 and 630 from the origin; the corner at exactly (1920, 1260)
    // is red too, so a tile begins at the given width and height and the painting reaches past
    // them.
    for (QPoint corner : {QPoint(0, 0), QPoint(960, 0), QPoint(1920, 0), QPoint(0, 630), QPoint(1920, 1260)})
        EXPECT_EQ(canvas.pixelColor(corner), QColor(Qt::red)) << corner.x() << "," << corner.y();
    EXPECT_EQ(canvas.pixelColor(500, 500), QColor(Qt::blue));

    QImage tiny(10, 10, QImage::Format_ARGB32);
    tiny.fill(Qt::black);
    {
        QPainter g(&tiny);
        // With zero width and height, a tile is still drawn at the origin.
        DrawHelpers::paintPanelBackground(g, 0, 0);
    }
    EXPECT_EQ(tiny.pixelColor(0, 0), QColor(Qt::red));
}

} // namespace
