/*
 * Turns presses, drags and wheel turns into new values, each of which passes through setPosition:
 * it clamps, repaints, raises changed and moves a bound list. Painting draws the ends and then a
 * track picture built off-screen, with the thumb placed value times stepOver pixels in; the
 * virtual members let the page bar change thumb length, vertical track, horizontal thumb and ends.
 */
#include "controls/ui/PictureScrollBar.h"

#include "controls/PanelLook.h"
#include "controls/Pictures.h"
#include "controls/ScrollPictures.h"
#include "controls/ui/WheelNotches.h"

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

PictureScrollBar::PictureScrollBar(QWidget* parent) : CanvasControl(parent)
{
    ScrollPictures::ensureRegistered();
    setFocusPolicy(Qt::NoFocus);
}

void PictureScrollBar::redraw(bool erase) { CanvasControl::redraw(erase); }

// A 200-pixel bar leaves a 168-pixel track; less the 42-pixel thumb, over maximum 63, that gives 2
// pixels per position. A track no longer than the thumb gives 0.
float PictureScrollBar::stepOver(int track) const
{
    if (maximum_ <= 0)
        return 0.0f;
    const float s = float(double(track - thumbLength()) / double(maximum_));
    return s > 0.0f ? s : 0.0f;
}

bool PictureScrollBar::hasThumb() const { return stepOver(length() - 2 * Arrow) > 0.0f; }

int PictureScrollBar::thumbTop() const
{
    const float s = stepOver(length() - 2 * Arrow);
    if (s <= 0.0f)
        return Arrow;
    // Truncated, then moved past the first arrow so it is in bar coordinates: value 10 at 2 pixels
    // per position gives 36.
    return int(std::trunc(double(value_) * double(s) + Arrow));
}

void PictureScrollBar::setPosition(int n)
{
    if (n == value_)
        return;
    if (n < 0)
        n = 0;
    if (n > maximum_)
        n = maximum_;
    if (n < 0) // a negative Max: the position stays at the start
        n = 0;
    if (n == value_)
        return;
    value_ = n;
    redraw(false);
    emit changed();
    // Maximum is taken again from the list's rows before the list scrolls to the new value.
    if (boundList_) {
        fitToList();
        boundList_->setScrollPosition(value_);
    }
}

void PictureScrollBar::fitToList()
{
    if (!boundList_) {
        redraw(false);
        return;
    }
    maximum_ = boundList_->listRowCount() - 1;
    const int rowHeight = boundList_->defaultListRowHeight();
    // Example: 30 rows, a 160-pixel list and 16-pixel rows give 10 rows in view; 29 >= 10 shows
    // the bar and maximum becomes 29 - 10 + 2 = 21. A row height of 0 counts no rows in view.
    const int r = rowHeight > 0 ? int(double(boundList_->listHeight()) / double(rowHeight)) : 0;
    setVisible(maximum_ >= r);
    maximum_ = maximum_ - r + 2;
    resize(width(), boundList_->listHeight());
    redraw(false);
}

void PictureScrollBar::stepBy(int step)
{
    const int n = value_ + step;
    if (n < 0)
        setPosition(0);
    else if (n > maximum_)
        setPosition(maximum_);
    else
        setPosition(n);
}

QImage PictureScrollBar::verticalPicture() const
{
    // A bar shorter than its two arrows gives a negative track, which the base turns into 10; a
    // track of 0 gives a null picture that paintBar skips.
    const int t = verticalTrack(height() - 2 * Arrow);
    if (t <= 0)
        return QImage();
    QImage track = ScrollPictures::newPicture(Arrow, t);
    QPainter g(&track);
    g.fillRect(QRect(0, 0, Arrow, t), QColor(TrackFill));
    const float s = stepOver(height() - 2 * Arrow);
    if (s > 0.0f) {
        // Relative to the track picture, which paintBar draws after the first arrow, so no arrow
        // length is added here.
        const int o = int(double(value_) * double(s));
        g.drawPixmap(0, o, Pictures::scrollThumbVertical());
    }
    return track;
}

