/*
 * Two drawing helpers the panel pictures share: a vertical gradient fill over a rectangle, and a
 * one-pixel bevel drawn with four pixel lines.
 */
#include "editor/panels/PanelDrawing.h"

#include "controls/PanelLook.h"

#include <QLinearGradient>
#include <QPainter>

namespace PanelDrawing {

void fillGlass(QPainter& p, const QRect& r)
{
    // QRect::bottom() is top + height - 1, so ending at bottom() + 1 spreads the gradient across
    // the last row as well.
    QLinearGradient glass(0, r.top(), 0, r.bottom() + 1);
    glass.setColorAt(0.0, QColor(0x0b, 0x24, 0x29));
    glass.setColorAt(1.0, QColor(0x14, 0x3a, 0x40));
    p.fillRect(r, glass);
}

void sunkenEdge(QPainter& p, const QRect& r)
{
    const QColor dark(0x08, 0x08, 0x09);
    const QColor light(0x4a, 0x4c, 0x51);
    PanelLook::pixelLine(p, r.left(), r.top(), r.right(), r.top(), dark);
    PanelLook::pixelLine(p, r.left(), r.top(), r.left(), r.bottom(), dark);
    // The light lines are drawn after the dark ones, so the bottom-left and top-right corners end
    // up light.
    PanelLook::pixelLine(p, r.left(), r.bottom(), r.right(), r.bottom(), light);
    PanelLook::pixelLine(p, r.right(), r.top(), r.right(), r.bottom(), light);
}

} // namespace PanelDrawing
