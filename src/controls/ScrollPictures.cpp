/*
 * Draws the scroll bars' arrow squares and thumbs, plus the list's row ground, with painter
 * functions that take the target size, and registers them with PictureFactory under their
 * PictureFile names. Arrow and thumb pictures are built on PanelLook's raised key, so they share
 * its face and shadow colours. newPicture gives the buffer that callers compose into at each
 * paint. It matches the screen's pixel ratio, so drawing code uses logical coordinates.
 */
#include "controls/ScrollPictures.h"

#include "controls/PanelLook.h"
#include "controls/PictureCatalogue.h"
#include "controls/PictureFactory.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace ScrollPictures {

namespace {

enum class Direction { Up, Down, Left, Right };

// A raised key square with a light triangle pointing its way. The corners outside the key stay
// white, which the bundle leaves out when drawing, so the host shows through.
void drawArrowSquare(QPainter& p, QSize s, Direction d)
{
    // White goes down before the key, so anything the key leaves unpainted reads as white rather
    // than transparent.
    p.fillRect(QRect(QPoint(0, 0), s), Qt::white);
    PanelLook::drawKey(p, QRectF(QPointF(0, 0), QSizeF(s)));
    p.setRenderHint(QPainter::Antialiasing, true);
    // Each triangle reaches 3 px to its tip and 2 px back, and spans 8 px across. On a 16 x 16
    // square the centre is (8, 8); Up has its tip at (8, 5) and its base at y 10 from x 4 to 12.
    const QPointF c(s.width() / 2.0, s.height() / 2.0);
    QPainterPath tri;
    switch (d) {
    case Direction::Up:
        tri.moveTo(c.x(), c.y() - 3);
        tri.lineTo(c.x() - 4, c.y() + 2);
        tri.lineTo(c.x() + 4, c.y() + 2);
        break;
    case Direction::Down:
        tri.moveTo(c.x(), c.y() + 3);
        tri.lineTo(c.x() - 4, c.y() - 2);
        tri.lineTo(c.x() + 4, c.y() - 2);
        break;
    case Direction::Left:
        tri.moveTo(c.x() - 3, c.y());
        tri.lineTo(c.x() + 2, c.y() - 4);
        tri.lineTo(c.x() + 2, c.y() + 4);
        break;
    case Direction::Right:
        tri.moveTo(c.x() + 3, c.y());
        tri.lineTo(c.x() - 2, c.y() - 4);
        tri.lineTo(c.x() - 2, c.y() + 4);
        break;
    }
    tri.closeSubpath();
    p.fillPath(tri, PanelLook::CaptionGrey);
}

// A thumb: a raised key with three grip lines across its middle.
void drawThumb(QPainter& p, QSize s, bool vertical)
{
    PanelLook::drawKey(p, QRectF(QPointF(0, 0), QSizeF(s)));
    // Grip lines lie 3 px apart through the centre. On a 16 x 42 vertical thumb, cy is 21, so the
    // lines lie at y 18, 21 and 24 and run from x 4 to 11.
    const int cx = s.width() / 2, cy = s.height() / 2;
    for (int k = -1; k <= 1; ++k) {
        if (vertical)
            PanelLook::pixelLine(p, 4, cy + 3 * k, s.width() - 5, cy + 3 * k, PanelLook::KeyShadow);
        else
            PanelLook::pixelLine(p, cx + 3 * k, 4, cx + 3 * k, s.height() - 5, PanelLook::KeyShadow);
    }
}

// The ground of a program row: a dark gradient with a faint light edge at its top.
void drawRowGround(QPainter& p, QSize s)
{
    // A vertical gradient from the top edge (0) to the bottom edge (height).
    QLinearGradient g(0, 0, 0, s.height());
    g.setColorAt(0.0, QColor(0x30, 0x31, 0x35));
    g.setColorAt(1.0, QColor(0x1f, 0x20, 0x23));
    p.fillRect(QRect(QPoint(0, 0), s), g);
    PanelLook::pixelLine(p, 0, 0, s.width() - 1, 0, QColor(0x3c, 0x3d, 0x42));
}

} // namespace

QImage newPicture(int w, int h)
{
    const qreal dpr = PictureFactory::devicePixelRatio();
    // Sizes are in device pixels, rounded up and at least one logical pixel. w 10 at ratio 1.5
    // gives 15; w 0 is taken as 1 and gives 2.
    QImage image(int(std::ceil(std::max(w, 1) * dpr)), int(std::ceil(std::max(h, 1) * dpr)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    return image;
}

void ensureRegistered()
{
    PictureFactory::registerOnce([] {
        using PictureFactory::registerPicture;
        // Sizes are logical pixels; drawRowGround is passed directly because it already has the
        // painter signature.
        const QSize arrow(16, 16);
        registerPicture(PictureFile::scrollArrowUp(), arrow,
                        [](QPainter& p, QSize s) { drawArrowSquare(p, s, Direction::Up); });
        registerPicture(PictureFile::scrollArrowDown(), arrow,
                        [](QPainter& p, QSize s) { drawArrowSquare(p, s, Direction::Down); });
        registerPicture(PictureFile::scrollArrowLeft(), arrow,
                        [](QPainter& p, QSize s) { drawArrowSquare(p, s, Direction::Left); });
        registerPicture(PictureFile::scrollArrowRight(), arrow,
                        [](QPainter& p, QSize s) { drawArrowSquare(p, s, Direction::Right); });
        registerPicture(PictureFile::scrollThumbVertical(), QSize(16, 42),
                        [](QPainter& p, QSize s) { drawThumb(p, s, true); });
        registerPicture(PictureFile::scrollThumbHorizontal(), QSize(42, 16),
                        [](QPainter& p, QSize s) { drawThumb(p, s, false); });
        registerPicture(PictureFile::listRowGround(), QSize(208, 45), drawRowGround);
    });
}

} // namespace ScrollPictures