QImage PictureScrollBar::horizontalPicture() const
{
    const int t = std::max(1, width() - 2 * Arrow);
    QImage track = ScrollPictures::newPicture(t, Arrow);
    QPainter g(&track);
    g.fillRect(QRect(0, 0, t, Arrow), QColor(TrackFill));
    PanelLook::pixelFrame(g, 0, 0, t, Arrow, QColor(TrackFrame));
    const float s = stepOver(t);
    const int o = s > 0.0f ? int(double(value_) * double(s)) : 0;
    if (s > 0.0f)
        g.drawImage(o, 0, horizontalThumb());
    const QString caption = thumbCaption();
    if (!caption.isEmpty()) {
        g.setFont(PanelLook::font(QStringLiteral("Arial"), 11));
        g.setPen(QColor(0xFFFFFF));
        const int w = g.fontMetrics().horizontalAdvance(caption);
        PanelLook::drawText(g, QPointF(o + (thumbLength() - w) / 2, 12), caption);
    }
    return track;
}

QImage PictureScrollBar::horizontalThumb() const { return Pictures::scrollThumbHorizontal().toImage(); }

void PictureScrollBar::paintHorizontalEnds(QPainter& g)
{
    g.drawPixmap(0, 0, Pictures::scrollArrowLeft());
    g.drawPixmap(width() - Arrow, 0, Pictures::scrollArrowRight());
}

void PictureScrollBar::paintBar(QPainter& g)
{
    if (vertical()) {
        const QImage track = verticalPicture();
        if (!track.isNull())
            g.drawImage(0, Arrow, track);
    } else {
        g.drawImage(Arrow, 0, horizontalPicture());
    }
}

void PictureScrollBar::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    if (vertical()) {
        g.drawPixmap(0, 0, Pictures::scrollArrowUp());
        g.drawPixmap(0, height() - Arrow, Pictures::scrollArrowDown());
    } else {
        paintHorizontalEnds(g);
    }
    paintBar(g);
}

bool PictureScrollBar::pressAt(int x, int y)
{
    if (boundList_)
        fitToList();
    const int top = thumbTop();
    const int T = thumbLength();
    const bool thumb = hasThumb();
    // The end squares are measured by the bar's thickness (width here, height when horizontal),
    // not the 16-pixel constant. Without a thumb, any press from the track's start on steps
    // forward and no drag starts; with one, a press from top to top + T inclusive drags.
    if (vertical()) {
        if (y < width())
            stepBy(-largeStep_);
        else if (y > height() - width())
            stepBy(largeStep_);
        else if (y < top)
            stepBy(-largeStep_);
        else if (y > top + T || !thumb)
            stepBy(largeStep_);
        else
            return true;
    } else {
        if (x < height())
            stepBy(-1);
        else if (x > width() - height())
            stepBy(1);
        else if (x < top)
            stepBy(-largeStep_);
        else if (x > top + T || !thumb)
            stepBy(largeStep_);
        else
            return true;
    }
    return false;
}

void PictureScrollBar::dragTo(int x, int y)
{
    const float s = stepOver(length() - 2 * Arrow);
    if (s <= 0.0f) {
        setPosition(0);
        return;
    }
    const int c = vertical() ? y : x;
    // The pointer is the thumb's centre: with 2 pixels per position and x of 100, (100 - 21 - 16)
    // / 2 = 31.5 truncates to 31; setPosition clamps the rest.
    const float p = float(c - thumbLength() / 2 - Arrow);
    setPosition(int(p / s));
}

bool PictureScrollBar::wheel(int deltaX, int notches)
{
    (void)deltaX;
    stepBy(-notches);
    return false;
}

void PictureScrollBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint at = pixelPosition(event->position());
    dragging_ = pressAt(at.x(), at.y());
}

void PictureScrollBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_)
        return;
    const QPoint at = pixelPosition(event->position());
    dragTo(at.x(), at.y());
}

void PictureScrollBar::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

void PictureScrollBar::wheelEvent(QWheelEvent* event)
{
    // The bar steps first; the ignored wheel event then goes on to the parent as well.
    if (!wheel(0, WheelNotches::take(*event, this)))
        event->ignore();
}
