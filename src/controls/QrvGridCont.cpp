/*
 * Draws a program list and its scroll bar, and turns presses, drags, keys and the wheel into
 * changes of its model and signals. A paint builds three pictures: BUFF (the whole control, kept
 * between paints), LIST (the rows in the width less ListMargin) and SLD (the scroll track between
 * the two arrow squares), then copies BUFF to the screen. A press is sorted in Event_MouseDown: a
 * double click, then the scroll-bar strip, then a contextual click, then style 0's category line,
 * and otherwise a selection. Later moves either follow the scroll thumb (drag_On) or start one row
 * drag (drag_OBJ). Drops are matched by their text against slotDrag_.text.
 */
#include "controls/QrvGridCont.h"

#include "controls/DoubleClick.h"
#include "controls/PanelLook.h"
#include "controls/Pictures.h"
#include "controls/ScrollPictures.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace {

// Fills BUFF only when the buffer is made anew, not on each paint.
constexpr QRgb BufferGround = 0x0A0A0A;
constexpr QRgb TrackFill = 0x454545;
constexpr QRgb TrackFrame = 0x858585;

// Empty when there is no data, no type is set or the type is absent; otherwise the payload read as
// UTF-8.
QString dragTextOf(const QMimeData* data, const QString& mimeType)
{
    if (!data || mimeType.isEmpty() || !data->hasFormat(mimeType))
        return QString();
    return QString::fromUtf8(data->data(mimeType));
}

} // namespace

QrvGridCont::QrvGridCont(DoubleClick& clicks, QWidget* parent) : ListCanvas(parent), clicks_(clicks)
{
    ScrollPictures::ensureRegistered();
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // update() schedules the repaint, so several model changes within one event give one paint.
    model_.repaint = [this] { update(); };
    model_.heightSource = [this] { return height(); };
}

void QrvGridCont::Open()
{
    if (opened_)
        return;
    opened_ = true;
    // OpenMe answering true keeps the host's settings. The drop test below reads the model's style
    // after this, so a style the host set in OpenMe also counts.
    if (!(OpenMe && OpenMe()))
        model_.Set_Style(Style);
    if (model_.Style == 0)
        setAcceptDrops(true);
}

void QrvGridCont::Event_Open() { Open(); }

void QrvGridCont::reDraw(bool erase) { CanvasControl::reDraw(erase); }

// --- painting ---

const QFont& QrvGridCont::columnFont(int column, bool bold) const
{
    // Two cached fonts per column: plain at 2 × column, bold at 2 × column + 1 (column 2 bold
    // gives 5). A font is rebuilt when the size changes, and on every call while the size is 0 or
    // less, using size 1.
    const std::size_t k = std::size_t(column * 2 + (bold ? 1 : 0));
    const int size = model_.TextSizes[std::size_t(column)];
    if (fontSizes_[k] != size || size <= 0) {
        fonts_[k] = PanelLook::font(QStringLiteral("Arial"), std::max(size, 1), bold);
        fontSizes_[k] = size;
    }
    return fonts_[k];
}

void QrvGridCont::paintRow(QPainter& g, int n, int y) const
{
    const int w = width() - ListMargin;
    const int h = model_.RowHeight;
    // Rows past the last one still get a ground, so the empty tail matches the rows. The selected
    // row is drawn in bold.
    const bool selected = n == model_.Row;
    paintRowGround(g, y, w, h, selected, model_.Color_BackSel);
    if (n > model_.Rows - 1)
        return;
    // Columns 0 to Cols inclusive, but never more than MaxColumns.
    for (int i = 0; i <= model_.Cols && i < QrvGridContModel::MaxColumns; ++i) {
        const std::size_t c = std::size_t(i);
        const QString text = GetCaption ? GetCaption(n, i) : QString();
        if (text.isEmpty())
            continue;
        // A text runs on to the row's end; one longer than that (a name of the full 20
        // characters in a narrow list) is drawn smaller, so it shows whole.
        g.setFont(PanelLook::fittingFont(columnFont(i, selected), text, w - model_.TextLefts[c] - 1, SmallestText));
        g.setPen(QColor(selected ? model_.Color_ForeSel[c] : model_.Color_Fore[c]));
        PanelLook::drawText(g, QPointF(model_.TextLefts[c], y + model_.TextTops[c]), text);
    }
    PanelLook::pixelLine(g, 0, y + h - 1, w - 1, y + h - 1, QColor(model_.Color_Grid));
}

QImage QrvGridCont::drawRow(int n) const
{
    QImage row = ScrollPictures::newPicture(width() - ListMargin, model_.RowHeight);
    QPainter g(&row);
    paintRow(g, n, 0);
    return row;
}

