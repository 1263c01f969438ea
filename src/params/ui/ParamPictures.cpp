// Drawings of the pictures the parameter controls are made of: the panel ground they sit on,
// the value box (a small LCD window in two pieces) and the rectangular LED of the LED buttons
// and switches.
#include "params/ui/ParamPictures.h"

#include "controls/PanelLook.h"
#include "controls/PictureCatalogue.h"
#include "controls/PictureFactory.h"
#include "params/ui/KnobFilm.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace ParamControl {

namespace {

const QColor LcdTop{0x0b, 0x24, 0x29};
const QColor LcdBottom{0x14, 0x3a, 0x40};
const QColor RecessShadow{0x05, 0x08, 0x09};
const QColor RecessLight{0x5a, 0x5d, 0x63};

// The LCD ground of the value box between its top and bottom edges.
void fillLcd(QPainter& p, const QRectF& r)
{
    QLinearGradient ground(0, r.top(), 0, r.bottom());
    ground.setColorAt(0.0, LcdTop);
    ground.setColorAt(1.0, LcdBottom);
    p.fillRect(r, ground);
}

// A piece of the recessed value box: dark upper edge, light lower edge, and the side edge of
// the end it closes (left piece: the left side; right piece: the right side).
void drawBoxPiece(QPainter& p, QSize s, bool leftEnd)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    const int w = s.width(), h = s.height();
    PanelLook::fillBrushed(p, QRect(0, 0, w, h));
    fillLcd(p, QRectF(0, 1, w, h - 2));
    p.setPen(RecessShadow);
    p.drawLine(0, 0, w - 1, 0);
    p.setPen(RecessLight);
    p.drawLine(0, h - 1, w - 1, h - 1);
    if (leftEnd) {
        p.setPen(RecessShadow);
        p.drawLine(0, 0, 0, h - 2);
        p.setPen(QColor(0x1c, 0x4a, 0x52)); // faint inner glass edge
        p.drawLine(1, 1, w - 1, 1);
    } else {
        p.setPen(QColor(0x1c, 0x4a, 0x52));
        p.drawLine(0, 1, w - 2, 1);
        p.setPen(RecessLight);
        p.drawLine(w - 1, 1, w - 1, h - 1);
    }
}

// A rectangular panel LED set into a dark bezel.
void drawRectLed(QPainter& p, QSize s, bool lit)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF bezel(0.5, 0.5, s.width() - 1.0, s.height() - 1.0);
    QLinearGradient rim(0, 0, 0, s.height());
    rim.setColorAt(0.0, QColor(0x0c, 0x0c, 0x0e));
    rim.setColorAt(1.0, QColor(0x5a, 0x5c, 0x61));
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawRoundedRect(bezel, 2.0, 2.0);

    const QRectF lamp = bezel.adjusted(2.0, 2.0, -2.0, -2.0);
    QRadialGradient glow(lamp.center() - QPointF(0, lamp.height() * 0.2), lamp.width() * 0.6);
    if (lit) {
        glow.setColorAt(0.0, QColor(0xff, 0xb4, 0xa0));
        glow.setColorAt(0.4, PanelLook::LedLit);
        glow.setColorAt(1.0, QColor(0xb0, 0x10, 0x08));
    } else {
        glow.setColorAt(0.0, QColor(0x66, 0x2a, 0x26));
        glow.setColorAt(0.6, PanelLook::LedDim);
        glow.setColorAt(1.0, QColor(0x22, 0x0b, 0x0a));
    }
    p.setBrush(glow);
    p.drawRoundedRect(lamp, 1.0, 1.0);
}

} // namespace

void drawPanelGround(QPainter& p, QPoint at, const QRect& source)
{
    PanelLook::drawBrushedPiece(p, at, source, QRect(QPoint(0, 0), PanelBackgroundSize));
}

void registerPictures()
{
    PictureFactory::registerOnce([] {
        PictureFactory::registerPicture(PictureFile::panelGround(), PanelBackgroundSize,
                                        [](QPainter& p, QSize s) {
                                            drawPanelGround(p, QPoint(0, 0), QRect(QPoint(0, 0), s));
                                        });
        PictureFactory::registerPicture(PictureFile::valueBoxLeft(), QSize(200, 18),
                                        [](QPainter& p, QSize s) { drawBoxPiece(p, s, true); });
        PictureFactory::registerPicture(PictureFile::valueBoxRight(), QSize(14, 18),
                                        [](QPainter& p, QSize s) { drawBoxPiece(p, s, false); });
        // The global panel's value box in one picture: its body, then its right end in columns
        // 236-238.
        PictureFactory::registerPicture(PictureFile::globalValueBox(), QSize(239, 18), [](QPainter& p, QSize s) {
            drawBoxPiece(p, QSize(236, s.height()), true);
            p.translate(236, 0);
            drawBoxPiece(p, QSize(3, s.height()), false);
        });
        PictureFactory::registerPicture(PictureFile::ledButtonOff(), QSize(20, 12),
                                        [](QPainter& p, QSize s) { drawRectLed(p, s, false); });
        PictureFactory::registerPicture(PictureFile::ledButtonLit(), QSize(20, 12),
                                        [](QPainter& p, QSize s) { drawRectLed(p, s, true); });
        KnobFilm::registerPictures();
    });
}

} // namespace ParamControl
