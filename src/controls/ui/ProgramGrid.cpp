/*
 * Draws the program list into an off-screen buffer on each paint and turns mouse, wheel, key and
 * drag events into model changes and signals. A paint sizes the buffer, lets the model update
 * itself through fitMaximum, draws the visible rows and the scroll-bar track into their own
 * pictures, then copies them in with the arrows. Every press goes through press, which sorts out
 * double clicks, bar presses, contextual clicks, category presses and row choices. dragTo then
 * either moves the thumb or starts a row drag, carrying the slot drag's text under its MIME type.
 * A drop here hands the row under the pointer to the slot drag's callbacks.
 */
#include "controls/ui/ProgramGrid.h"

#include "controls/ui/ContextualClickFilter.h"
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

// Fills the buffer only when it is resized, so it shows only where nothing is painted over it,
// such as the 4-pixel gap between the list (width - 20) and the bar column (width - 16).
constexpr QRgb BufferGround = 0x0A0A0A;
constexpr QRgb TrackFill = 0x454545;
constexpr QRgb TrackFrame = 0x858585;

// Gives text only for a drag that carries the grid's MIME type; a null payload, an empty type or a
// foreign drag gives an empty string, which the drag handlers treat as not theirs.
QString dragTextOf(const QMimeData* data, const QString& mimeType)
{
    if (!data || mimeType.isEmpty() || !data->hasFormat(mimeType))
        return QString();
    return QString::fromUtf8(data->data(mimeType));
}

} // namespace

ProgramGrid::ProgramGrid(DoubleClick& clicks, QWidget* parent) : ListCanvas(parent), clicks_(clicks)
{
    ScrollPictures::ensureRegistered();
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // The model asks for repaints and reads the control's height through these callbacks rather
    // than holding the widget.
    model_.repaintWith([this] { update(); });
    model_.readHeightFrom([this] { return height(); });
}

void ProgramGrid::openNow()
{
    // Runs once: a later openNow, or firstShown after an early openNow, does nothing. Drops are
    // accepted only in the TwoLines style.
    if (opened_)
        return;
    opened_ = true;
    model_.setStyle(gridStyle_);
    if (model_.rowStyle() == ProgramGridModel::RowStyle::TwoLines)
        setAcceptDrops(true);
}

void ProgramGrid::firstShown() { openNow(); }

void ProgramGrid::redraw(bool erase) { CanvasControl::redraw(erase); }

// --- painting ---

const QFont& ProgramGrid::columnFont(int column, bool bold) const
{
    // Each column has two cached fonts, regular at slot 2 * column and bold at 2 * column + 1
    // (column 2 bold uses slot 5). A font is rebuilt when the column's size changes, and on every
    // call for a size of 0 or less, which is built at size 1.
    const std::size_t k = std::size_t(column * 2 + (bold ? 1 : 0));
    const int size = model_.textSizes()[std::size_t(column)];
    if (fontSizes_[k] != size || size <= 0) {
        fonts_[k] = PanelLook::font(QStringLiteral("Arial"), std::max(size, 1), bold);
        fontSizes_[k] = size;
    }
    return fonts_[k];
}

void ProgramGrid::paintRow(QPainter& g, int n, int y) const
{
    const int w = width() - ListMargin;
    const int h = model_.rowHeight();
    const bool selected = n == model_.selectedRow();
    paintRowGround(g, y, w, h, selected, model_.selectedBackColour());
    // Rows past the last one get only their ground, with no texts or separator.
    if (n > model_.rows() - 1)
        return;
    // Columns stop at the model's last column and never go past MaxColumns, the size of the font
    // cache.
    for (int i = 0; i <= model_.lastColumn() && i < ProgramGridModel::MaxColumns; ++i) {
        const std::size_t c = std::size_t(i);
        const QString text = cellText(n, i);
        if (text.isEmpty())
            continue;
        // A text runs on to the row's end; one longer than that (a name of the full 20
        // characters in a narrow list) is drawn smaller, so it shows whole.
        g.setFont(PanelLook::fittingFont(columnFont(i, selected), text, w - model_.textLefts()[c] - 1, SmallestText));
        g.setPen(QColor(selected ? model_.selectedTextColours()[c] : model_.textColours()[c]));
        PanelLook::drawText(g, QPointF(model_.textLefts()[c], y + model_.textTops()[c]), text);
    }
    PanelLook::pixelLine(g, 0, y + h - 1, w - 1, y + h - 1, QColor(model_.gridColour()));
}

