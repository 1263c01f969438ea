#include "editor/panels/ShapePainters.h"

#include <QPainter>
#include <QPolygon>

#include <array>

namespace ShapePainters {

namespace {

constexpr std::array<int, 32> Outline{9, 8, 7, 7, 8, 8, 9, 9, 8, 7, 6, 5, 5, 6, 7, 8,
                                      9, 10, 11, 12, 13, 13, 12, 11, 10, 9, 9, 10, 10, 11, 11, 10};

const QColor NoiseFill{0xc0, 0xc0, 0xc0};

} // namespace

int tabledRow(int x, int amount)
{
    const double d = amount * 0.01;
    const double base = Outline[std::size_t(x & 31)];
    return static_cast<int>(x < 16 ? base - d : base + d);
}

void paintTabled(QPainter& g, int amount, int width)
{
    const QColor colour = g.pen().color();
    for (int x = 0; x <= width && x < int(Outline.size()); ++x)
        g.fillRect(x, tabledRow(x, amount), 1, 1, colour);
}

// A band from row 9 to the bottom whose top edge tilts with the amount: up to the left until
// 64, then back, level again at 96, and the other way above it.
void paintNoise(QPainter& g, int amount)
{
    int left = 0, right = 0;
    if (amount > 64) {
        const float k = static_cast<float>(amount - 64) / 8.0f;
        left = static_cast<int>(5.0f + k);
        right = static_cast<int>(13.0f - k);
    } else {
        const float h = static_cast<float>(amount) / 16.0f;
        left = static_cast<int>(9.0f - h);
        right = static_cast<int>(9.0f + h);
    }
    g.save();
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(NoiseFill);
    g.setBrush(NoiseFill);
    g.drawPolygon(QPolygon({QPoint(0, 16), QPoint(0, left), QPoint(31, right), QPoint(31, 16)}));
    g.restore();
}

} // namespace ShapePainters
