/*
 * Draws one four-stage envelope and edits it by mouse and wheel. SetValueX and SetValueY store a
 * clamped value and recompute every point's pixel position in XX and YY; PaintMeP (or PaintMe
 * without a background) renders the shape into the SLF image, and paintEvent copies SLF to the
 * screen at the ScaleWN display scale. A press picks a handle with handleAt, a drag turns pointer
 * movement into values, and ValueChangedX or ValueChangedY writes each change to the session's
 * buffer under the byte numbers set by InitializePar. Event_Open must run before any value is set,
 * since Initialize sets Scale, the handle flags and the images.
 */
#include "editor/panels/EnvClass.h"

#include "controls/PanelLook.h"
#include "controls/PictureFactory.h"
#include "controls/Pictures.h"
#include "controls/WheelNotches.h"
#include "editor/panels/PanelDrawing.h"
#include "platform/Settings.h"
#include "model/EditSession.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

const QColor AreaFill{0x6b, 0x6b, 0x6b};
const QColor ShapeLine{0xb9, 0xb9, 0xb9};
const QColor LabelText{0xcd, 0xcd, 0xcd};
const QColor PlainGround{0x29, 0x54, 0x54};
const QColor MidGrid{0x00, 0x8a, 0x23};

// The top of both the time and the level ranges.
constexpr int LastValue = 127;

// The ground of the drawing area: the instrument's dark display glass with a faint grid.
void drawEnvelopeBack(QPainter& p, QSize s)
{
    PanelDrawing::fillGlass(p, QRect(QPoint(0, 0), s));
    const QColor grid(0x1a, 0x40, 0x47);
    const int a = (s.height() - 5) / 4;
    for (int k = 0; k <= 4; ++k)
        PanelLook::pixelLine(p, 0, k * a + 3, s.width() - 1, k * a + 3, grid);
    for (int x = a; x < s.width(); x += a)
        PanelLook::pixelLine(p, x, 3, x, s.height() - 4, grid);
}

// Runs once during static initialisation and registers the painter above for a 200 x 58 picture
// under that name; Event_Open reads the flag so the variable is used.
const bool pictures = [] {
    PictureFactory::registerPicture(QStringLiteral("EnvBkNew.png"), QSize(200, 58), drawEnvelopeBack);
    return true;
}();

