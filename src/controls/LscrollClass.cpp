/*
 * Draws and drives the scroll bar. The geometry helpers (stepOver, CalculateTop, hasThumb) turn
 * Value and Max into thumb pixels. Painting builds a track picture and places it between the two
 * arrow pictures. The mouse handlers turn presses, drags and wheel notches back into positions
 * through Increase and SetPosition, which is where Value changes and a bound list is refitted and
 * scrolled. A press decides whether a drag follows, and dragging_ keeps that until the release.
 */
#include "controls/LscrollClass.h"

#include "controls/PanelLook.h"
#include "controls/Pictures.h"
#include "controls/ScrollPictures.h"
#include "controls/WheelNotches.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {
constexpr int Arrow = 16;
constexpr QRgb TrackFill = 0x808080;
constexpr QRgb TrackFrame = 0x616161;
} // namespace

LscrollClass::LscrollClass(QWidget* parent) : CanvasControl(parent)
{
    ScrollPictures::ensureRegistered();
    setFocusPolicy(Qt::NoFocus);
}

void LscrollClass::reDraw(bool erase) { CanvasControl::reDraw(erase); }

// Example: a bar 200 high has a 168-pixel track, and taking away the 42-pixel thumb leaves 126
// pixels, so with Max 100 each position moves the thumb 1.26 pixels. A Max of 0 or less, or a
// track no longer than the thumb, gives 0.
float LscrollClass::stepOver(int track) const
{
    if (Max <= 0)
        return 0.0f;
    const float s = float(double(track - thumbLength()) / double(Max));
    return s > 0.0f ? s : 0.0f;
}

bool LscrollClass::hasThumb() const { return stepOver(length() - 2 * Arrow) > 0.0f; }

int LscrollClass::CalculateTop() const
{
    const float s = stepOver(length() - 2 * Arrow);
    if (s <= 0.0f)
        return Arrow;
    // With the example's 1.26 pixels per position, Value 50 puts the thumb's edge at trunc(63 +
    // 16) = 79.
    return int(std::trunc(double(Value) * double(s) + Arrow));
}

void LscrollClass::SetPosition(int n)
{
    if (n == Value)
        return;
    if (n < 0)
        n = 0;
    if (n > Max)
        n = Max;
    if (n < 0) // a negative Max: the position stays at the start
        n = 0;
    if (n == Value)
        return;
    Value = n;
    reDraw(false);
    emit Changed();
    // The bound list is refitted and told its new top row only after Changed has been raised.
    if (LSB) {
        SetMax();
        LSB->setScrollPosition(Value);
    }
}

void LscrollClass::SetMax()
{
    if (!LSB) {
        reDraw(false);
        return;
    }
    Max = LSB->ListCount() - 1;
    const int rowHeight = LSB->DefaultRowHeight();
    // r is the number of whole rows the list shows, and a row height of 0 or less counts none.
    // Example: 30 rows in a 200-pixel list with 20-pixel rows give r 10 and Max 29, so the bar is
    // shown, and then Max becomes 21.
    const int r = rowHeight > 0 ? int(double(LSB->listHeight()) / double(rowHeight)) : 0;
    setVisible(Max >= r);
    Max = Max - r + 2;
    resize(width(), LSB->listHeight());
    reDraw(false);
}

void LscrollClass::Increase(int step)
{
    const int n = Value + step;
    if (n < 0)
        SetPosition(0);
    else if (n > Max)
        SetPosition(Max);
    else
        SetPosition(n);
}

QImage LscrollClass::Scroll_Ver() const
{
    // verticalTrack turns a negative track into 10 pixels, so only a track of exactly zero leaves
    // nothing to draw.
    const int t = verticalTrack(height() - 2 * Arrow);
    if (t <= 0)
        return QImage();
    QImage track = ScrollPictures::newPicture(Arrow, t);
    QPainter g(&track);
    g.fillRect(QRect(0, 0, Arrow, t), QColor(TrackFill));
    const float s = stepOver(height() - 2 * Arrow);
    if (s > 0.0f) {
        const int o = int(double(Value) * double(s));
        g.drawPixmap(0, o, _x_Thumb_Ver::Thumb_Ver());
    }
    return track;
}

