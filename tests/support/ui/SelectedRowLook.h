#pragma once
#include <QAbstractItemView>
#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QModelIndex>

#include <gtest/gtest.h>

// How a list paints its selected row: the row's ground (its right end, where no text reaches),
// how many pixels are lighter or darker than that ground (the text), and the row's height
// against the height its font's text needs.
struct SelectedRowLook {
    QColor ground;
    int lighter = 0;
    int darker = 0;
    int height = 0;
    int textHeight = 0;
};

inline SelectedRowLook selectedRowLook(QAbstractItemView* list)
{
    SelectedRowLook look;
    const QModelIndexList rows = list->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return look;
    list->scrollTo(rows.first());
    QRect row = list->visualRect(rows.first());
    row.setLeft(0);
    row.setRight(list->viewport()->width() - 1);
    const QImage picture = list->viewport()->grab(row).toImage().convertToFormat(QImage::Format_RGB32);
    look.ground = picture.pixelColor(picture.width() - 3, picture.height() / 2);
    const int ground = look.ground.lightness();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const int l = picture.pixelColor(x, y).lightness();
            look.lighter += l > ground + 12;
            look.darker += l < ground - 12;
        }
    look.height = row.height();
    look.textHeight = QFontMetrics(list->font()).height();
    return look;
}

// The selected row shows in black (or dark) text on the list's highlight, in a row its text fits.
inline void expectSelectedRowBlackOnTheHighlight(QAbstractItemView* list)
{
    const SelectedRowLook look = selectedRowLook(list);
    EXPECT_GT(look.ground.lightness(), 40) << "the row shows the highlight";
    EXPECT_GT(look.darker, 10) << "the text is drawn darker than the highlight";
    EXPECT_EQ(look.lighter, 0) << "no light text on the highlight";
    EXPECT_GE(look.height, look.textHeight) << "the row is lower than its text";
}
