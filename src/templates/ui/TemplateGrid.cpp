/*
 * Draws a template set as a list of two-line rows with a scroll bar of its own, and turns presses,
 * drags, the wheel and arrow keys into selection and scrolling. Row count, selection, top row and
 * scroll position live in the ProgramGridModel member. Its repaint and height callbacks tie that
 * model back to this widget. The set itself is read and changed only through TemplateLibrary calls
 * on the shared TemplateSets. A paint draws the visible rows into one picture, fits the model's
 * maximum, then draws the bar in the right-hand strip.
 */
#include "templates/ui/TemplateGrid.h"

#include "controls/PanelLook.h"
#include "controls/Pictures.h"
#include "controls/ScrollPictures.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace {

// Fill and frame of the scroll track, which is drawn between the two arrow pictures.
constexpr QRgb TrackFill = 0x454545;
constexpr QRgb TrackFrame = 0x858585;

// Per-field text width, font size, and colours for the unselected and selected states. Indexed by
// field 0-4, in step with the left and top tables below.
struct Field {
    int width, size;
    QRgb fore, foreSel;
};

// Number and name on the two lines at the left, category below the name, the section's two
// readings at the right.
constexpr Field Fields[] = {
    {40, 12, 0xEFEFEF, 0xFFFFFF}, {140, 12, 0xEFEFEF, 0xFFFFFF}, {140, 11, 0x61D0DA, 0x61D0DA},
    {20, 10, 0xF0D6B3, 0xFFFFFF}, {20, 10, 0xF0D6B3, 0xFFFFFF},
};
// Text positions inside a row for filter templates, one per field. The sequencer tables differ
// only in the last three fields.
constexpr int FltLefts[] = {6, 6, 100, 180, 180};
constexpr int FltTops[] = {13, 27, 41, 17, 32};
constexpr int SeqLefts[] = {6, 6, 116, 150, 184};
constexpr int SeqTops[] = {13, 27, 41, 13, 16};
// Used for both states of the sequencer's fifth field, in place of the colours from Fields[4].
constexpr QRgb SeqTypeColour = 0xE85757;

} // namespace

// The model repaints through update() and reads the widget's current height. It starts with no
// rows, no selection (-1), and hidden until setVisible finds templates.
TemplateGrid::TemplateGrid(TemplateSets& sets, TemplateLibrary::Kind kind, QWidget* parent)
    : ListCanvas(parent), sets_(sets), kind_(kind)
{
    ScrollPictures::ensureRegistered();
    // A press takes the keyboard focus, so the arrow keys move the selection; Tab passes it by.
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    model_.repaintWith([this] { update(); });
    model_.readHeightFrom([this] { return height(); });
    model_.setRowCount(0);
    model_.setSelectedRow(-1);
    // Set up now rather than at the first showing: the host sizes the grid by its rows while
    // it may still be hidden.
    applyStyle();
    CanvasControl::setVisible(false);
}

void TemplateGrid::applyStyle()
{
    const bool seq = kind_ == TemplateLibrary::Kind::Sequencer;
    model_.setRowLayout(4, 46);
    // Each field takes its size and colours from Fields, and its place from the sequencer or
    // filter tables according to kind_.
    for (int f = 0; f <= model_.lastColumn(); ++f) {
        model_.setColumnPlace(f, Fields[f].width, Fields[f].size, seq ? SeqLefts[f] : FltLefts[f],
                              seq ? SeqTops[f] : FltTops[f]);
        model_.setColumnColours(f, Fields[f].fore, Fields[f].foreSel);
    }
    // Set after the loop, so it overrides the field 4 colours the loop gave.
    if (seq)
        model_.setColumnColours(4, SeqTypeColour, SeqTypeColour);
    model_.setBackColours(0x000000, 0x4E4E4E, 0x7C7C7C);
}

// --- the set ---

void TemplateGrid::setVisible()
{
    // The count reaches the model before the grid shows, so the thumb and fitView work on the
    // set's present size. An empty set hides the grid without touching the model's count.
    const int count = TemplateLibrary::templateCount(sets_, kind_);
    if (count <= 0) {
        CanvasControl::setVisible(false);
        return;
    }
    model_.setRowCount(count);
    // After a clear or a large delete the view may lie past the new end: bring it back, so no
    // template is above the top line without a bar to reach it.
    model_.fitView();
    CanvasControl::setVisible(true);
    redraw(false);
}