QImage ProgramGrid::drawRow(int n) const
{
    // One row's height and the list's width, painted at y 0, so the same picture can serve as a
    // drag image.
    QImage row = ScrollPictures::newPicture(width() - ListMargin, model_.rowHeight());
    QPainter g(&row);
    paintRow(g, n, 0);
    return row;
}

void ProgramGrid::drawList()
{
    const int w = width() - ListMargin;
    const int h = height();
    // The picture is rebuilt only when its size no longer matches the list area, each side taken
    // as at least 1.
    if (listPicture_.isNull() || listPicture_.deviceIndependentSize().toSize() != QSize(std::max(w, 1), std::max(h, 1)))
        listPicture_ = ScrollPictures::newPicture(w, h);
    // Cleared on every paint; the Blank style stops here, so the buffer shows through.
    listPicture_.fill(Qt::transparent);
    if (model_.rowStyle() == ProgramGridModel::RowStyle::Blank)
        return;
    QPainter g(&listPicture_);
    int y = 0;
    // With a row height of 0 no row is painted, and the whole area gets the back colour below.
    if (model_.rowHeight() > 0) {
        const int last = model_.lastDrawnRow();
        for (int n = model_.topRow(); n <= last; ++n) {
            paintRow(g, n, y);
            y += model_.rowHeight();
        }
    }
    const QColor back(model_.backColour()), grid(model_.gridColour());
    // The order decides what is on top: in TwoLines the frame is drawn over the fill below the
    // rows; in other styles that fill covers the frame's sides and bottom below the last row.
    if (model_.rowStyle() == ProgramGridModel::RowStyle::TwoLines) {
        if (y < h)
            g.fillRect(QRect(0, y, w, h - y), back);
        PanelLook::pixelFrame(g, 0, 0, w, h, grid);
    } else {
        PanelLook::pixelFrame(g, 0, 0, w, h, grid);
        if (y < h)
            g.fillRect(QRect(0, y, w, h - y), back);
    }
}

void ProgramGrid::drawScrollBar()
{
    if (!model_.scrollVisible())
        return;
    const int t = height() - 2 * ProgramGridModel::ArrowSize;
    // A control no taller than the two arrows has no track, and the old picture is dropped so
    // paintGrid skips it.
    if (t <= 0) {
        barPicture_ = QImage();
        return;
    }
    barPicture_ = ScrollPictures::newPicture(BarColumn, t);
    QPainter g(&barPicture_);
    g.fillRect(QRect(0, 0, BarColumn, t), QColor(TrackFill));
    PanelLook::pixelFrame(g, 0, 0, BarColumn, t, QColor(TrackFrame));
    if (model_.hasThumb())
        g.drawPixmap(0, model_.thumbTop(), Pictures::scrollThumbVertical());
}

void ProgramGrid::paintGrid(QPainter& g)
{
    model_.fitMaximum();
    drawList();
    g.drawImage(0, 0, listPicture_);
    drawScrollBar();
    // The bar column is the last 16 pixels, with the arrows at its top and bottom and the track
    // between them.
    const int bar = width() - BarColumn;
    if (!barPicture_.isNull())
        g.drawImage(bar, ProgramGridModel::ArrowSize, barPicture_);
    g.drawPixmap(bar, 0, Pictures::scrollArrowUp());
    g.drawPixmap(bar, height() - ProgramGridModel::ArrowSize, Pictures::scrollArrowDown());
}