void QrvGridCont::Make_LIst()
{
    const int w = width() - ListMargin;
    const int h = height();
    // The picture is remade only when the size changes, with each side at least 1 pixel.
    if (LIST.isNull() || LIST.deviceIndependentSize().toSize() != QSize(std::max(w, 1), std::max(h, 1)))
        LIST = ScrollPictures::newPicture(w, h);
    LIST.fill(Qt::transparent);
    if (model_.Style != 0 && model_.Style != 1)
        return;
    QPainter g(&LIST);
    int y = 0;
    // A RowHeight of 0 draws no rows, so the fill below covers the whole list.
    if (model_.RowHeight > 0) {
        const int last = model_.lastDrawnRow();
        for (int n = model_.TopIndex; n <= last; ++n) {
            paintRow(g, n, y);
            y += model_.RowHeight;
        }
    }
    const QColor back(model_.Color_Back), grid(model_.Color_Grid);
    // The two styles differ in order. In style 0 the frame is drawn over the fill. In style 1 the
    // fill covers the frame below the last row: with h = 200 and rows ending at y = 184, the strip
    // from 184 to 200 hides the frame's bottom and side segments there.
    if (model_.Style == 0) {
        if (y < h)
            g.fillRect(QRect(0, y, w, h - y), back);
        PanelLook::pixelFrame(g, 0, 0, w, h, grid);
    } else {
        PanelLook::pixelFrame(g, 0, 0, w, h, grid);
        if (y < h)
            g.fillRect(QRect(0, y, w, h - y), back);
    }
}

void QrvGridCont::Make_Scroll()
{
    if (!model_.scrollVisible)
        return;
    // The track lies between the two 16-pixel arrow squares. A height of 200 gives 168 pixels,
    // drawn at y = 16.
    const int t = height() - 2 * QrvGridContModel::ArrowSize;
    if (t <= 0) {
        SLD = QImage();
        return;
    }
    SLD = ScrollPictures::newPicture(BarColumn, t);
    QPainter g(&SLD);
    g.fillRect(QRect(0, 0, BarColumn, t), QColor(TrackFill));
    PanelLook::pixelFrame(g, 0, 0, BarColumn, t, QColor(TrackFrame));
    if (model_.hasThumb())
        g.drawPixmap(0, model_.CalculateTop(), _x_Thumb_Ver::Thumb_Ver());
}

void QrvGridCont::RePaint(QPainter& g)
{
    // The bar is fitted to the current height before the rows and thumb are drawn from it.
    model_.SetMax();
    Make_LIst();
    g.drawImage(0, 0, LIST);
    Make_Scroll();
    const int bar = width() - BarColumn;
    if (!SLD.isNull())
        g.drawImage(bar, QrvGridContModel::ArrowSize, SLD);
    // The arrow squares are drawn whether or not the bar is shown.
    g.drawPixmap(bar, 0, _x_Top_Ver::Top_Ver());
    g.drawPixmap(bar, height() - QrvGridContModel::ArrowSize, _x_Bottom_Ver::Bottom_Ver());
}

void QrvGridCont::init_BUFF()
{
    if (width() == gWidth && height() == gHeight && !BUFF.isNull())
        return;
    gWidth = width();
    gHeight = height();
    BUFF = ScrollPictures::newPicture(gWidth, gHeight);
    BUFF.fill(QColor(BufferGround));
}

void QrvGridCont::paintEvent(QPaintEvent*)
{
    init_BUFF();
    {
        QPainter b(&BUFF);
        RePaint(b);
    }
    QPainter g(this);
    g.drawImage(0, 0, BUFF);
}

// --- input ---

bool QrvGridCont::Event_MouseDown(int x, int y, bool contextual, bool dragKey)
{
    // Each press clears both drag states and rowDragged_.
    drag_On = false;
    drag_OBJ = false;
    rowDragged_ = false;
    // A contextual click is never part of a double click.
    if (!contextual && x < width() - BarColumn && clicks_.is_DoubleClick(x, y)) {
        emit mouse_DoubleClick();
        return false;
    }
    setFocus(Qt::MouseFocusReason);
    // An empty list takes the focus but nothing else.
    if (model_.Rows == 0)
        return false;
    if (x > width() - ListMargin)
        return Scroll_MouseDown(y);
    setToolTip(QString());
    const int row = model_.get_Row(y);
    // In every style a contextual click only raises Pop_Menu: it selects nothing, so nothing is
    // auditioned or sent. A host without a pop-up menu leaves it without effect.
    if (contextual) {
        emit Pop_Menu(row, model_.find_column(x), x, y);
        Action();
        return false;
    }
    if (model_.Style == 0) {
        const int rh = model_.RowHeight;
        // yIn is y within its row. With RowHeight 46, y = 125 gives 33, which is past 30, so a
        // press right of column 3's text raises Pop for column 2.
        const int yIn = rh > 0 ? y - (y / rh) * rh : 0;
        if (model_.TextLefts[3] < x && yIn > 30) {
            emit Pop(row, 2, x, y);
            return false;
        }
    }
    // The row is set and ValueChanged raised even when the row was already selected.
    model_.Row = row;
    emit ValueChanged(row);
    Action();
    if (dragKey)
        drag_OBJ = true;
    // True, so the drag and release events follow.
    return true;
}

