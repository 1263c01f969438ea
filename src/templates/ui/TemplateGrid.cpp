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

constexpr QRgb TrackFill = 0x454545;
constexpr QRgb TrackFrame = 0x858585;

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
constexpr int FltLefts[] = {6, 6, 100, 180, 180};
constexpr int FltTops[] = {13, 27, 41, 17, 32};
constexpr int SeqLefts[] = {6, 6, 116, 150, 184};
constexpr int SeqTops[] = {13, 27, 41, 13, 16};
constexpr QRgb SeqTypeColour = 0xE85757;

} // namespace

TemplateGrid::TemplateGrid(TemplateSets& sets, TemplateLibrary::Kind kind, QWidget* parent)
    : ListCanvas(parent), sets_(sets), kind_(kind)
{
    ScrollPictures::ensureRegistered();
    // A press takes the keyboard focus, so the arrow keys move the selection; Tab passes it by.
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    model_.repaint = [this] { update(); };
    model_.heightSource = [this] { return height(); };
    model_.Rows = 0;
    model_.Row = -1;
    // Set up now rather than at the first showing: the host sizes the grid by its rows while
    // it may still be hidden.
    Set_Style();
    CanvasControl::setVisible(false);
}

void TemplateGrid::Set_Style()
{
    const bool seq = kind_ == TemplateLibrary::Kind::Sequencer;
    model_.Cols = 4;
    model_.RowHeight = 46;
    for (int f = 0; f <= model_.Cols; ++f) {
        const std::size_t i = std::size_t(f);
        model_.ColWidth[i] = Fields[f].width;
        model_.TextSizes[i] = Fields[f].size;
        model_.TextLefts[i] = seq ? SeqLefts[f] : FltLefts[f];
        model_.TextTops[i] = seq ? SeqTops[f] : FltTops[f];
        model_.setColors_Columns(f, Fields[f].fore, Fields[f].foreSel);
    }
    if (seq)
        model_.setColors_Columns(4, SeqTypeColour, SeqTypeColour);
    model_.SetColors_Back(0x000000, 0x4E4E4E, 0x7C7C7C);
}

// --- the set ---

void TemplateGrid::setVisible()
{
    const int count = TemplateLibrary::Count(sets_, kind_);
    if (count <= 0) {
        CanvasControl::setVisible(false);
        return;
    }
    model_.Rows = count;
    // After a clear or a large delete the view may lie past the new end: bring it back, so no
    // template is above the top line without a bar to reach it.
    model_.SetMax();
    const int limit = model_.scrollVisible ? model_.Max : 0;
    if (model_.TopIndex > limit || model_.Value > limit) {
        model_.TopIndex = std::min(model_.TopIndex, limit);
        model_.Value = std::min(model_.Value, limit);
    }
    CanvasControl::setVisible(true);
    reDraw(false);
}

void TemplateGrid::TemplateAdd(const QByteArray& record)
{
    model_.Rows = TemplateLibrary::Count(sets_, kind_);
    TemplateLibrary::Add(sets_, kind_, record);
}

void TemplateGrid::TemplateDelete()
{
    const int count = TemplateLibrary::Count(sets_, kind_);
    if (count == 0 || model_.Row < 0 || model_.Row >= count)
        return;
    TemplateLibrary::Delete(sets_, kind_, model_.Row);
    setVisible();
}

void TemplateGrid::TemplateReset()
{
    TemplateLibrary::Reset(sets_, kind_);
    model_.Rows = 0;
    setVisible();
}

// --- painting ---

void TemplateGrid::paintRow(QPainter& g, int row, int y) const
{
    const int w = width() - StripWidth;
    const int h = model_.RowHeight;
    const bool selected = row == model_.Row;
    paintRowGround(g, y, w, h, selected, model_.Color_BackSel);
    for (int f = 0; f <= model_.Cols; ++f) {
        const std::size_t i = std::size_t(f);
        QString text = GetCaption ? GetCaption(row, f) : QString();
        QColor colour(selected ? model_.Color_ForeSel[i] : model_.Color_Fore[i]);
        // A sequencer whose template is switched off: its type in grey, without the star.
        if (f == 4 && text.startsWith(QLatin1Char('*'))) {
            colour = QColor(StarredColour);
            text.remove(0, 1);
        }
        if (text.isEmpty())
            continue;
        g.setFont(PanelLook::font(QStringLiteral("Arial"), std::max(model_.TextSizes[i], 1), selected));
        g.setPen(colour);
        PanelLook::drawText(g, QPointF(model_.TextLefts[i], y + model_.TextTops[i]), text);
    }
    PanelLook::pixelLine(g, 0, y + h - 1, w - 1, y + h - 1, QColor(model_.Color_Grid));
}

