/*
 * A panel key button that draws its face from two picture pieces, composed at the widget's size
 * and pixel ratio on each paint, with the caption centred over it; the held state, the caption and
 * the first showing each set what paintButton reads.
 */
#include "controls/ui/KeyFaceButton.h"

#include "controls/PanelLook.h"
#include "controls/Pictures.h"

#include <QFontMetrics>
#include <QPainter>

KeyFaceButton::KeyFaceButton(QWidget* parent)
    : PressButton(parent)
{
}

void KeyFaceButton::firstShown()
{
    // The legend of the panel's dark keys is light, so it reads on the key face.
    textColour_ = PanelLook::KeyLegend;
    // The caption moves from 2 to 0 pixels down, so its baseline sits at 12.
    topOffset_ = 0;
    down_ = false;
    emit opened();
}

void KeyFaceButton::setCaption(const QString& caption)
{
    captionText_ = caption;
    redraw(false);
}

void KeyFaceButton::click()
{
    emit changed();
}

void KeyFaceButton::paintEvent(QPaintEvent* event)
{
    (void)event;
    QPainter g(this);
    paintButton(g);
}

void KeyFaceButton::paintButton(QPainter& g)
{
    g.setFont(PanelLook::font(QStringLiteral("Arial"), 11));
    // Centred across the width: an 80-pixel button and a 40-pixel caption put the text at x 20.
    const int x = (width() - QFontMetrics(g.font()).horizontalAdvance(captionText_)) / 2;
    if (faceStyle_ != 16 && faceStyle_ != 18)
        return;
    const bool tall = faceStyle_ == 18;
    const QPixmap& left = tall ? Pictures::tallSetupKeyLeft() : Pictures::setupKeyLeft();
    const QPixmap& right = tall ? Pictures::tallSetupKeyRight() : Pictures::setupKeyRight();
    g.drawPixmap(0, 0, PanelLook::composeKeyFace(left, right, size(), down_, devicePixelRatioF()));
    g.setPen(textColour_);
    g.drawText(QPoint(x, topOffset_ + baselineOffset_), captionText_);
}

void KeyFaceButton::setHeld(bool held)
{
    down_ = held;
    redraw(false);
}