QImage LscrollClass::Scroll_Hor() const
{
    const int t = std::max(1, width() - 2 * Arrow);
    QImage track = ScrollPictures::newPicture(t, Arrow);
    QPainter g(&track);
    g.fillRect(QRect(0, 0, t, Arrow), QColor(TrackFill));
    PanelLook::pixelFrame(g, 0, 0, t, Arrow, QColor(TrackFrame));
    const float s = stepOver(t);
    const int o = s > 0.0f ? int(double(Value) * double(s)) : 0;
    if (s > 0.0f)
        g.drawImage(o, 0, horizontalThumb());
    const QString caption = GetCaption ? GetCaption() : QString();
    if (!caption.isEmpty()) {
        g.setFont(PanelLook::font(QStringLiteral("Arial"), 11));
        g.setPen(QColor(0xFFFFFF));
        const int w = g.fontMetrics().horizontalAdvance(caption);
        // The caption is centred on the thumb's offset within the track, with its baseline 12
        // pixels down.
        PanelLook::drawText(g, QPointF(o + (thumbLength() - w) / 2, 12), caption);
    }
    return track;
}

QImage LscrollClass::horizontalThumb() const { return _x_Thumb_Hor::Thumb_Hor().toImage(); }

void LscrollClass::paintHorizontalEnds(QPainter& g)
{
    g.drawPixmap(0, 0, _x_Left_Hor::Left_Hor());
    g.drawPixmap(width() - Arrow, 0, _x_right_Hor::right_Hor());
}

void LscrollClass::Paint_Me(QPainter& g)
{
    if (vertical()) {
        const QImage track = Scroll_Ver();
        if (!track.isNull())
            g.drawImage(0, Arrow, track);
    } else {
        g.drawImage(Arrow, 0, Scroll_Hor());
    }
}

void LscrollClass::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    if (vertical()) {
        g.drawPixmap(0, 0, _x_Top_Ver::Top_Ver());
        g.drawPixmap(0, height() - Arrow, _x_Bottom_Ver::Bottom_Ver());
    } else {
        paintHorizontalEnds(g);
    }
    Paint_Me(g);
}

bool LscrollClass::Mouse_Down(int x, int y)
{
    // Max is refitted first, so the regions below match the list as it is now.
    if (LSB)
        SetMax();
    const int top = CalculateTop();
    const int T = thumbLength();
    const bool thumb = hasThumb();
    if (vertical()) {
        // Each arrow region is as long as the bar is thick. Only a press on the thumb itself
        // returns true. Without a thumb, any press past the leading edge steps forward.
        if (y < width())
            Increase(-LargeChange);
        else if (y > height() - width())
            Increase(LargeChange);
        else if (y < top)
            Increase(-LargeChange);
        else if (y > top + T || !thumb)
            Increase(LargeChange);
        else
            return true;
    } else {
        // The arrows of a horizontal bar step one position, while those of a vertical bar step a
        // page.
        if (x < height())
            Increase(-1);
        else if (x > width() - height())
            Increase(1);
        else if (x < top)
            Increase(-LargeChange);
        else if (x > top + T || !thumb)
            Increase(LargeChange);
        else
            return true;
    }
    return false;
}

void LscrollClass::Mouse_Drag(int x, int y)
{
    const float s = stepOver(length() - 2 * Arrow);
    if (s <= 0.0f) {
        SetPosition(0);
        return;
    }
    const int c = vertical() ? y : x;
    // The thumb's centre follows the pointer. With 1.26 pixels per position, a pointer at 100
    // gives (100 - 21 - 16) / 1.26, which is position 50. SetPosition limits the result.
    const float p = float(c - thumbLength() / 2 - Arrow);
    SetPosition(int(p / s));
}

bool LscrollClass::Mouse_Wheel(int deltaX, int notches)
{
    (void)deltaX;
    // A notch up (positive) moves toward 0.
    Increase(-notches);
    return false;
}

void LscrollClass::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint at = pixelPosition(event->position());
    dragging_ = Mouse_Down(at.x(), at.y());
}

void LscrollClass::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_)
        return;
    const QPoint at = pixelPosition(event->position());
    Mouse_Drag(at.x(), at.y());
}

void LscrollClass::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

void LscrollClass::wheelEvent(QWheelEvent* event)
{
    // Mouse_Wheel returns false, so the event is always ignored and passed on to the host.
    if (!Mouse_Wheel(0, WheelNotches::take(*event, this)))
        event->ignore();
}
