/*
 * Draws one track's label into the BackG image and turns presses in its columns into the label's
 * events. cLeft and cWidth find the column under the pointer. The destination column goes to the
 * destination handlers, while the button columns raise Set_Mode or Set_Tie and update ModeX and
 * Tie, which buttonLit reads. Paint_Me recomposes BackG on each paint. ShowMe must run before
 * anything is drawn, because every drawing step returns on a null BackG.
 */
#include "sequencer/ui/SeqLabClass.h"

#include "controls/PanelLook.h"
#include "controls/WheelNotches.h"
#include "model/EditSession.h"
#include "params/ParameterEntries.h"
#include "params/QrvVirCont.h"
#include "params/ui/ParamControl.h"
#include "params/ui/QMenuPresenter.h"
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

SeqLabClass::SeqLabClass(int index, const EditSession& session, const ParameterEntries& entries, QWidget* parent)
    : CanvasControl(parent), Index(index), session_(session), entries_(entries)
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    resize(DesignWidth, 20);
    // The columns: title, destination, then four buttons 74 pixels apart.
    cLeft = {4, 90, 166, 240, 314, 388};
    // The title column is 86 wide. The destination column is 116 wide, so it runs 40 pixels into
    // column 2, which has no drawn button on value tracks. Button n sits in column n+2.
    cWidth = {cLeft[1] - cLeft[0], cLeft[2] - cLeft[1] + 40, 60, 60, 60, 60};
    if (Index == 0)
        But_ON = true;
}

// --- mouse ---

void SeqLabClass::raiseMode(int mode)
{
    if (Set_Mode)
        Set_Mode(*this, mode);
    SetMode(mode);
}

bool SeqLabClass::Event_MouseDown(int x, int y)
{
    for (int c = 0; c <= 5; ++c) {
        if (!hits(c, x))
            continue;
        // Columns are tested in order, so on value tracks the destination column wins where it
        // overlaps column 2.
        if (c == DestinationColumn && Index > 0)
            return Set_Destination_Down ? Set_Destination_Down(*this, x, y) : false;
        if (c == TieColumn && But_ON) {
            if (Set_Tie)
                Set_Tie(*this, true);
            SetTie();
            return true;
        }
        // On the note track, columns 2-4 raise modes 0-2. On a value track, column 3 raises 3
        // (Value) and column 4 raises 2 (Slew), only while the buttons are on. A mode press
        // returns false, so its release is ignored.
        if (Index == 0)
            raiseMode(c - 2);
        else if (But_ON && c == 3)
            raiseMode(3);
        else if (But_ON && c == 4)
            raiseMode(2);
    }
    return false;
}

void SeqLabClass::Event_MouseUp(int x, int y)
{
    if (Index > 0 && hits(DestinationColumn, x) && Set_Destination_Up)
        Set_Destination_Up(*this, x, y);
}

bool SeqLabClass::Event_MouseWheel(int, int, int deltaX, int deltaY)
{
    // The test uses msX, the last position from a mouse move, not the x handed in. Outside the
    // destination column the answer is true, so the wheel is consumed.
    if (Index > 0 && hits(DestinationColumn, msX))
        return Set_Destination_Wheel ? Set_Destination_Wheel(*this, msX, msY, deltaX, deltaY) : false;
    return true;
}

void SeqLabClass::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = pixelPosition(event->position());
    pressed_ = Event_MouseDown(at.x(), at.y());
}

void SeqLabClass::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressed_ || event->button() != Qt::LeftButton)
        return;
    pressed_ = false;
    const QPoint at = pixelPosition(event->position());
    // While Event_MouseUp runs, ParamControl holds the release's screen position.
    const ParamControl::PopupPositionScope here(event->globalPosition().toPoint());
    Event_MouseUp(at.x(), at.y());
}

void SeqLabClass::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = pixelPosition(event->position());
    Event_MouseMove(at.x(), at.y());
}

void SeqLabClass::wheelEvent(QWheelEvent* event)
{
    const QPoint at = pixelPosition(event->position());
    if (Event_MouseWheel(at.x(), at.y(), 0, WheelNotches::take(*event, this)))
        event->accept();
    else
        event->ignore();
}

// --- state shown ---

void SeqLabClass::SetMode(int mode)
{
    // Any mode ends tie mode and tells the handler. Modes 0 and 3 both give ModeX 0, and a mode
    // outside 0-3 keeps the old ModeX.
    Tie = false;
    if (Set_Tie)
        Set_Tie(*this, false);
    if (mode == 0 || mode == 3)
        ModeX = 0;
    else if (mode == 1 || mode == 2)
        ModeX = mode;
    drawButtons();
    reDraw(false);
}