void TemplateGrid::addTemplate(const QByteArray& record)
{
    // The model takes the count from before the add. The new row appears only once the caller runs
    // setVisible.
    model_.setRowCount(TemplateLibrary::templateCount(sets_, kind_));
    TemplateLibrary::addTemplate(sets_, kind_, record);
}

void TemplateGrid::deleteSelected()
{
    const int count = TemplateLibrary::templateCount(sets_, kind_);
    // Nothing is removed without a selected row inside the set; no selection (-1) ends here.
    if (count == 0 || model_.selectedRow() < 0 || model_.selectedRow() >= count)
        return;
    TemplateLibrary::removeTemplate(sets_, kind_, model_.selectedRow());
    // Re-counts and refits the view, or hides the grid when the last template went.
    setVisible();
}

void TemplateGrid::resetAll()
{
    TemplateLibrary::resetSet(sets_, kind_);
    // Zeroed here because setVisible, finding the set empty, hides the grid without resetting the
    // count.
    model_.setRowCount(0);
    setVisible();
}

// --- painting ---

void TemplateGrid::paintRow(QPainter& g, int row, int y) const
{
    // Rows span the width minus the 20-pixel strip that the scroll bar owns.
    const int w = width() - StripWidth;
    const int h = model_.rowHeight();
    const bool selected = row == model_.selectedRow();
    paintRowGround(g, y, w, h, selected, model_.selectedBackColour());
    for (int f = 0; f <= model_.lastColumn(); ++f) {
        const std::size_t i = std::size_t(f);
        // Text comes from the host callback on every paint, so it reflects the set at that moment.
        QString text = cellText(row, f);
        QColor colour(selected ? model_.selectedTextColours()[i] : model_.textColours()[i]);
        // A sequencer whose template is switched off: its type in grey, without the star.
        if (f == 4 && text.startsWith(QLatin1Char('*'))) {
            colour = QColor(StarredColour);
            text.remove(0, 1);
        }
        if (text.isEmpty())
            continue;
        // The size is kept at least 1, so a field with size 0 still gets a usable font.
        g.setFont(PanelLook::font(QStringLiteral("Arial"), std::max(model_.textSizes()[i], 1), selected));
        g.setPen(colour);
        PanelLook::drawText(g, QPointF(model_.textLefts()[i], y + model_.textTops()[i]), text);
    }
    // The separator sits on the row's last pixel line, inside its height.
    PanelLook::pixelLine(g, 0, y + h - 1, w - 1, y + h - 1, QColor(model_.gridColour()));
}

QImage TemplateGrid::drawRow(int row) const
{
    // Paints the row at y 0 into its own picture, clipped to one row. The picture is at least 1
    // pixel high even when the row height is 0.
    QImage picture = ScrollPictures::newPicture(width() - StripWidth, std::max(model_.rowHeight(), 1));
    QPainter g(&picture);
    g.setClipRect(QRect(0, 0, width() - StripWidth, model_.rowHeight()));
    paintRow(g, row, 0);
    return picture;
}

void TemplateGrid::paintRows(QPainter& g)
{
    const int w = width() - StripWidth;
    const int h = height();
    // All rows go into one transparent picture of the list area, which is then drawn onto the
    // widget in a single step.
    QImage image = ScrollPictures::newPicture(w, h);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        int y = 0;
        // With a row height of 0, no rows are drawn and the background fill covers everything.
        if (model_.rowHeight() > 0) {
            const int last = model_.lastDrawnRow();
            for (int row = model_.topRow(); row <= last; ++row) {
                paintRow(p, row, y);
                y += model_.rowHeight();
            }
        }
        // The area below the last drawn row takes the back colour. For example, 3 rows of 46 in a
        // 244-pixel grid leave 244 - 138 = 106 pixels.
        if (y < h)
            p.fillRect(QRect(0, y, w, h - y), QColor(model_.backColour()));
        PanelLook::pixelFrame(p, 0, 0, w, h, QColor(model_.gridColour()));
    }
    g.drawImage(0, 0, image);
}

