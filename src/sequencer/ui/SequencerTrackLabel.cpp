/*
 * Draws one track's label strip into an off-screen picture and turns its mouse input into calls of
 * the editor's handlers. Mouse events become pixel positions, which pressAt, releaseAt and
 * turnWheel test against the six columns. The destination column goes to the destination handlers,
 * and the button columns go to raiseMode, lightTie or endTie. The lit state (litMode_, tieLit_)
 * and buttonsActive_ decide how drawButton paints, and each paint event recomposes the whole
 * picture through paintLabel before copying it to the screen. The picture exists only after
 * showAt, so drawing calls made before the first show do nothing.
 */
#include "sequencer/ui/SequencerTrackLabel.h"

#include "controls/PanelLook.h"
#include "controls/ui/WheelNotches.h"
#include "model/EditSession.h"
#include "params/ParameterEntries.h"
#include "params/ParameterEntry.h"
#include "params/ui/ParamControl.h"
#include "params/ui/QtValueMenuPresenter.h"
#include "sequencer/SeqLayout.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <array>

namespace {
const QColor Ground(0x0f, 0x0f, 0x0f);
const QColor Legend(0xc0, 0xc0, 0xc0);
const QColor LitFill(0x3f, 0x3f, 0x3f);
const QColor ButtonFrame(0x86, 0x86, 0x86);
// Column indexes into ColumnLefts and ColumnWidths; button n sits in column n + 2, so the tie
// button (n = 3) is column 5.
constexpr int DestinationColumn = 1;
constexpr int TieColumn = 5;
// The columns: title, destination, then four buttons 74 pixels apart.
constexpr std::array<int, 6> ColumnLefts{4, 90, 166, 240, 314, 388};
// The destination cell is 76 + 40 = 116 pixels wide, spanning x 90 to 205, so it reaches over the
// first button column (166 to 225).
constexpr std::array<int, 6> ColumnWidths{ColumnLefts[1] - ColumnLefts[0], ColumnLefts[2] - ColumnLefts[1] + 40,
                                          60, 60, 60, 60};
} // namespace

SequencerTrackLabel::SequencerTrackLabel(int index, const EditSession& session, const ParameterEntries& entries, QWidget* parent)
    : CanvasControl(parent), trackIndex_(index), session_(session), entries_(entries)
{
    setFocusPolicy(Qt::NoFocus);
    // Moves must arrive with no mouse button held, because turnWheel decides by the last pointer
    // position.
    setMouseTracking(true);
    resize(DesignWidth, 20);
    // The note track's buttons are active from the start; a value track's wait for showDestination
    // to find a destination other than 0.
    if (trackIndex_ == 0)
        buttonsActive_ = true;
}

// --- mouse ---

bool SequencerTrackLabel::hits(int column, int x)
{
    // Half-open span: column 2 takes x from 166 up to 225, and x = 226 belongs to no button.
    const auto c = static_cast<std::size_t>(column);
    return x >= ColumnLefts[c] && x < ColumnLefts[c] + ColumnWidths[c];
}

void SequencerTrackLabel::raiseMode(SeqTrack::DrawMode mode)
{
    if (handlers_.modeChosen)
        handlers_.modeChosen(*this, mode);
    lightMode(mode);
}