bool QrvGridCont::Scroll_MouseDown(int y)
{
    if (!model_.scrollBarPress(y))
        return false;
    // Only a true answer from scrollBarPress arms the thumb drag; later moves then set the
    // position from dragPosition.
    drag_On = true;
    return true;
}

void QrvGridCont::Event_MouseDrag(int x, int y)
{
    if (drag_On) {
        model_.SetPosition(model_.dragPosition(y));
    } else if (drag_OBJ) {
        rowDragged_ = true;
        // Clearing drag_OBJ lets only one row drag start per press.
        drag_OBJ = false;
        Bank_Drag_start(x, y, Index, model_.Row);
    }
}

void QrvGridCont::Event_MouseUp(int x, int y)
{
    (void)x;
    (void)y;
    if (model_.Style == 0 && !rowDragged_ && slotDrag_.setSource)
        slotDrag_.setSource(Index, model_.Row);
}

bool QrvGridCont::Event_MouseWheel(int x, int y, int deltaX, int deltaY)
{
    (void)x;
    (void)y;
    (void)deltaX;
    // msX, the last tracked mouse x, decides whether the wheel is over the bar strip.
    model_.wheel(width() - ListMargin < msX, deltaY);
    return true;
}

bool QrvGridCont::Event_KeyDown(int code)
{
    int step = 0;
    // Left and up step back, right and down step forward. The key is taken even when the selection
    // does not move.
    if (code == 28 || code == 30)
        step = -1;
    else if (code == 29 || code == 31)
        step = 1;
    else
        return false;
    if (model_.Increment(step))
        emit ValueChanged(model_.Row);
    return true;
}

bool QrvGridCont::Event_DragOver(int x, int y, const QString& text)
{
    (void)x;
    // Only drags carrying this grid's drag text set a target.
    if (slotDrag_.setTarget && text == slotDrag_.text)
        slotDrag_.setTarget(Index, model_.get_Row(y));
    return false;
}

void QrvGridCont::Event_DropObject(const QString& text)
{
    // An empty drag text never matches, so a drop without the expected payload does nothing.
    if (!slotDrag_.text.isEmpty() && text == slotDrag_.text)
        Bank_Drag_End();
}

void QrvGridCont::Bank_Drag_start(int x, int y, int bank, int row)
{
    // A slot without a usable program carries nothing.
    if (!slotDrag_.canStart || !slotDrag_.canStart(bank, row))
        return;
    if (slotDrag_.setSource)
        slotDrag_.setSource(bank, row);
    // The picture is of the selected row, not of the row passed in.
    const QImage image = drawRow(model_.Row);
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setData(slotDrag_.mimeType, slotDrag_.text.toUtf8());
    drag->setMimeData(data);
    drag->setPixmap(QPixmap::fromImage(image));
    // The hot spot keeps the press's place within its row: RowHeight 46 and y = 100 give 8. The
    // height is clamped to at least 1 so the division cannot be by zero.
    const int rh = std::max(model_.RowHeight, 1);
    drag->setHotSpot(QPoint(x, y - (y / rh) * rh));
    if (slotDrag_.started)
        slotDrag_.started(drag);
    // A set runner replaces QDrag::exec.
    if (dragRunner_)
        dragRunner_(drag);
    else
        drag->exec(Qt::MoveAction);
}

void QrvGridCont::Bank_Drag_End()
{
    if (slotDrag_.dropped)
        slotDrag_.dropped();
}

// --- the platform's events ---

bool QrvGridCont::pressAt(QPoint at, bool contextual, Qt::KeyboardModifiers modifiers)
{
    // Any one of Shift, Alt or Control arms a row drag.
    const bool dragKey = (modifiers & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier)) != 0;
    return Event_MouseDown(at.x(), at.y(), contextual, dragKey);
}

void QrvGridCont::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressHeld_)
        return;
    pressHeld_ = false;
    const QPoint at = pixelPosition(event->position());
    Event_MouseUp(at.x(), at.y());
}

void QrvGridCont::dragEnterEvent(QDragEnterEvent* event)
{
    // Drags without this grid's type, or with an empty payload, are refused.
    if (dragTextOf(event->mimeData(), slotDrag_.mimeType).isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void QrvGridCont::dragMoveEvent(QDragMoveEvent* event)
{
    const QPoint at = pixelPosition(event->position());
    Event_DragOver(at.x(), at.y(), dragTextOf(event->mimeData(), slotDrag_.mimeType));
    event->acceptProposedAction();
}

void QrvGridCont::dropEvent(QDropEvent* event)
{
    Event_DropObject(dragTextOf(event->mimeData(), slotDrag_.mimeType));
    event->acceptProposedAction();
}