QImage TemplateGrid::drawRow(int row) const
{
    QImage picture = ScrollPictures::newPicture(width() - StripWidth, std::max(model_.RowHeight, 1));
    QPainter g(&picture);
    g.setClipRect(QRect(0, 0, width() - StripWidth, model_.RowHeight));
    paintRow(g, row, 0);
    return picture;
}

void TemplateGrid::PaintMe(QPainter& g)
{
    const int w = width() - StripWidth;
    const int h = height();
    QImage PPP = ScrollPictures::newPicture(w, h);
    PPP.fill(Qt::transparent);
    {
        QPainter p(&PPP);
        int y = 0;
        if (model_.RowHeight > 0) {
            const int last = model_.lastDrawnRow();
            for (int row = model_.TopIndex; row <= last; ++row) {
                paintRow(p, row, y);
                y += model_.RowHeight;
            }
        }
        if (y < h)
            p.fillRect(QRect(0, y, w, h - y), QColor(model_.Color_Back));
        PanelLook::pixelFrame(p, 0, 0, w, h, QColor(model_.Color_Grid));
    }
    g.drawImage(0, 0, PPP);
}

void TemplateGrid::Paint_Scroll(QPainter& g)
{
    if (!model_.scrollVisible)
        return;
    const int bar = width() - BarWidth;
    const int t = height() - 2 * QrvGridContModel::ArrowSize;
    if (t > 0) {
        QImage track = ScrollPictures::newPicture(BarWidth, t);
        QPainter p(&track);
        p.fillRect(QRect(0, 0, BarWidth, t), QColor(TrackFill));
        PanelLook::pixelFrame(p, 0, 0, BarWidth, t, QColor(TrackFrame));
        if (model_.hasThumb())
            p.drawPixmap(0, model_.CalculateTop(), _x_Thumb_Ver::Thumb_Ver());
        p.end();
        g.drawImage(bar, QrvGridContModel::ArrowSize, track);
    }
    g.drawPixmap(bar, 0, _x_Top_Ver::Top_Ver());
    g.drawPixmap(bar, height() - QrvGridContModel::ArrowSize, _x_Bottom_Ver::Bottom_Ver());
}

void TemplateGrid::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    PaintMe(g);
    model_.SetMax();
    Paint_Scroll(g);
}

// --- input ---

bool TemplateGrid::Event_MouseDown(int x, int y, bool contextual)
{
    setFocus(Qt::MouseFocusReason);
    if (model_.Rows == 0)
        return false;
    if (x > width() - StripWidth)
        return Scroll_MouseDown(y);
    // A press anywhere below the last template means the last one.
    const int row = model_.get_Row(y);
    if (contextual) {
        emit Pop_Menu(row, model_.find_column(x), x, y);
        reDraw(false);
        return false;
    }
    model_.Row = row;
    emit ValueChanged(row);
    reDraw(false);
    return false;
}

bool TemplateGrid::Scroll_MouseDown(int y) { return model_.scrollBarPress(y); }

void TemplateGrid::Event_MouseDrag(int x, int y)
{
    (void)x;
    model_.SetPosition(model_.dragPosition(y));
}

bool TemplateGrid::Event_MouseWheel(int x, int y, int deltaX, int deltaY)
{
    (void)x, (void)y, (void)deltaX;
    model_.wheel(msX > width() - StripWidth, deltaY);
    return true;
}

bool TemplateGrid::Event_KeyDown(int code)
{
    if (code == 28 || code == 30)
        Increment(-1);
    else if (code == 29 || code == 31)
        Increment(1);
    else
        return false;
    return true;
}

void TemplateGrid::Increment(int step)
{
    int r = model_.Row + step;
    if (r < 0)
        r = 0;
    if (r > model_.Rows - 1)
        r = r - 1;
    if (r == model_.Row)
        return;
    model_.Row = r;
    emit ValueChanged(r);
    const int top = model_.TopIndex;
    if (step < 0) {
        if (r < top && top > 0)
            model_.SetPosition(top - 1);
    } else if (step > 0 && model_.RowHeight > 0) {
        const int lastWhole = int(double(height()) / double(model_.RowHeight) - 1.0);
        if (r - top > lastWhole && top + 1 < model_.Max)
            model_.SetPosition(top + 1);
    }
    reDraw(false);
}

// --- the platform's events ---

bool TemplateGrid::pressAt(QPoint at, bool contextual, Qt::KeyboardModifiers)
{
    return Event_MouseDown(at.x(), at.y(), contextual);
}

void TemplateGrid::mouseReleaseEvent(QMouseEvent*) { pressHeld_ = false; }
