#include "controls/ui/CaptionedLedSwitch.h"

#include "controls/PanelLook.h"
#include "controls/Pictures.h"

#include <QPainter>

CaptionedLedSwitch::CaptionedLedSwitch(QWidget* parent)
    : LedSwitch(parent)
{
}

void CaptionedLedSwitch::firstShown()
{
    emit opened(); // the size stays as placed
}

void CaptionedLedSwitch::paintEvent(QPaintEvent* event)
{
    (void)event;
    QPainter g(this);
    paintSwitch(g);
}

void CaptionedLedSwitch::paintSwitch(QPainter& g)
{
    g.fillRect(rect(), QColor(0x28, 0x28, 0x28));
    const QPixmap& lamp = isOn() ? Pictures::checkBoxLedLit() : Pictures::checkBoxLedOff();
    if (captionText_.isEmpty()) {
        g.drawPixmap(0, 0, lamp);
        return;
    }
    // A 12-pixel lamp centred in the height (truncated toward zero); the caption's baseline
    // lies the caption size below the lamp's top.
    const int y0 = (height() - 12) / 2;
    g.drawPixmap(0, y0, lamp);
    g.setPen(QColor(0xFF, 0xFF, 0xFF));
    g.setFont(PanelLook::font(QStringLiteral("Arial"), captionSize_));
    g.drawText(QPoint(24, y0 + captionSize_), captionText_);
}