void ProgramGrid::sizeBuffers()
{
    // Only a size change rebuilds the buffer; otherwise each paint draws over the last frame.
    if (width() == bufferWidth_ && height() == bufferHeight_ && !buffer_.isNull())
        return;
    bufferWidth_ = width();
    bufferHeight_ = height();
    buffer_ = ScrollPictures::newPicture(bufferWidth_, bufferHeight_);
    buffer_.fill(QColor(BufferGround));
}

void ProgramGrid::paintEvent(QPaintEvent*)
{
    sizeBuffers();
    {
        QPainter b(&buffer_);
        paintGrid(b);
    }
    QPainter g(this);
    g.drawImage(0, 0, buffer_);
}

// --- input ---

bool ProgramGrid::press(int x, int y, bool contextual, bool dragKey)
{
    // Every press clears the drag state left by the last one.
    dragArmed_ = false;
    dragObjectShown_ = false;
    rowDragged_ = false;
    // A contextual click is never part of a double click.
    if (!contextual && x < width() - BarColumn && clicks_.isDoubleClick(x, y)) {
        emit doubleClicked();
        // A double click neither selects nor takes the focus, and false means no drag or release
        // follows.
        return false;
    }
    setFocus(Qt::MouseFocusReason);
    if (model_.rows() == 0)
        return false;
    // Anything right of the list area goes to the bar, including the 4-pixel gap before its
    // column.
    if (x > width() - ListMargin)
        return pressOnBar(y);
    setToolTip(QString());
    const int row = model_.rowAt(y);
    // In every style a contextual click chooses nothing, so nothing is auditioned or sent. For a
    // host whose pop-up menu acts on the selection it points the selection at its row first; a
    // host without a pop-up menu leaves it without effect.
    if (contextual) {
        if (contextualSelection_ == ContextualClickFilter::Selection::ForMenu
            && ContextualClickFilter::selectsRowAlone(row, row == model_.selectedRow()))
            model_.setSelectedRow(row);
        emit contextMenuRequested(row, model_.columnAt(x), x, y);
        repaintGrid();
        return false;
    }
    if (model_.rowStyle() == ProgramGridModel::RowStyle::TwoLines) {
        const int rh = model_.rowHeight();
        // The press's offset inside its row: rows of 40 and y 95 give 95 - 80 = 15.
        const int yIn = rh > 0 ? y - (y / rh) * rh : 0;
        // Right of column 3's left edge and more than 30 pixels into the row counts as the
        // category line: it reports column 2 and leaves the selection as it is.
        if (model_.textLefts()[3] < x && yIn > 30) {
            emit categoryPressed(row, 2, x, y);
            return false;
        }
    }
    model_.setSelectedRow(row);
    emit rowChosen(row);
    repaintGrid();
    // With a drag key held, the next movement starts a row drag in dragTo.
    if (dragKey)
        dragObjectShown_ = true;
    return true;
}

bool ProgramGrid::pressOnBar(int y)
{
    // The model decides whether a bar press grabs the thumb; only then do later moves scroll by
    // position.
    if (!model_.scrollBarPress(y))
        return false;
    dragArmed_ = true;
    return true;
}

void ProgramGrid::dragTo(int x, int y)
{
    // A thumb drag comes first; otherwise a row drag starts once, on the first move after an armed
    // press, and rowDragged_ stops the release from setting a source.
    if (dragArmed_) {
        model_.setPosition(model_.dragPosition(y));
    } else if (dragObjectShown_) {
        rowDragged_ = true;
        dragObjectShown_ = false;
        startRowDrag(x, y, slotBank_, model_.selectedRow());
    }
}

void ProgramGrid::release(int x, int y)
{
    (void)x;
    (void)y;
    // In TwoLines, a click with no row drag since the press still marks the selected row as the
    // slot drag's source.
    if (model_.rowStyle() == ProgramGridModel::RowStyle::TwoLines && !rowDragged_ && slotDrag_.setSource)
        slotDrag_.setSource(slotBank_, model_.selectedRow());
}

bool ProgramGrid::wheelTurned(int x, int y, int deltaX, int deltaY)
{
    (void)x;
    (void)y;
    (void)deltaX;
    // The pointer's x, not the event's, decides whether the wheel counts as over the bar or over
    // the list.
    model_.wheel(width() - ListMargin < pointerX(), deltaY);
    return true;
}

