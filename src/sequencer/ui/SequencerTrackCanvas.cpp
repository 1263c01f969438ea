/*
 * Draws one sequencer track into an off-screen RGB32 buffer and copies that buffer to the screen
 * in paintEvent, which recomposes every step first. Each step is built in stepPicture_ from
 * SeqArtwork's slider art, scaled into its own sliderPictures_ entry, given a caption or rest
 * mark, dimmed after the reset step, and copied into the buffer at sliderLefts_. An edit outside a
 * paint repaints that one step and schedules an update. Visibility follows the track, the layout
 * and the destination entry, and mouse and wheel input goes to SeqTrack's pressAt, dragTo,
 * pointerMovedTo and turnWheel.
 */
#include "sequencer/ui/SequencerTrackCanvas.h"

#include "controls/NoteNames.h"
#include "controls/PanelLook.h"
#include "controls/ui/WheelNotches.h"
#include "model/EditSession.h"
#include "params/ParameterEntries.h"
#include "params/ParameterEntry.h"
#include "params/ui/ParamControl.h"
#include "platform/Settings.h"
#include "sequencer/SeqLayout.h"
#include "sequencer/ui/SeqArtwork.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {
constexpr int FrameBand = 5;
const QColor FrameColour(0x0f, 0x0f, 0x0f);
const QColor TickColour(192, 192, 192);
// Steps after the reset step are dimmed by this much (of 255 at full brightness).
constexpr int DimAmount = 60;

// One black step picture all steps share until they draw their own (a painter gives a step its
// own copy then).
const QImage& blackPicture()
{
    // The image is built once on the first call and then shared.
    static const QImage p = [] {
        QImage black(SeqArtwork::ColumnWidth, SeqArtwork::ColumnHeight, QImage::Format_RGB32);
        black.fill(Qt::black);
        return black;
    }();
    return p;
}
} // namespace

SequencerTrackCanvas::SequencerTrackCanvas(int index, EditSession& session, const ParameterEntries& entries, const platform::Settings& settings,
                     QWidget* parent)
    : CanvasControl(parent), SeqTrack(index, session, entries), settings_(settings)
{
    SeqArtwork::registerPictures();
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    // What opening gives: the track's pen mode "Sliders" and reset step 31, black step pictures.
    for (QImage& p : sliderPictures_)
        p = blackPicture();
    stepPicture_ = blackPicture();
    // std::max keeps the buffer from being a null image while the widget still has no size; showAt
    // rebuilds it at the real size.
    buffer_ = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    buffer_.fill(Qt::black);
}

// --- showing ---

void SequencerTrackCanvas::showAt(int top)
{
    const int n = lastStep() + 1;
    setGeometry(10, top, StepPitch * n + 10, CanvasHeight);
    // The width depends on the number of steps, so the buffer is rebuilt at every show instead of
    // being kept.
    buffer_ = QImage(width(), height(), QImage::Format_RGB32);
    buffer_.fill(Qt::black);
    setShown(true);
    QWidget::setVisible(true);
    repaintTrack(true);
}

void SequencerTrackCanvas::hideAt(int top)
{
    setShown(false);
    QWidget::setVisible(false);
    // Parked far to the left at 10 by 1, keeping `top` so that arrangeTracks can still read the
    // canvas's y and height.
    setGeometry(-2000, top, 10, 1);
}

void SequencerTrackCanvas::showOrHideAt(int top, bool show)
{
    // Track 0 ignores `show` and the destination and is always shown.
    if (trackIndex() == 0) {
        showAt(top);
        return;
    }
    if (trackIndex() >= 8 && !session().buffer().sixteenStepLayout()) {
        hideAt(top);
        return;
    }
    const ParameterEntry* destination = entries().entry(SeqLayout::destinationByte(trackIndex()));
    // A canvas shows only when it is asked to and its destination entry exists with a non-zero
    // value.
    if (show && destination && destination->shownValue() != 0)
        showAt(top);
    else
        hideAt(top);
}

// --- painting ---

void SequencerTrackCanvas::repaintTrack(bool refresh)
{
    if (!shown())
        return;
    {
        QPainter g(&buffer_);
        // The frame band covers the top, left and right edges only; the step pictures cover the
        // rest.
        g.fillRect(0, 0, width(), FrameBand, FrameColour);
        g.fillRect(0, 0, FrameBand, height(), FrameColour);
        g.fillRect(width() - FrameBand, 0, FrameBand, height(), FrameColour);
    }
    const int n = lastStep() + 1;
    for (int s = 0; s < n; ++s)
        paintStep(s);
    if (refresh)
        redraw(false);
}