bool SequencerTrackLabel::pressAt(int x, int y)
{
    // Every column that x falls in is handled in order, so one press can do two things: on the
    // note track x = 170 hits the destination column, which ends tie mode, and then column 2,
    // which raises Note. On a value track the destination column returns first.
    for (int c = 0; c <= 5; ++c) {
        if (!hits(c, x))
            continue;
        if (c == DestinationColumn && trackIndex_ > 0)
            return handlers_.destinationPress ? handlers_.destinationPress(*this, x, y) : false;
        if (c == TieColumn && buttonsActive_) {
            if (handlers_.tieSwitched)
                handlers_.tieSwitched(*this, true);
            lightTie();
            return true;
        }
        using Mode = SeqTrack::DrawMode;
        if (trackIndex_ == 0) {
            // Note, Velocity, Slew; a press on the title or beside the buttons only ends tie mode.
            if (c >= 2 && c <= 4)
                raiseMode(c == 2 ? Mode::Note : c == 3 ? Mode::Velocity : Mode::Slew);
            else
                endTie();
        } else if (buttonsActive_ && c == 3) {
            raiseMode(Mode::Value);
        } else if (buttonsActive_ && c == 4) {
            raiseMode(Mode::Slew);
        }
    }
    // Mode presses and misses are not taken, so the release that follows them is ignored.
    return false;
}

void SequencerTrackLabel::releaseAt(int x, int y)
{
    if (trackIndex_ > 0 && hits(DestinationColumn, x) && handlers_.destinationRelease)
        handlers_.destinationRelease(*this, x, y);
}

bool SequencerTrackLabel::turnWheel(int notches)
{
    // Anywhere off the destination field the wheel is swallowed (true); over it without a handler
    // the event is ignored, so Qt passes it on to the parent widget.
    if (trackIndex_ > 0 && hits(DestinationColumn, pointerX_))
        return handlers_.destinationWheel ? handlers_.destinationWheel(*this, notches) : false;
    return true;
}

void SequencerTrackLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = pixelPosition(event->position());
    // Remembers whether the coming release belongs to a taken press.
    pressed_ = pressAt(at.x(), at.y());
}

void SequencerTrackLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressed_ || event->button() != Qt::LeftButton)
        return;
    pressed_ = false;
    const QPoint at = pixelPosition(event->position());
    // The scope is held across releaseAt, so the destinationRelease handler runs inside it with
    // the release's screen position.
    const ParamControl::PopupPositionScope here(event->globalPosition().toPoint());
    releaseAt(at.x(), at.y());
}

void SequencerTrackLabel::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = pixelPosition(event->position());
    pointerMovedTo(at.x(), at.y());
}

void SequencerTrackLabel::wheelEvent(QWheelEvent* event)
{
    if (turnWheel(WheelNotches::take(*event, this)))
        event->accept();
    else
        event->ignore();
}

// --- state shown ---

void SequencerTrackLabel::lightMode(SeqTrack::DrawMode mode)
{
    using Mode = SeqTrack::DrawMode;
    // Note and Value both map to 0; on a value track buttonLit shows 0 on button 1, "Value".
    litMode_ = mode == Mode::Velocity ? 1 : mode == Mode::Slew ? 2 : 0;
    endTie();
}

void SequencerTrackLabel::endTie()
{
    tieLit_ = false;
    // Raised on every call, even when tie mode was already off.
    if (handlers_.tieSwitched)
        handlers_.tieSwitched(*this, false);
    drawButtons();
    redraw(false);
}

void SequencerTrackLabel::lightTie()
{
    tieLit_ = true;
    drawButtons();
    redraw(false);
}

void SequencerTrackLabel::showDestination()
{
    ParameterEntry* entry = entries_.entry(SeqLayout::destinationByte(trackIndex_));
    if (!entry)
        return;
    if (!picture_.isNull()) {
        QPainter g(&picture_);
        ParamControl::drawEntryAt(g, *entry, ColumnLefts[DestinationColumn], 0);
    }
    // A destination shown as 0 leaves a value track's buttons inactive: not drawn and not
    // answering presses.
    buttonsActive_ = entry->shownValue() != 0;
    redraw(false);
}

bool SequencerTrackLabel::buttonLit(int n) const
{
    if (tieLit_)
        return n == 3;
    // On a value track Value mode is litMode_ 0 but its button is n = 1, which needs this extra
    // case.
    return n == litMode_ || (trackIndex_ > 0 && litMode_ == 0 && n == 1);
}

