/*
 * Draws a vertical wheel from two registered pictures into an off-screen buffer and turns
 * left-button drags into a value between minimum and maximum, with the top as maximum. setRange
 * works out valueRange_, the values per pixel of thumb travel. The drag uses it to turn a pixel
 * into a value, and paintBuffer uses it to turn the value back into a thumb position. setValue
 * stores a value and repaints only when the drawn value changes.
 */
#include "midisetup/ui/PianoWheel.h"

#include "controls/PictureFactory.h"
#include "controls/Pictures.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace {

// With the 10-pixel thumb on the 18-pixel track, this leaves 4 pixels on each side.
constexpr int ThumbLeft = 4;
constexpr int ThumbGrip = 10; // the point of the thumb the pointer holds, below its top

} // namespace

void PianoWheel::registerPictures()
{
    // The constructor calls this for every wheel; registerOnce keeps the two pictures from being
    // registered again.
    PictureFactory::registerOnce([] {
        PictureFactory::registerPicture(PictureFile::wheelTrack(), QSize(18, 90), [](QPainter& p, QSize s) {
            p.fillRect(0, 0, s.width(), s.height(), QColor(0x1A, 0x1C, 0x22));
            p.fillRect(s.width() / 2 - 2, 6, 4, s.height() - 12, QColor(0x0B, 0x0C, 0x10));
            p.fillRect(0, 0, s.width(), 1, QColor(0x50, 0x52, 0x5A));
            p.fillRect(0, 0, 1, s.height(), QColor(0x50, 0x52, 0x5A));
        });
        PictureFactory::registerPicture(PictureFile::wheelThumb(), QSize(10, 20), [](QPainter& p, QSize s) {
            QLinearGradient face(0, 0, 0, s.height());
            face.setColorAt(0, QColor(0x8C, 0xB4, 0xF0));
            face.setColorAt(1, QColor(0x2E, 0x5C, 0xB0));
            p.fillRect(0, 0, s.width(), s.height(), face);
            p.fillRect(0, s.height() / 2, s.width(), 1, QColor(0xE8, 0xF0, 0xFF));
        });
    });
}

PianoWheel::PianoWheel(QWidget* parent)
    : CanvasControl(parent)
{
    registerPictures();
    setFocusPolicy(Qt::NoFocus);
}

void PianoWheel::firstShown()
{
    // -99 matches no value of 0 or more, so the next such setValue redraws.
    shownValue_ = -99;
    value_ = minimum_;
    buffer_ = QImage(size() * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    buffer_.setDevicePixelRatio(devicePixelRatioF());
    const QSizeF track = Pictures::wheelTrack().deviceIndependentSize();
    if (!track.isEmpty())
        resize(track.toSize());
    setRange(minimum_, maximum_);
}

void PianoWheel::setRange(int min, int max)
{
    minimum_ = min;
    maximum_ = max;
    // A track no taller than its thumb (or a missing picture) leaves no travel: the wheel then
    // counts one pixel of travel rather than dividing by nothing.
    const int travel = height() - int(Pictures::wheelThumb().deviceIndependentSize().height());
    // Example: a range of 0-127 on a 90-pixel track with a 20-pixel thumb has 70 pixels of travel,
    // which gives 127/70 ≈ 1.81 values per pixel.
    valueRange_ = float(double(maximum_ - minimum_) / double(std::max(1, travel)));
    // Setting the range of a pitch wheel puts it back at 64, whatever its minimum and maximum.
    if (kind_ == PitchWheel)
        setValue(64);
}

void PianoWheel::setValue(int v)
{
    value_ = v;
    // A negative value is stored but not drawn, and an unchanged value skips the repaint.
    if (v >= 0 && v != shownValue_) {
        shownValue_ = v;
        redraw(false);
    }
}

void PianoWheel::paintBuffer()
{
    if (buffer_.isNull())
        return;
    buffer_.fill(Qt::transparent);
    QPainter p(&buffer_);
    p.drawPixmap(0, 0, Pictures::wheelTrack());
    const qreal range = valueRange_ > 0 ? valueRange_ : 1.0;
    // This inverts the drag's mapping: at 1.81 values per pixel, value 64 of 0-127 puts the
    // thumb's top at (127-64)/1.81 ≈ 34.7 pixels.
    p.drawPixmap(QPointF(ThumbLeft, (maximum_ - value_) / range), Pictures::wheelThumb());
}

void PianoWheel::paintEvent(QPaintEvent* event)
{
    (void)event;
    paintBuffer();
    QPainter g(this);
    g.drawImage(0, 0, buffer_);
}

void PianoWheel::mousePressEvent(QMouseEvent* event)
{
    // Only other buttons are passed on; a left press stays accepted, so the drag's moves come to
    // this wheel.
    if (event->button() != Qt::LeftButton)
        event->ignore();
}

void PianoWheel::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // The pointer holds the thumb ThumbGrip pixels below its top, so pointer y 45 gives t 35; any
    // point above the grip counts as 0.
    const int t = std::max(0, pixelPosition(event->position()).y() - ThumbGrip);
    // Continuing the example: floor(35 × 1.81) = 63, so v = 127 + 0 − 63 = 64; results beyond
    // either end are clamped below.
    int v = maximum_ + minimum_ - int(std::floor(double(t) * double(valueRange_)));
    if (v > maximum_)
        v = maximum_;
    if (v < minimum_)
        v = minimum_;
    // Only a change of value raises valueChanged, so moves that stay within one value send
    // nothing.
    if (v != shownValue_) {
        setValue(v);
        emit valueChanged();
    }
}

void PianoWheel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = pixelPosition(event->position());
    // The release is reported with its point even when no drag changed the value.
    emit released(at.x(), at.y());
}

// Ignored keys and wheel turns go on to the parent and leave the value unchanged.
void PianoWheel::keyPressEvent(QKeyEvent* event) { event->ignore(); }

void PianoWheel::wheelEvent(QWheelEvent* event) { event->ignore(); }