bool ProgramGrid::arrowKey(ProgramGridModel::ArrowKey key)
{
    // rowChosen is raised only when the model reports that the selection moved; the key counts as
    // taken either way.
    if (model_.moveSelection(ProgramGridModel::arrowStep(key)))
        emit rowChosen(model_.selectedRow());
    return true;
}

bool ProgramGrid::dragOver(int x, int y, const QString& text)
{
    (void)x;
    // Only a drag carrying the slot drag's own text sets a target row; the result is false in
    // every case.
    if (slotDrag_.setTarget && text == slotDrag_.text)
        slotDrag_.setTarget(slotBank_, model_.rowAt(y));
    return false;
}

void ProgramGrid::dropText(const QString& text)
{
    // An empty slot-drag text never ends a drag, so a foreign drop does nothing here.
    if (!slotDrag_.text.isEmpty() && text == slotDrag_.text)
        endRowDrag();
}

void ProgramGrid::startRowDrag(int x, int y, int bank, int row)
{
    // A slot without a usable program carries nothing.
    if (!slotDrag_.canStart || !slotDrag_.canStart(bank, row))
        return;
    if (slotDrag_.setSource)
        slotDrag_.setSource(bank, row);
    const QImage image = drawRow(model_.selectedRow());
    auto* drag = new QDrag(this);
    // QDrag takes ownership of the MIME data once it is set; the drag itself is parented to the
    // grid.
    auto* data = new QMimeData;
    data->setData(slotDrag_.mimeType, slotDrag_.text.toUtf8());
    drag->setMimeData(data);
    drag->setPixmap(QPixmap::fromImage(image));
    const int rh = std::max(model_.rowHeight(), 1);
    // Keeps the pointer at the same spot in the row picture: x 30 and y 95 with rows of 40 give a
    // hot spot of (30, 15). The row height is taken as at least 1 so the division cannot be by
    // zero.
    drag->setHotSpot(QPoint(x, y - (y / rh) * rh));
    if (slotDrag_.started)
        slotDrag_.started(drag);
    // With a runner set the drag is handed over and not run here; otherwise exec blocks until the
    // drag ends.
    if (dragRunner_)
        dragRunner_(drag);
    else
        drag->exec(Qt::MoveAction);
}

void ProgramGrid::endRowDrag()
{
    if (slotDrag_.dropped)
        slotDrag_.dropped();
}

// --- the platform's events ---

bool ProgramGrid::pressAt(QPoint at, bool contextual, Qt::KeyboardModifiers modifiers)
{
    const bool dragKey = (modifiers & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier)) != 0;
    return press(at.x(), at.y(), contextual, dragKey);
}

void ProgramGrid::mouseReleaseEvent(QMouseEvent* event)
{
    // A release with no held press is ignored, and the flag is cleared before release runs.
    if (!pressHeld_)
        return;
    pressHeld_ = false;
    const QPoint at = pixelPosition(event->position());
    release(at.x(), at.y());
}

void ProgramGrid::dragEnterEvent(QDragEnterEvent* event)
{
    // A drag refused on entry gets no move or drop events here.
    if (dragTextOf(event->mimeData(), slotDrag_.mimeType).isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void ProgramGrid::dragMoveEvent(QDragMoveEvent* event)
{
    const QPoint at = pixelPosition(event->position());
    dragOver(at.x(), at.y(), dragTextOf(event->mimeData(), slotDrag_.mimeType));
    // Every move is accepted, whatever dragOver returns.
    event->acceptProposedAction();
}

void ProgramGrid::dropEvent(QDropEvent* event)
{
    // The drag ends on the row under the pointer as it lets go, whichever row it passed last.
    const QString text = dragTextOf(event->mimeData(), slotDrag_.mimeType);
    const QPoint at = pixelPosition(event->position());
    dragOver(at.x(), at.y(), text);
    dropText(text);
    event->acceptProposedAction();
}