// Sized in device pixels but painted in logical ones: at a ratio of 2 a 200 x 58 request gives a
// 400 x 116 image that paints as 200 x 58. A zero or negative size becomes 1.
QImage newPicture(int width, int height)
{
    const qreal ratio = PictureFactory::devicePixelRatio();
    QImage image((QSizeF(std::max(width, 1), std::max(height, 1)) * ratio).toSize(),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

EnvClass::EnvClass(int index, EditSession& session, const Settings& settings, QWidget* parent)
    : QWidget(parent), index_(index), session_(session), settings_(settings)
{
    // Hidden until the edit strip places and shows it.
    setVisible(false);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground); // the panel shows around the drawing area
}

void EnvClass::Event_Open()
{
    (void)pictures;
    // Gives the drawing area its place at (10, 10) and its 200 x 58 size, with background and
    // grid.
    Initialize(10, 10, 200, 58, 3, true, true);
    PaintMeP();
}

void EnvClass::Initialize(int left, int top, int width, int height, int lines, bool withBackground,
                          bool withGrid)
{
    (void)lines; // the shape always has four segments
    // Display scale 1 until ScaleMe changes it.
    ScaleWN = 1.0f;
    Eleft = left;
    ETop = top;
    EWidth = width;
    EHeight = height;
    HasGrid = withGrid;
    NumberOfLines = 3;
    HasBk = withBackground;
    // The background is drawn once into SLFbk; PaintMeP copies it under the shape on each repaint.
    if (withBackground) {
        SLFbk = newPicture(width, height);
        QPainter g(&SLFbk);
        const QPixmap& back = _x_EnvBkNew::EnvBkNew();
        if (!back.isNull())
            g.drawPixmap(QPointF(0, 0), back);
    }
    SkipY.fill(false);
    Box.fill(false);
    // Only point 2 moves up and down; points 1, 2 and 4 have grips, so the start and the plateau's
    // end cannot be grabbed.
    SkipY[1] = SkipY[3] = SkipY[4] = true;
    Box[1] = Box[2] = Box[4] = true;
    MaxX = LastValue;
    MinY = 0;
    MaxY = LastValue;
    // Pixels per value unit: (58 - 6) / 127 is about 0.41, so a full 127 spans 52 of the 58 rows
    // and leaves a 3-pixel margin top and bottom.
    Scale = static_cast<float>(height - 6) / 127.0f;
    SLF = newPicture(width, height);
    SetValueY(1, 127); // the attack peaks at the top
    SetValueX(3, 80);  // the sustain plateau's fixed length
}

// Index 0 is the start point and is never set. Each call rebuilds all positions as a running sum,
// truncating per step: attack 64 gives XX[1] = int(64 * 0.41) = 26, and decay 127 then gives XX[2]
// = int(26 + 52.0) = 78.
void EnvClass::SetValueX(int index, int value)
{
    if (index <= 0 || index >= int(ValueX.size()))
        return;
    // A byte above the range (a received or loaded program may hold one) is shown at the end
    // of the range; the program keeps its byte.
    ValueX[std::size_t(index)] = std::clamp(value, 0, LastValue);
    for (std::size_t k = 1; k <= 10; ++k)
        XX[k] = static_cast<int>(XX[k - 1] + ValueX[k] * static_cast<double>(Scale));
}

// Y is inverted for the screen: with a 58-row area, value 127 lands on row 55 - 52 = 3 and value 0
// on row 55.
void EnvClass::SetValueY(int index, int value)
{
    if (index < 0 || index >= int(ValueY.size()))
        return;
    value = std::clamp(value, MinY, MaxY); // shown within the range, as SetValueX does
    ValueY[std::size_t(index)] = value - offset;
    // Point 3 copies point 2 so the sustain plateau stays level.
    ValueY[3] = ValueY[2];
    for (std::size_t k = 0; k <= 10; ++k)
        YY[k] = static_cast<int>(EHeight - 3 - ValueY[k] * static_cast<double>(Scale));
}

// Only the three horizontal handles map to program bytes; point 3's fixed length and any other
// index send nothing.
void EnvClass::ValueChangedX(int index, int value)
{
    switch (index) {
    case 1: session_.set(Par1, value, Origin::User); break;
    case 2: session_.set(Par2, value, Origin::User); break;
    case 4: session_.set(Par4, value, Origin::User); break;
    default: break;
    }
}

void EnvClass::ValueChangedY(int index, int value)
{
    if (index == 2)
        session_.set(Par3, value, Origin::User);
}

// The grip is a 12 x 12 box around each point, shifted by the drawing area's corner and scaled by
// ScaleWN; points 0 to 4 are tried in order and the first handle hit wins. With XX[1] = 26, YY[1]
// = 3 and the area at (10, 10), x must lie in (30, 42) and y in (7, 19).
int EnvClass::handleAt(int X, int Y) const
{
    for (int i = 0; i <= NumberOfLines + 1; ++i) {
        const std::size_t k = std::size_t(i);
        const bool hit = (XX[k] + Eleft - 6) * ScaleWN < X && X < (XX[k] + Eleft + 6) * ScaleWN
                         && (YY[k] + ETop - 6) * ScaleWN < Y && Y < (YY[k] + ETop + 6) * ScaleWN;
        if (hit && Box[k])
            return i;
    }
    return -1;
}

bool EnvClass::Event_MouseDown(int X, int Y)
{
    // Cleared first, so a press that misses every grip ends any drag.
    DragOn = false;
    const int i = handleAt(X, Y);
    if (i < 0)
        return false;
    const std::size_t k = std::size_t(i);
    DownIndex = i;
    Down = true;
    CurrentY = Y;
    CurrentX = X;
    DragOn = true;
    // The grab values are the base that Event_MouseDrag adds pointer movement to.
    DValX = ValueX[k];
    DvalY = ValueY[k];
    return true;
}

void EnvClass::Event_MouseWheel(int handle, int notches)
{
    const std::size_t k = std::size_t(handle);
    if (handle < 0 || k >= Box.size() || !Box[k] || notches == 0)
        return;
    // Handles 1 and 4 only move sideways and the wheel turns their time; handle 2 has a level, and
    // the wheel turns that.
    if (SkipY[k]) {
        const int v = std::clamp(settings_.wheelStepped(ValueX[k], notches), 0, MaxX);
        // An unchanged value, such as one already at the range's end, sends nothing.
        if (v == ValueX[k])
            return;
        SetValueX(handle, v);
        ValueChangedX(handle, ValueX[k]);
    } else {
        const int w = std::clamp(settings_.wheelStepped(ValueY[k] + offset, notches), MinY, MaxY);
        if (w == ValueY[k] + offset)
            return;
        SetValueY(handle, w);
        ValueChangedY(handle, ValueY[k] + offset);
    }
}

void EnvClass::Event_MouseDrag(int X, int Y)
{
    if (!DragOn)
        return;
    const int h = DownIndex;
    const std::size_t k = std::size_t(h);
    // Values follow pointer movement one unit per pixel from the grab: 10 pixels right of the grab
    // point adds 10 to the grabbed value whatever the scale. xxx and yyy hold the last handled
    // coordinates so repeated ones send nothing.
    if (X != xxx) {
        xxx = X;
        int v = DValX + (X - CurrentX);
        v = std::max(std::min(v, MaxX), 0);
        if (v == ValueX[k])
            return; // the vertical part of this event is not handled
        SetValueX(h, v);
        ValueChangedX(h, ValueX[k]);
    }
    if (Y != yyy) {
        // Handles 1 and 4 ignore vertical movement.
        if (SkipY[k])
            return;
        yyy = Y;
        // Screen y grows downwards, so the grab y minus the current y is positive when the pointer
        // rises.
        int w = DvalY + offset + (CurrentY - Y); // upwards increases
        w = std::max(std::min(w, MaxY), MinY);
        if (w == ValueY[k])
            return;
        SetValueY(h, w);
        ValueChangedY(h, ValueY[k] + offset);
    }
}

void EnvClass::Event_MouseUp(int, int)
{
    DragOn = false;
    Down = false;
    // The label disappears now that Down is false; the repaint follows whether a background was
    // set up.
    if (HasBk)
        PaintMeP();
    else
        PaintMe();
    reDraw(false);
}

void EnvClass::wheelEvent(QWheelEvent* event)
{
    // Over a handle the wheel is the handle's; elsewhere it goes on to the panel.
    const QPoint at = event->position().toPoint();
    const int handle = handleAt(at.x(), at.y());
    if (handle < 0) {
        event->ignore();
        return;
    }
    // The notch count comes from WheelNotches, which takes it from the event for this widget.
    Event_MouseWheel(handle, WheelNotches::take(*event, this));
    event->accept();
}

void EnvClass::paintShape(QPainter& g, bool fill)
{
    const int last = NumberOfLines + 1;
    // The polygon and lines are drawn without antialiasing and only the grip dots with it.
    g.setRenderHint(QPainter::Antialiasing, false);
    if (fill) {
        QPolygon area;
        // The filled area runs through points 0 to 4 and closes back to point 0.
        for (int i = 0; i <= last; ++i)
            area << QPoint(XX[std::size_t(i)], YY[std::size_t(i)]);
        g.setPen(Qt::NoPen);
        g.setBrush(AreaFill);
        g.drawPolygon(area);
    }
    g.setPen(ShapeLine);
    g.setBrush(Qt::NoBrush);
    for (int i = 0; i <= NumberOfLines; ++i)
        g.drawLine(XX[std::size_t(i)], YY[std::size_t(i)], XX[std::size_t(i) + 1], YY[std::size_t(i) + 1]);
    g.setRenderHint(QPainter::Antialiasing, true);
    g.setPen(Qt::NoPen);
    g.setBrush(ShapeLine);
    for (int i = 0; i <= last; ++i)
        if (Box[std::size_t(i)])
            g.drawEllipse(QRectF(XX[std::size_t(i)] - 2, YY[std::size_t(i)] - 2, 4, 4));
    g.setRenderHint(QPainter::Antialiasing, false);
}

void EnvClass::paintLabel(QPainter& g)
{
    // Shown only while a handle is held, as "X , Y" of that handle.
    if (!Down)
        return;
    const std::size_t h = std::size_t(DownIndex);
    g.setFont(PanelLook::font(QStringLiteral("Arial"), 9));
    g.setPen(LabelText);
    const QString label = QString::number(ValueX[h]) + QStringLiteral(" , ") + QString::number(ValueY[h] + offset);
    // Kept at least 15 rows down so the text stays inside the area when the handle is near the
    // top.
    PanelLook::drawText(g, QPointF(XX[h] + 5, std::max(YY[h], 15)), label);
}

void EnvClass::PaintMeP()
{
    // Cleared to transparent, so the panel shows through anything not drawn.
    SLF.fill(Qt::transparent);
    QPainter g(&SLF);
    if (!SLFbk.isNull())
        g.drawImage(QPointF(0, 0), SLFbk);
    paintShape(g, true);
    paintLabel(g);
}

void EnvClass::PaintMe()
{
    QPainter g(&SLF);
    g.fillRect(QRect(0, 0, EWidth, EHeight), PlainGround);
    // Without a grid a is 0, and the middle line below is drawn at row 3.
    const int a = HasGrid ? (EHeight - 5) / 4 : 0;
    if (HasGrid) {
        for (int y : {3, a + 3, 3 * a + 3, 4 * a + 3})
            PanelLook::pixelLine(g, 0, y, EWidth, y, AreaFill);
        for (int x = a; a > 0 && x < width(); x += a)
            PanelLook::pixelLine(g, x, 3, x, height() - 3, AreaFill);
    }
    PanelLook::pixelLine(g, 0, 2 * a + 3, width(), 2 * a + 3, HasMidGrid ? MidGrid : AreaFill);
    paintShape(g, false);
    paintLabel(g);
    // A black edge at top and left and a light one at bottom and right give the area a sunken
    // frame.
    PanelLook::pixelLine(g, 0, 1, EWidth, 1, Qt::black);
    PanelLook::pixelLine(g, 1, 0, 1, EHeight, Qt::black);
    PanelLook::pixelLine(g, 0, EHeight - 1, EWidth, EHeight - 1, QColor(0xf5, 0xf5, 0xf5));
    PanelLook::pixelLine(g, EWidth - 1, 0, EWidth - 1, EHeight, QColor(0xf5, 0xf5, 0xf5));
}

// Only stored; it takes effect on the next paint and on the next hit test.
void EnvClass::ScaleMe(float scale) { ScaleWN = scale; }

// The parent panel's position on the strip is subtracted: with the panel at (100, 50), strip point
// (600, 94) becomes (500, 44) in the panel.
void EnvClass::setBounds(int left, int top, int width, int height)
{
    const QPoint origin = parentWidget() ? parentWidget()->pos() : QPoint();
    setGeometry(left - origin.x(), top - origin.y(), width, height);
}

QRect EnvClass::stripBounds() const
{
    const QPoint origin = parentWidget() ? parentWidget()->pos() : QPoint();
    // The inverse of setBounds.
    return geometry().translated(origin);
}

void EnvClass::Resized() { reDraw(false); }

void EnvClass::SetValue(int stage, int value)
{
    // The stages map to handles as loadEnvelope in the edit strip does: attack and decay the times
    // of points 1 and 2, sustain the level of point 2, release the time of point 4.
    switch (stage) {
    case 0: SetValueX(1, value); break;
    case 1: SetValueX(2, value); break;
    case 2: SetValueY(2, value); break;
    case 3: SetValueX(4, value); break;
    default: break;
    }
    PaintMeP();
    reDraw(false);
}

void EnvClass::SetValueS(int attack, int decay, int sustain, int release)
{
    SetValueX(1, attack);
    SetValueX(2, decay);
    SetValueY(2, sustain);
    SetValueX(4, release);
    PaintMeP();
    reDraw(false);
}

void EnvClass::InitializePar(int attack, int decay, int sustain, int release)
{
    // The byte numbers ValueChangedX and ValueChangedY write to; until this runs they are 0.
    Par1 = attack;
    Par2 = decay;
    Par3 = sustain;
    Par4 = release;
}

void EnvClass::InitializeNR(int attack, int decay, int sustain, int release)
{
    NRPN1 = attack;
    NRPN2 = decay;
    NRPN3 = sustain;
    NRPN4 = release;
}

void EnvClass::reDraw(bool eraseBackground)
{
    (void)eraseBackground;
    // The erase flag is ignored: update only schedules paintEvent, which copies the already
    // painted SLF.
    update();
}

void EnvClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The image is stretched with the display scale, as the grips in handleAt are.
    p.drawImage(QRectF(Eleft * ScaleWN, ETop * ScaleWN, EWidth * ScaleWN, EHeight * ScaleWN), SLF);
}

void EnvClass::mousePressEvent(QMouseEvent* event)
{
    // A press during a tracked drag is ignored, so a second button cannot restart the grab.
    if (tracking_)
        return;
    const QPoint at = event->position().toPoint();
    // Tracking begins only when the press lands on a grip; moves and releases without it are
    // dropped.
    tracking_ = Event_MouseDown(at.x(), at.y());
}

void EnvClass::mouseMoveEvent(QMouseEvent* event)
{
    if (!tracking_)
        return;
    const QPoint at = event->position().toPoint();
    Event_MouseDrag(at.x(), at.y());
}

void EnvClass::mouseReleaseEvent(QMouseEvent* event)
{
    if (!tracking_)
        return;
    tracking_ = false;
    const QPoint at = event->position().toPoint();
    Event_MouseUp(at.x(), at.y());
}