void SeqLabClass::SetTie()
{
    Tie = true;
    drawButtons();
    reDraw(false);
}

void SeqLabClass::SetDestination()
{
    QrvVirCont* entry = entries_.ParV(SeqLayout::destinationByte(Index));
    if (!entry)
        return;
    // Before the first show only But_ON and the redraw happen; the destination image returns with
    // the next Paint_Me.
    if (!BackG.isNull()) {
        QPainter g(&BackG);
        ParamControl::GetImageLT(g, *entry, cLeft[DestinationColumn], 0);
    }
    But_ON = entry->xValue != 0;
    reDraw(false);
}

bool SeqLabClass::buttonLit(int n) const
{
    if (Tie)
        return n == 3;
    // On a value track, ModeX 0 lights button 1 (Value), because button 0 is not drawn there.
    return n == ModeX || (Index > 0 && ModeX == 0 && n == 1);
}

void SeqLabClass::drawButtons()
{
    for (int n = Index == 0 ? 0 : 1; n <= 3; ++n)
        DrawButton(n, false);
}

void SeqLabClass::DrawButton(int n, bool refresh)
{
    if (BackG.isNull() || n < 0 || n > 3)
        return;
    static const char* const noteCaptions[] = {"Note", "Velocity", "Slew", "Tie"};
    static const char* const valueCaptions[] = {"", "Value", "Slew", "Tie"};
    const QString caption = QString::fromLatin1(Index == 0 ? noteCaptions[n] : valueCaptions[n]);
    const bool lit = buttonLit(n);
    const int left = cLeft[static_cast<size_t>(n + 2)];
    const int width = cWidth[static_cast<size_t>(n + 2)];
    QPainter g(&BackG);
    g.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(left, 1, width, 14), 2.5, 2.5);
    g.fillPath(shape, lit ? LitFill : QColor(Qt::black));
    g.setPen(ButtonFrame);
    g.drawPath(shape);
    const QFont font = PanelLook::font(QStringLiteral("Arial"), 10);
    g.setFont(font);
    g.setPen(lit ? QColor(0xff, 0xff, 0xff) : Legend);
    // The caption is centred in the 60-pixel button: a caption 20 pixels wide starts at left + 20,
    // on baseline 11.
    PanelLook::drawText(g, QPointF(left + (60 - QFontMetrics(font).horizontalAdvance(caption)) / 2, 11), caption);
    if (refresh)
        reDraw(false);
}

void SeqLabClass::Paint_Me()
{
    if (!IsVisible || BackG.isNull())
        return;
    {
        QPainter g(&BackG);
        // BackG is rebuilt from the ground colour on every paint, so nothing drawn earlier
        // survives it.
        g.fillRect(0, 0, width(), height(), Ground);
        g.setFont(PanelLook::font(QStringLiteral("Arial"), 12, true));
        g.setPen(Legend);
        PanelLook::drawText(g, QPointF(4, 12), QStringLiteral("Track %1").arg(Index + 1));
    }
    if (But_ON)
        drawButtons();
    if (Index > 0)
        if (QrvVirCont* entry = entries_.ParV(SeqLayout::destinationByte(Index))) {
            QPainter g(&BackG);
            ParamControl::GetImageLT(g, *entry, cLeft[DestinationColumn], 0);
        }
}

void SeqLabClass::paintEvent(QPaintEvent*)
{
    Paint_Me();
    QPainter p(this);
    if (!BackG.isNull())
        p.drawImage(0, 0, BackG);
}

// --- showing ---

void SeqLabClass::ShowMe(int top)
{
    setGeometry(10, top, width(), ShownHeight);
    IsVisible = true;
    QWidget::setVisible(true);
    BackG = QImage(width(), ShownHeight, QImage::Format_RGB32);
    BackG.fill(Ground);
}

void SeqLabClass::HideMe(int top)
{
    IsVisible = false;
    QWidget::setVisible(false);
    setGeometry(-2000, top, width(), ShownHeight);
}

void SeqLabClass::setVisible(int top, bool show)
{
    // Tracks 8-15 always hide in the 32-step layout; otherwise show decides. Unlike the canvas,
    // the label ignores its destination.
    if (show && !(Index >= 8 && !session_.buffer().Sequen_16()))
        ShowMe(top);
    else
        HideMe(top);
}