void SequencerTrackCanvas::paintStep(int step)
{
    if (!shown())
        return;
    switch (drawMode()) {
    case DrawMode::Note: paintNoteStep(step); break;
    case DrawMode::Velocity: paintVelocityStep(step); break;
    case DrawMode::Slew: paintSlewStep(step); break;
    case DrawMode::Value: paintValueStep(step); break;
    }
    // A step changed outside a paint (an edit, a value from the instrument, a tie) reaches the
    // screen with the next paint.
    if (!composing_)
        update();
}

void SequencerTrackCanvas::paintNoteStep(int step)
{
    if (step < 0 || step > lastStep())
        return;
    const int v = notes()[step];
    // Notes 0-120 map onto the bar's top row. For example, note 60 gives (120 - 60) * 1.08 = 64.8,
    // which becomes 64, and note 120 gives 0. A note above 120 is out of range.
    paintStep(step, v, 120, static_cast<int>((120 - v) * 1.08), 0,
              QString::fromLatin1(NoteNames::noteName(v)));
}

void SequencerTrackCanvas::paintVelocityStep(int step)
{
    if (step < 0 || step > lastStep())
        return;
    const int v = velocities()[step];
    // For example, velocity 100 puts the bar's top at row 27, and velocity 0 at row 127.
    paintStep(step, v, 127, 127 - v, 2, QString::number(v));
}

void SequencerTrackCanvas::paintSlewStep(int step)
{
    if (step < 0 || step > lastStep())
        return;
    const int v = slews()[step];
    // The top value 127 is captioned "PtP" instead of its number.
    paintStep(step, v, 127, 127 - v, 3, v == 127 ? QStringLiteral("PtP") : QString::number(v));
}

void SequencerTrackCanvas::paintValueStep(int step)
{
    if (step < 0 || step > lastStep())
        return;
    const int v = values()[step];
    // Values 0-254 are centred on 127. For example, 127 is captioned 0 with its top at (254 - 127)
    // / 2 = 63, and 254 is captioned 127 with its top at 0.
    paintStep(step, v, 254, (254 - v) / 2, 1, QString::number(v - 127));
}

void SequencerTrackCanvas::paintStep(int step, int value, int maximum, int tops, int style, const QString& caption)
{
    // A value beyond the row's range (a loaded note above C10, a value of 255) has no bar and no
    // caption, but the step still draws its ground with its rest and reset rows, its rest mark and
    // its group mark, over all that it showed before (another draw mode's caption among it).
    const bool inRange = value <= maximum;
    const TieSpan span = tieSpan();
    // An out-of-range step keeps a top of 0, so a tie span starting on it still has a defined
    // caption row.
    stepTops_[step] = inRange ? tops : 0;
    drawSlider(step, style, inRange, span);
    if (inRange)
        drawCaption(step, caption, stepTops_[step], span);
    else if (rests()[step] != 0)
        drawRestMark(step);
    // Every step from resetStep onward is dimmed. With the opening reset step of 31, only step 31
    // is dimmed.
    if (step >= resetStep())
        sliderPictures_[step] = PanelLook::dimmed(sliderPictures_[step], DimAmount).convertToFormat(QImage::Format_RGB32);
    drawSeparator(step);
    QPainter g(&buffer_);
    g.drawImage(sliderLefts_[step], sliderTop_, sliderPictures_[step]);
}

void SequencerTrackCanvas::drawSeparator(int step)
{
    // A tick is drawn after every fourth step (steps 3, 7, ... 27), in the top frame band. Step 31
    // gets none because it is the last column.
    if (step % 4 != 3 || step > 27)
        return;
    QPainter g(&buffer_);
    const int x = StepPitch * (step + 1);
    g.fillRect(x, 0, 1, 5, TickColour);
}