void TemplateGrid::paintScrollBar(QPainter& g)
{
    if (!model_.scrollVisible())
        return;
    const int bar = width() - BarWidth;
    const int t = height() - 2 * ProgramGridModel::ArrowSize;
    // The track spans the height minus both arrows. A grid too short for a track draws only the
    // two arrows.
    if (t > 0) {
        QImage track = ScrollPictures::newPicture(BarWidth, t);
        QPainter p(&track);
        p.fillRect(QRect(0, 0, BarWidth, t), QColor(TrackFill));
        PanelLook::pixelFrame(p, 0, 0, BarWidth, t, QColor(TrackFrame));
        if (model_.hasThumb())
            p.drawPixmap(0, model_.thumbTop(), Pictures::scrollThumbVertical());
        p.end();
        g.drawImage(bar, ProgramGridModel::ArrowSize, track);
    }
    g.drawPixmap(bar, 0, Pictures::scrollArrowUp());
    g.drawPixmap(bar, height() - ProgramGridModel::ArrowSize, Pictures::scrollArrowDown());
}

void TemplateGrid::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    paintRows(g);
    // The bar is drawn after fitMaximum, so it uses the maximum as fitted at this paint.
    model_.fitMaximum();
    paintScrollBar(g);
}

// --- input ---

bool TemplateGrid::press(int x, int y, bool contextual)
{
    // Focus is taken before the empty check, so the arrow keys reach the grid even when it has no
    // rows.
    setFocus(Qt::MouseFocusReason);
    if (model_.rows() == 0)
        return false;
    // A press past the list area (width minus 20) goes to the scroll bar.
    if (x > width() - StripWidth)
        return pressOnBar(y);
    // A press anywhere below the last template means the last one.
    const int row = model_.rowAt(y);
    // A contextual press reports row, column and point but keeps the selection.
    if (contextual) {
        emit contextMenuRequested(row, model_.columnAt(x), x, y);
        redraw(false);
        return false;
    }
    model_.setSelectedRow(row);
    emit rowChosen(row);
    redraw(false);
    return false;
}

bool TemplateGrid::pressOnBar(int y) { return model_.scrollBarPress(y); }

void TemplateGrid::dragTo(int x, int y)
{
    (void)x;
    // The drag position comes from y alone.
    model_.setPosition(model_.dragPosition(y));
}

bool TemplateGrid::wheelTurned(int x, int y, int deltaX, int deltaY)
{
    (void)x, (void)y, (void)deltaX;
    // The side is taken from the pointer's present x, not the event's. Past the list area the
    // wheel moves the bar's position; otherwise it moves the list.
    model_.wheel(pointerX() > width() - StripWidth, deltaY);
    return true;
}

bool TemplateGrid::arrowKey(ProgramGridModel::ArrowKey key)
{
    moveSelection(ProgramGridModel::arrowStep(key));
    return true;
}

void TemplateGrid::moveSelection(int step)
{
    int r = model_.selectedRow() + step;
    // Clamped at the top: from row 0, a step of -1 stays at 0 and the equality test below ends the
    // call.
    if (r < 0)
        r = 0;
    if (r > model_.rows() - 1)
        r = r - 1;
    // An unchanged row raises no signal and causes no repaint.
    if (r == model_.selectedRow())
        return;
    model_.setSelectedRow(r);
    emit rowChosen(r);
    const int top = model_.topRow();
    if (step < 0) {
        if (r < top && top > 0)
            model_.setPosition(top - 1);
    } else if (step > 0 && model_.rowHeight() > 0) {
        // Index of the last whole row in view. A 244-pixel grid with 46-pixel rows gives int(5.30
        // - 1) = 4, so reaching top+5 scrolls one line, provided top+1 is below the model's
        // maximum.
        const int lastWhole = int(double(height()) / double(model_.rowHeight()) - 1.0);
        if (r - top > lastWhole && top + 1 < model_.maximum())
            model_.setPosition(top + 1);
    }
    redraw(false);
}

// --- the platform's events ---

bool TemplateGrid::pressAt(QPoint at, bool contextual, Qt::KeyboardModifiers)
{
    // Keyboard modifiers play no part in a press.
    return press(at.x(), at.y(), contextual);
}

// Releasing any button ends a held press; no other state changes.
void TemplateGrid::mouseReleaseEvent(QMouseEvent*) { pressHeld_ = false; }
