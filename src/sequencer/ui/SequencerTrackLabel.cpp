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
#include <QPainterPath>
#include <QWheelEvent>

namespace {
const QColor Ground(0x0f, 0x0f, 0x0f);
const QColor Legend(0xc0, 0xc0, 0xc0);
const QColor LitFill(0x3f, 0x3f, 0x3f);
const QColor ButtonFrame(0x86, 0x86, 0x86);
constexpr int DestinationColumn = 1;
constexpr int TieColumn = 5;
} // namespace

SequencerTrackLabel::SequencerTrackLabel(int index, const EditSession& session, const ParameterEntries& entries, QWidget* parent)
    : CanvasControl(parent), trackIndex(index), session_(session), entries_(entries)
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    resize(DesignWidth, 20);
    // The columns: title, destination, then four buttons 74 pixels apart.
    columnLefts = {4, 90, 166, 240, 314, 388};
    columnWidths = {columnLefts[1] - columnLefts[0], columnLefts[2] - columnLefts[1] + 40, 60, 60, 60, 60};
    if (trackIndex == 0)
        buttonsActive = true;
}

// --- mouse ---

void SequencerTrackLabel::raiseMode(int mode)
{
    if (onModeChosen)
        onModeChosen(*this, mode);
    lightMode(mode);
}

bool SequencerTrackLabel::pressAt(int x, int y)
{
    for (int c = 0; c <= 5; ++c) {
        if (!hits(c, x))
            continue;
        if (c == DestinationColumn && trackIndex > 0)
            return onDestinationPress ? onDestinationPress(*this, x, y) : false;
        if (c == TieColumn && buttonsActive) {
            if (onTieSwitched)
                onTieSwitched(*this, true);
            lightTie();
            return true;
        }
        if (trackIndex == 0)
            raiseMode(c - 2);
        else if (buttonsActive && c == 3)
            raiseMode(3);
        else if (buttonsActive && c == 4)
            raiseMode(2);
    }
    return false;
}

void SequencerTrackLabel::releaseAt(int x, int y)
{
    if (trackIndex > 0 && hits(DestinationColumn, x) && onDestinationRelease)
        onDestinationRelease(*this, x, y);
}

bool SequencerTrackLabel::turnWheel(int, int, int deltaX, int deltaY)
{
    if (trackIndex > 0 && hits(DestinationColumn, pointerX))
        return onDestinationWheel ? onDestinationWheel(*this, pointerX, pointerY, deltaX, deltaY) : false;
    return true;
}

void SequencerTrackLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = pixelPosition(event->position());
    pressed_ = pressAt(at.x(), at.y());
}

void SequencerTrackLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressed_ || event->button() != Qt::LeftButton)
        return;
    pressed_ = false;
    const QPoint at = pixelPosition(event->position());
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
    const QPoint at = pixelPosition(event->position());
    if (turnWheel(at.x(), at.y(), 0, WheelNotches::take(*event, this)))
        event->accept();
    else
        event->ignore();
}

// --- state shown ---

void SequencerTrackLabel::lightMode(int mode)
{
    tieLit = false;
    if (onTieSwitched)
        onTieSwitched(*this, false);
    if (mode == 0 || mode == 3)
        litMode = 0;
    else if (mode == 1 || mode == 2)
        litMode = mode;
    drawButtons();
    redraw(false);
}

void SequencerTrackLabel::lightTie()
{
    tieLit = true;
    drawButtons();
    redraw(false);
}

void SequencerTrackLabel::showDestination()
{
    ParameterEntry* entry = entries_.entry(SeqLayout::destinationByte(trackIndex));
    if (!entry)
        return;
    if (!picture_.isNull()) {
        QPainter g(&picture_);
        ParamControl::drawEntryAt(g, *entry, columnLefts[DestinationColumn], 0);
    }
    buttonsActive = entry->shownValue != 0;
    redraw(false);
}

bool SequencerTrackLabel::buttonLit(int n) const
{
    if (tieLit)
        return n == 3;
    return n == litMode || (trackIndex > 0 && litMode == 0 && n == 1);
}

void SequencerTrackLabel::drawButtons()
{
    for (int n = trackIndex == 0 ? 0 : 1; n <= 3; ++n)
        drawButton(n, false);
}

void SequencerTrackLabel::drawButton(int n, bool refresh)
{
    if (picture_.isNull() || n < 0 || n > 3)
        return;
    static const char* const noteCaptions[] = {"Note", "Velocity", "Slew", "Tie"};
    static const char* const valueCaptions[] = {"", "Value", "Slew", "Tie"};
    const QString caption = QString::fromLatin1(trackIndex == 0 ? noteCaptions[n] : valueCaptions[n]);
    const bool lit = buttonLit(n);
    const int left = columnLefts[static_cast<size_t>(n + 2)];
    const int width = columnWidths[static_cast<size_t>(n + 2)];
    QPainter g(&picture_);
    g.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(left, 1, width, 14), 2.5, 2.5);
    g.fillPath(shape, lit ? LitFill : QColor(Qt::black));
    g.setPen(ButtonFrame);
    g.drawPath(shape);
    const QFont font = PanelLook::font(QStringLiteral("Arial"), 10);
    g.setFont(font);
    g.setPen(lit ? QColor(0xff, 0xff, 0xff) : Legend);
    PanelLook::drawText(g, QPointF(left + (60 - QFontMetrics(font).horizontalAdvance(caption)) / 2, 11), caption);
    if (refresh)
        redraw(false);
}

void SequencerTrackLabel::paintLabel()
{
    if (!shown || picture_.isNull())
        return;
    {
        QPainter g(&picture_);
        g.fillRect(0, 0, width(), height(), Ground);
        g.setFont(PanelLook::font(QStringLiteral("Arial"), 12, true));
        g.setPen(Legend);
        PanelLook::drawText(g, QPointF(4, 12), QStringLiteral("Track %1").arg(trackIndex + 1));
    }
    if (buttonsActive)
        drawButtons();
    if (trackIndex > 0)
        if (ParameterEntry* entry = entries_.entry(SeqLayout::destinationByte(trackIndex))) {
            QPainter g(&picture_);
            ParamControl::drawEntryAt(g, *entry, columnLefts[DestinationColumn], 0);
        }
}

void SequencerTrackLabel::paintEvent(QPaintEvent*)
{
    paintLabel();
    QPainter p(this);
    if (!picture_.isNull())
        p.drawImage(0, 0, picture_);
}

// --- showing ---

void SequencerTrackLabel::showAt(int top)
{
    setGeometry(10, top, width(), ShownHeight);
    shown = true;
    QWidget::setVisible(true);
    picture_ = QImage(width(), ShownHeight, QImage::Format_RGB32);
    picture_.fill(Ground);
}

void SequencerTrackLabel::hideAt(int top)
{
    shown = false;
    QWidget::setVisible(false);
    setGeometry(-2000, top, width(), ShownHeight);
}

void SequencerTrackLabel::showOrHideAt(int top, bool show)
{
    if (show && !(trackIndex >= 8 && !session_.buffer().sixteenStepLayout()))
        showAt(top);
    else
        hideAt(top);
}
