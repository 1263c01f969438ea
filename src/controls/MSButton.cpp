/*
 * Paints the set-up window's key button from two stored pieces with a centred caption, and passes
 * a completed press on as Changed. Clicked and setHeld override PressButton's hooks.
 */
#include "controls/MSButton.h"

#include "controls/PanelLook.h"
#include "controls/Pictures.h"

#include <QFontMetrics>
#include <QPainter>

MSButton::MSButton(QWidget* parent)
    : PressButton(parent)
{
}

void MSButton::Event_Open()
{
    // The legend of the panel's dark keys is light, so it reads on the key face.
    ForeColor = PanelLook::KeyLegend;
    // Opening puts the caption at the top and the key in the released state, whatever was set
    // before.
    topOffset = 0;
    Down = false;
    emit OpenMe();
}

void MSButton::SetCaption(const QString& caption)
{
    Caption = caption;
    reDraw(false);
}

void MSButton::Clicked()
{
    emit Changed();
}

void MSButton::paintEvent(QPaintEvent* event)
{
    (void)event;
    QPainter g(this);
    PaintMe(g);
}

void MSButton::PaintMe(QPainter& g)
{
    g.setFont(PanelLook::font(QStringLiteral("Arial"), 11));
    const int x = (width() - QFontMetrics(g.font()).horizontalAdvance(Caption)) / 2;
    if (Style != 16 && Style != 18)
        return;
    const bool tall = Style == 18;
    const QPixmap& left = tall ? _x_msButtSlvL18::msButtSlvL18() : _x_msButtSlvL::msButtSlvL();
    const QPixmap& right = tall ? _x_msButtSlvR18::msButtSlvR18() : _x_msButtSlvR::msButtSlvR();
    // The right piece is drawn 10 pixels in from the right edge. composeKeyFace darkens the whole
    // face while Down is set.
    g.drawPixmap(0, 0, PanelLook::composeKeyFace(left, right, size(), Down, devicePixelRatioF()));
    g.setPen(ForeColor);
    // The baseline lies FontSize pixels below topOffset, whatever the 11-pixel font's own height.
    g.drawText(QPoint(x, topOffset + FontSize), Caption);
}

void MSButton::setHeld(bool held)
{
    Down = held;
    reDraw(false);
}