void SequencerTrackCanvas::drawSlider(int step, int style, bool bar, const TieSpan& span)
{
    const float s = DisplayScale;
    sliderLefts_[step] = static_cast<int>((StepPitch * step + 5) * s);
    sliderTop_ = static_cast<int>(3 * s);
    const QImage& art = SeqArtwork::slider(style);
    if (art.isNull())
        return;
    // A step is drawn with the tied art (60 pixels further right in the source) if it or the step
    // before it holds a tie.
    const bool tied = ties()[step] > 0 || (step > 0 && ties()[step - 1] > 0);
    const int c = tied ? 60 : 0;
    const int w = SeqArtwork::ColumnWidth, h = SeqArtwork::ColumnHeight;
    {
        QPainter p(&stepPicture_);
        p.drawImage(QRect(0, 0, w, h), art, QRect(c, 0, w, h));
        // Only the span's start draws a bar, so the tied steps after it show no bar of their own.
        // A rest step never draws one.
        if (bar && rests()[step] == 0 && (c == 0 || step == span.start)) {
            const int r = stepTops_[step];
            // Styles 0, 2 and 3 fill from the top row r down to the bottom. Style 1 (values) fills
            // between r and the middle instead: r above 63 fills from row 72 down r - 63 rows, and
            // otherwise from r down to row 70. For example, a value of 254 (r = 0) fills rows
            // 0-70.
            if (style != 1)
                p.drawImage(QRect(0, r, w, h - r), art, QRect(c + 30, r, w, h - r));
            else if (r > 63)
                p.drawImage(QRect(0, 72, w, r - 63), art, QRect(c + 30, 72, w, r - 63));
            else
                p.drawImage(QRect(0, r, w, 71 - r), art, QRect(c + 30, r, w, 71 - r));
        }
    }
    QPainter d(&sliderPictures_[step]);
    // The unscaled column is scaled by DisplayScale into the step's own picture, so stepPicture_
    // can be reused for the next step.
    d.drawImage(QRectF(0, 0, w * s, h * s), stepPicture_, QRectF(0, 0, w, h));
}

void SequencerTrackCanvas::drawCaption(int step, const QString& text, int y, const TieSpan& span)
{
    const float s = DisplayScale;
    QPainter p(&sliderPictures_[step]);
    auto cell = [&](int top, bool left, bool right) {
        p.drawImage(QRectF(0, top, 29 * s, 16 * s), SeqArtwork::captionMiddle());
        if (left)
            p.drawImage(QRectF(0, top, 2 * s, 16 * s), SeqArtwork::captionLeft());
        if (right)
            p.drawImage(QRectF(27, top, 2 * s, 16 * s), SeqArtwork::captionRight());
    };
    auto caption = [&] {
        const QFont font = PanelLook::font(QStringLiteral("Arial"), static_cast<int>(10 * s));
        p.setFont(font);
        p.setPen(QColor(0xff, 0xff, 0xff));
        const int w = QFontMetrics(font).horizontalAdvance(text);
        PanelLook::drawText(p, QPointF(static_cast<int>((29 * s - w) / 2), static_cast<int>(y + 12 * s)), text);
    };
    // Steps inside a tie span share one caption cell at the start step's top row. The caption text
    // goes only on the start, the left cap on the start and the right cap on the end.
    if (span.holds(step)) {
        if (rests()[span.start] != 0) {
            // The painter is ended first because drawRestMark opens its own painter on the same
            // image, and a QImage can have only one active painter at a time.
            p.end();
            drawRestMark(step);
            return;
        }
        const int top = stepTops_[span.start];
        if (step == span.start) {
            cell(top, true, false);
            caption();
        } else if (step == span.end) {
            cell(top, false, true);
        } else {
            cell(top, false, false);
        }
        return;
    }
    if (rests()[step] != 0) {
        p.end();
        drawRestMark(step);
        return;
    }
    cell(y, true, true);
    caption();
}

void SequencerTrackCanvas::drawRestMark(int step)
{
    QPainter p(&sliderPictures_[step]);
    p.setFont(PanelLook::font(QStringLiteral("Arial"), 18));
    p.setPen(QColor(0xff, 0xff, 0xff));
    PanelLook::drawText(p, QPointF(11, 102), QStringLiteral("*"));
}

void SequencerTrackCanvas::paintEvent(QPaintEvent*)
{
    // composing_ stays set only while the buffer is recomposed, so paintStep does not schedule
    // another update from inside the paint.
    composing_ = true;
    repaintTrack(false);
    composing_ = false;
    QPainter p(this);
    p.drawImage(0, 0, buffer_);
}

// --- mouse ---

void SequencerTrackCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = pixelPosition(event->position());
    // The value pressAt returns decides whether the drags that follow edit the track.
    dragging_ = pressAt(at.x(), at.y());
}

void SequencerTrackCanvas::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = pixelPosition(event->position());
    if (event->buttons() & Qt::LeftButton) {
        if (dragging_)
            dragTo(at.x(), at.y());
    } else {
        // With no left button held, only the pointer's x position is passed on.
        pointerMovedTo(at.x());
    }
}

void SequencerTrackCanvas::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

void SequencerTrackCanvas::wheelEvent(QWheelEvent* event)
{
    // Accepting the event keeps the wheel from also reaching the editor behind the canvas.
    turnWheel(settings_, WheelNotches::take(*event, this));
    event->accept();
}