void SequencerTrackLabel::drawButtons()
{
    // A value track's button 0 has no caption and is never drawn.
    for (int n = trackIndex_ == 0 ? 0 : 1; n <= 3; ++n)
        drawButton(n, false);
}

void SequencerTrackLabel::drawButton(int n, bool refresh)
{
    if (picture_.isNull() || n < 0 || n > 3)
        return;
    static const char* const noteCaptions[] = {"Note", "Velocity", "Slew", "Tie"};
    static const char* const valueCaptions[] = {"", "Value", "Slew", "Tie"};
    const QString caption = QString::fromLatin1(trackIndex_ == 0 ? noteCaptions[n] : valueCaptions[n]);
    const bool lit = buttonLit(n);
    const int left = ColumnLefts[static_cast<size_t>(n + 2)];
    const int width = ColumnWidths[static_cast<size_t>(n + 2)];
    QPainter g(&picture_);
    // Filled and framed on whole pixels: the frame is one crisp line along the button's edge.
    PanelLook::fillPixelRoundedRect(g, left, 1, width, 14, 5, lit ? LitFill : QColor(Qt::black));
    PanelLook::pixelRoundedFrame(g, left, 1, width, 14, 5, ButtonFrame);
    const QFont font = PanelLook::font(QStringLiteral("Arial"), 10);
    g.setFont(font);
    g.setPen(lit ? QColor(0xff, 0xff, 0xff) : Legend);
    // Centres the caption over 60 pixels, the buttons' width: a 30-pixel caption starts 15 pixels
    // in.
    PanelLook::drawText(g, QPointF(left + (60 - QFontMetrics(font).horizontalAdvance(caption)) / 2, 11), caption);
    if (refresh)
        redraw(false);
}

void SequencerTrackLabel::paintLabel()
{
    if (!shown_ || picture_.isNull())
        return;
    {
        QPainter g(&picture_);
        // Wipes the whole picture, so the buttons and the destination must be drawn again after it
        // on every pass.
        g.fillRect(0, 0, width(), height(), Ground);
        g.setFont(PanelLook::font(QStringLiteral("Arial"), 12, true));
        g.setPen(Legend);
        PanelLook::drawText(g, QPointF(4, 12), QStringLiteral("Track %1").arg(trackIndex_ + 1));
    }
    if (buttonsActive_)
        drawButtons();
    if (trackIndex_ > 0)
        if (ParameterEntry* entry = entries_.entry(SeqLayout::destinationByte(trackIndex_))) {
            QPainter g(&picture_);
            ParamControl::drawEntryAt(g, *entry, ColumnLefts[DestinationColumn], 0);
        }
}

void SequencerTrackLabel::paintEvent(QPaintEvent*)
{
    // Each paint recomposes the picture from the current state rather than relying on earlier
    // drawing.
    paintLabel();
    QPainter p(this);
    if (!picture_.isNull())
        p.drawImage(0, 0, picture_);
}

// --- showing ---

void SequencerTrackLabel::showAt(int top)
{
    setGeometry(10, top, width(), ShownHeight);
    shown_ = true;
    QWidget::setVisible(true);
    // A new picture is made on every show, discarding whatever was drawn before.
    picture_ = QImage(width(), ShownHeight, QImage::Format_RGB32);
    picture_.fill(Ground);
}

void SequencerTrackLabel::hideAt(int top)
{
    shown_ = false;
    QWidget::setVisible(false);
    // Parked far to the left of its container at the same top, out of sight.
    setGeometry(-2000, top, width(), ShownHeight);
}

void SequencerTrackLabel::showOrHideAt(int top, bool show)
{
    // Tracks from index 8 up need the sixteen-step layout; without it, index 9 is hidden even when
    // show is true.
    if (show && !(trackIndex_ >= 8 && !session_.buffer().sixteenStepLayout()))
        showAt(top);
    else
        hideAt(top);
}
