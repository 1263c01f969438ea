#include "editor/panels/ShapePainters.h"

#include <QPainter>
#include <QPolygon>

#include <array>

namespace ShapePainters {

namespace {

constexpr std::array<int, 32> Outline{9, 8, 7, 7, 8, 8, 9, 9, 8, 7, 6, 5, 5, 6, 7, 8,
                                      9, 10, 11, 12, 13, 13, 12, 11, 10, 9, 9, 10, 10, 11, 11, 10};

const QColor NoiseFill{0xc0, 0xc0, 0xc0};

// The 32 points of the outline, single pixels in the pen's colour.
void tabled(QPainter& g, int amount, int width)
{
    const QColor colour = g.pen().color();
    for (int x = 0; x <= width && x < int(Outline.size()); ++x)
        g.fillRect(x, tabledRow(x, amount), 1, 1, colour);
}

// A band from row 9 to the bottom whose top edge tilts with the amount: up to the left until
// 64, then back, level again at 96, and the other way above it.
void noise(QPainter& g, int amount)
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

} // namespace

int tabledRow(int x, int amount)
{
    const double d = amount * 0.01;
    const double base = Outline[std::size_t(x & 31)];
    return static_cast<int>(x < 16 ? base - d : base + d);
}

void paintSine(QPainter& g, int amount, int width, int) { tabled(g, amount, width); }
void paintTines(QPainter& g, int amount, int width, int) { tabled(g, amount, width); }
void paintMellow(QPainter& g, int amount, int width, int) { tabled(g, amount, width); }
void paintChurch(QPainter& g, int amount, int width, int) { tabled(g, amount, width); }
void paintMuted(QPainter& g, int amount, int width, int) { tabled(g, amount, width); }
void paintNasal(QPainter& g, int amount, int width, int) { tabled(g, amount, width); }
void paintBoing(QPainter& g, int amount, int width, int) { tabled(g, amount, width); }
void paintGothic(QPainter& g, int amount, int width, int) { tabled(g, amount, width); }
void paintAhhh(QPainter& g, int amount, int width, int) { tabled(g, amount, width); }
void paintShrill(QPainter& g, int amount, int width, int) { tabled(g, amount, width); }
void paintOhhhh(QPainter& g, int amount, int width, int) { tabled(g, amount, width); }
void paintBuzzzz(QPainter& g, int amount, int width, int) { tabled(g, amount, width); }
void paintMeh(QPainter& g, int amount, int width, int) { tabled(g, amount, width); }

void paintRedNoise(QPainter& g, int amount, int, int) { noise(g, amount); }
void paintWhiteNoise(QPainter& g, int amount, int, int) { noise(g, amount); }
void paintVioletNoise(QPainter& g, int amount, int, int) { noise(g, amount); }

} // namespace ShapePainters
