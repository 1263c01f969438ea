#include "controls/PanelLook.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace PanelLook {

namespace {

// A small deterministic hash: the brushing must look the same on every run and every panel.
quint32 rowNoise(int row)
{
    quint32 x = static_cast<quint32>(row) * 2654435761u;
    x ^= x >> 15;
    x *= 2246822519u;
    x ^= x >> 13;
    return x;
}

int clampChannel(int v) { return std::clamp(v, 0, 255); }

} // namespace

void fillBrushed(QPainter& p, const QRect& rect, const QColor& ground)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(rect, ground);
    // Every row is a little lighter or darker than the ground (at most 3 steps), with longer
    // streaks on every few rows: the faint grain of brushed metal.
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const quint32 n = rowNoise(y);
        const int shade = static_cast<int>(n % 7) - 3;
        if (shade == 0)
            continue;
        const QColor c(clampChannel(ground.red() + shade), clampChannel(ground.green() + shade),
                       clampChannel(ground.blue() + shade));
        p.setPen(c);
        p.drawLine(rect.left(), y, rect.right(), y);
        if ((n >> 8) % 5 == 0) {
            const int len = 20 + static_cast<int>((n >> 12) % 60);
            const int start = rect.left() + static_cast<int>((n >> 4) % std::max(1, rect.width()));
            p.setPen(c.lighter(108));
            p.drawLine(start, y, std::min(rect.right(), start + len), y);
        }
    }
    p.restore();
}

void drawKey(QPainter& p, const QRectF& rect, bool openLeft, bool openRight)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRectF r = rect.adjusted(0, 0, -1, -1); // pixel-exact edges
    QLinearGradient face(r.topLeft(), r.bottomLeft());
    face.setColorAt(0.0, KeyTop);
    face.setColorAt(0.55, KeyBottom.lighter(112));
    face.setColorAt(1.0, KeyBottom);
    p.fillRect(rect, face);

    const qreal l = r.left(), t = r.top(), ri = r.right(), b = r.bottom();
    // Lit upper edge, dark lower edge; the side edges only where the piece ends the key.
    p.setPen(KeyHighlight);
    p.drawLine(QPointF(openLeft ? l : l + 1, t), QPointF(openRight ? ri : ri - 1, t));
    p.setPen(KeyShadow);
    p.drawLine(QPointF(l, b), QPointF(ri, b));
    if (!openLeft) {
        p.setPen(KeyHighlight.darker(115));
        p.drawLine(QPointF(l, t + 1), QPointF(l, b - 1));
    }
    if (!openRight) {
        p.setPen(KeyShadow);
        p.drawLine(QPointF(ri, t), QPointF(ri, b));
    }
    // A faint second line under the top edge softens the bevel.
    p.setPen(QColor(KeyTop.red() + 8, KeyTop.green() + 8, KeyTop.blue() + 8));
    p.drawLine(QPointF(openLeft ? l : l + 1, t + 1), QPointF(openRight ? ri : ri - 1, t + 1));
    p.restore();
}

void drawLed(QPainter& p, const QRectF& rect, bool lit)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const qreal d = std::min(rect.width(), rect.height());
    const QRectF bezel(rect.center().x() - d / 2, rect.center().y() - d / 2, d, d);
    // Bezel: a dark ring with a light lower rim, as a lamp set into the panel.
    QLinearGradient ring(bezel.topLeft(), bezel.bottomLeft());
    ring.setColorAt(0.0, QColor(0x0e, 0x0e, 0x10));
    ring.setColorAt(1.0, QColor(0x5a, 0x5c, 0x61));
    p.setPen(Qt::NoPen);
    p.setBrush(ring);
    p.drawEllipse(bezel);

    const QRectF lamp = bezel.adjusted(d * 0.16, d * 0.16, -d * 0.16, -d * 0.16);
    QRadialGradient glow(lamp.center() - QPointF(lamp.width() * 0.15, lamp.height() * 0.2),
                         lamp.width() * 0.7);
    if (lit) {
        glow.setColorAt(0.0, QColor(0xff, 0xc4, 0xb0));
        glow.setColorAt(0.35, LedLit);
        glow.setColorAt(1.0, QColor(0xa0, 0x0c, 0x06));
    } else {
        glow.setColorAt(0.0, QColor(0x6e, 0x30, 0x2c));
        glow.setColorAt(0.5, LedDim);
        glow.setColorAt(1.0, QColor(0x24, 0x0c, 0x0b));
    }
    p.setBrush(glow);
    p.drawEllipse(lamp);
    p.restore();
}

QFont font(const QString& family, int pixelSize, bool bold)
{
    QFont f = family == QLatin1String("System") ? QGuiApplication::font() : QFont(family);
    f.setPixelSize(std::max(1, pixelSize));
    f.setBold(bold);
    return f;
}

QImage changeBrightness(const QImage& image, int amount)
{
    if (image.isNull())
        return image;
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = line[x];
            line[x] = qRgba(clampChannel(qRed(c) + amount), clampChannel(qGreen(c) + amount),
                            clampChannel(qBlue(c) + amount), qAlpha(c));
        }
    }
    out.setDevicePixelRatio(image.devicePixelRatio());
    return out;
}

QPixmap changeBrightness(const QPixmap& picture, int amount)
{
    if (picture.isNull())
        return picture;
    QPixmap out = QPixmap::fromImage(changeBrightness(picture.toImage(), amount));
    out.setDevicePixelRatio(picture.devicePixelRatio());
    return out;
}

QPixmap composeKeyFace(const QPixmap& left, const QPixmap& right, QSize size, bool down,
                       qreal devicePixelRatio)
{
    const QSize pixels = (QSizeF(size) * devicePixelRatio).toSize().expandedTo(QSize(1, 1));
    QImage face(pixels, QImage::Format_ARGB32_Premultiplied);
    face.setDevicePixelRatio(devicePixelRatio);
    face.fill(Qt::transparent);
    {
        QPainter p(&face);
        if (!left.isNull())
            p.drawPixmap(QPointF(0, 0), left);
        if (!right.isNull())
            p.drawPixmap(QPointF(size.width() - 10, 0), right);
    }
    if (down)
        face = changeBrightness(face, -30);
    return QPixmap::fromImage(face);
}

} // namespace PanelLook
