/*
 * Helpers for drawing panels and program lists: placing a window on the main screen, tiling the
 * panel picture, and choosing cell text colours from whether the palette is dark.
 */
#include "controls/ui/DrawHelpers.h"

#include "platform/FixedWidth.h"
#include "controls/Pictures.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace DrawHelpers {

void showCentred(QWidget* window)
{
    if (!window)
        return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the window is placed within a 1024 x 768 area at the origin.
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // Example: an 800 x 600 window in a 1920 x 1050 area gives x 560 and y 225; a wider window
    // gives a negative x, which the clamp below brings to 0.
    const int x = (area.width() - window->width()) / 2;
    const int y = (area.height() - window->height()) / 2;
    window->show();
    // Measured from the available area's corner, so a top panel never covers the window.
    const int top = area.top() + int(platform::FixedWidth::clamped(y, 0, area.height()));
    const int left = area.left() + int(platform::FixedWidth::clamped(x, 0, area.width()));
    window->move(left, top);
}

void paintPanelBackground(QPainter& g, int width, int height)
{
    const QPixmap& tile = Pictures::panelGround();
    if (tile.isNull())
        return;
    // The bounds are inclusive, so a width of exactly 960 draws a second column of tiles at x 960.
    for (int y = 0; y <= height; y += 630) {
        for (int x = 0; x <= width; x += 960)
            g.drawPixmap(x, y, tile);
    }
}

} // namespace DrawHelpers

namespace DrawHelpers {

bool darkMode()
{
    return QApplication::palette().color(QPalette::Window).lightness() < 128;
}

std::optional<QColor> cellTextColour(CellList list, int row, int selected, int column, bool dark)
{
    // Dark mode ignores row and selection: only columns 0 and 3 get a colour.
    if (dark) {
        if (column == 0)
            return QColor(0xB5, 0x8B, 0x0F);
        if (column == 3)
            return QColor(0x60, 0x98, 0xD7);
        return std::nullopt;
    }
    if (row == selected)
        return QColor(0, 0, 0);
    switch (column) {
    case 0:
        switch (list) {
        case CellList::Library: return QColor(0xD3, 0xA4, 0x12);
        case CellList::Kid: return QColor(0x8B, 0xBE, 0xF1);
        case CellList::Top: return QColor(0xFC, 0xD3, 0x81);
        }
        // Reached only for a list value outside the three kinds.
        return std::nullopt;
    case 1: return QColor(0xFF, 0xFF, 0xFF);
    case 2: return QColor(0x60, 0x98, 0xD7);
    default: return std::nullopt;
    }
}

void fillLibraryCell(QPainter& g, const QRect& cell)
{
    if (!darkMode())
        g.fillRect(cell, QColor(0, 0, 0));
}

} // namespace DrawHelpers
