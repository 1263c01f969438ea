#include "controls/LedCheckClassLb.h"

#include "controls/PanelLook.h"
#include "controls/Pictures.h"

#include <QPainter>

LedCheckClassLb::LedCheckClassLb(QWidget* parent)
    : LedCheckClass(parent)
{
}

void LedCheckClassLb::Event_Open()
{
    emit OpenMe(); // the size stays as placed
}

void LedCheckClassLb::paintEvent(QPaintEvent* event)
{
    (void)event;
    QPainter g(this);
    PaintMe(g);
}

void LedCheckClassLb::PaintMe(QPainter& g)
{
    g.fillRect(rect(), QColor(0x28, 0x28, 0x28));
    const QPixmap& lamp = Value ? _x_LED_Ch1::LED_Ch1() : _x_LED_Ch0::LED_Ch0();
    if (Caption.isEmpty()) {
        g.drawPixmap(0, 0, lamp);
        return;
    }
    // A 12-pixel lamp centred in the height (truncated toward zero); the caption's baseline
    // lies tSize below the lamp's top.
    const int y0 = (height() - 12) / 2;
    g.drawPixmap(0, y0, lamp);
    g.setPen(fcolor);
    g.setFont(PanelLook::font(QStringLiteral("Arial"), static_cast<int>(tSize)));
    g.drawText(QPoint(24, y0 + static_cast<int>(tSize)), Caption);
}
