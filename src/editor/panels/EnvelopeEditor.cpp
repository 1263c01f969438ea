/*
 * Keeps one envelope as per-point length and level values, turns them into pixel positions inside
 * a drawing area, paints the shape into an offscreen image and copies that image to the widget on
 * each paint. Mouse and wheel events go through pressAt, dragTo, releaseAt and turnWheel, which
 * change values with setPointX or setPointY and pass the new value to the session through
 * pointXChanged or pointYChanged. Values from elsewhere come in through setStage or setStages,
 * which repaint the image without sending anything back. setUp (run by open) must come first: it
 * sizes the image and sets the scale, the handle flags and the point count that hit testing and
 * painting rely on.
 */
#include "editor/panels/EnvelopeEditor.h"

#include "controls/PanelLook.h"
#include "controls/PictureFactory.h"
#include "controls/Pictures.h"
#include "controls/ui/WheelNotches.h"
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

// AreaFill fills the shape under the ground picture and also draws the grid lines in repaintShape.
const QColor AreaFill{0x6b, 0x6b, 0x6b};
const QColor ShapeLine{0xb9, 0xb9, 0xb9};
const QColor LabelText{0xcd, 0xcd, 0xcd};
const QColor PlainGround{0x29, 0x54, 0x54};
const QColor MidGrid{0x00, 0x8a, 0x23};

// The top of every length and level. setUp uses it for maxX_ and maxY_, and setPointX clamps to
// it.
constexpr int LastValue = 127;

// The ground of the drawing area: the instrument's dark display glass with a faint grid.
void drawEnvelopeBack(QPainter& p, QSize s)
{
    PanelDrawing::fillGlass(p, QRect(QPoint(0, 0), s));
    const QColor grid(0x1a, 0x40, 0x47);
    // The grid spacing. For the registered 200 x 58 picture, a = 53 / 4 = 13, so the rows fall at
    // y 3, 16, 29, 42 and 55 and the columns every 13 pixels.
    const int a = (s.height() - 5) / 4;
    for (int k = 0; k <= 4; ++k)
        PanelLook::pixelLine(p, 0, k * a + 3, s.width() - 1, k * a + 3, grid);
    for (int x = a; x < s.width(); x += a)
        PanelLook::pixelLine(p, x, 3, x, s.height() - 4, grid);
}

QImage newPicture(int width, int height)
{
    const qreal ratio = PictureFactory::devicePixelRatio();
    // The image is sized in device pixels, and a width or height below 1 becomes 1. At ratio 2,
    // 200 x 58 becomes 400 x 116 pixels, while painters still work in logical units through the
    // device pixel ratio set below.
    QImage image((QSizeF(std::max(width, 1), std::max(height, 1)) * ratio).toSize(),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

EnvelopeEditor::EnvelopeEditor(int index, EditSession& session, const platform::Settings& settings, QWidget* parent)
    : QWidget(parent), index_(index), session_(session), settings_(settings)
{
    registerPictures();
    setVisible(false);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground); // the panel shows around the drawing area
}

void EnvelopeEditor::registerPictures()
{
    PictureFactory::registerOnce([] {
        PictureFactory::registerPicture(PictureFile::envelopeEditorGround(), QSize(200, 58), drawEnvelopeBack);
    });
}

void EnvelopeEditor::open()
{
    // The area at (10, 10), 200 x 58, matches the registered ground picture, so the pixmap covers
    // it exactly.
    setUp(10, 10, 200, 58, 3, true, true);
    paintBackground();
}

void EnvelopeEditor::setUp(int left, int top, int width, int height, int lines, bool withBackground,
                          bool withGrid)
{
    (void)lines; // the shape always has four segments
    displayScale_ = 1.0f;
    areaLeft_ = left;
    areaTop_ = top;
    areaWidth_ = width;
    areaHeight_ = height;
    hasGrid_ = withGrid;
    gridLines_ = 3;
    hasBackground_ = withBackground;
    fixedLevel_.fill(false);
    isHandle_.fill(false);
    // Points 1, 3 and 4 move only sideways: dragTo ignores their vertical motion and turnWheel
    // changes their length. Point 2 is the one handle whose level changes.
    fixedLevel_[1] = fixedLevel_[3] = fixedLevel_[4] = true;
    // Only these points respond to handleAt and get a dot. Point 3 follows point 2 and cannot be
    // grabbed.
    isHandle_[1] = isHandle_[2] = isHandle_[4] = true;
    maxX_ = LastValue;
    minY_ = 0;
    maxY_ = LastValue;
    // For height 58 this is 52 / 127, about 0.41 pixels per unit. Level 127 lands at y 3 and level
    // 0 at y 55, the top and bottom grid rows. The same factor scales lengths sideways.
    pixelsPerUnit_ = static_cast<float>(height - 6) / 127.0f;
    shapePicture_ = newPicture(width, height);
    setPointY(1, 127); // the attack peaks at the top
    setPointX(3, 80);  // the sustain plateau's fixed length
}

void EnvelopeEditor::setPointX(int index, int value)
{
    // Point 0 is rejected, so valuesX_[0] and pointX_[0] stay 0 and the shape always starts at the
    // left edge.
    if (index <= 0 || index >= int(valuesX_.size()))
        return;
    // A byte above the range (a received or loaded program may hold one) is shown at the end
    // of the range; the program keeps its byte.
    valuesX_[std::size_t(index)] = std::clamp(value, 0, LastValue);
    // Positions are running sums truncated at each step, so rounding accumulates. An attack of 127
    // puts point 1 at int(127 × 0.41) = 52. Points past 4 hold length 0 and sit on point 4.
    for (std::size_t k = 1; k <= 10; ++k)
        pointX_[k] = static_cast<int>(pointX_[k - 1] + valuesX_[k] * static_cast<double>(pixelsPerUnit_));
}

void EnvelopeEditor::setPointY(int index, int value)
{
    if (index < 0 || index >= int(valuesY_.size()))
        return;
    value = std::clamp(value, minY_, maxY_); // shown within the range, as setPointX does
    valuesY_[std::size_t(index)] = value - levelBias_;
    // Point 3 copies point 2's level so the sustain plateau stays flat; every level change
    // refreshes it.
    valuesY_[3] = valuesY_[2];
    // Screen y grows downward, so each level is subtracted from the bottom margin. A level of 64
    // gives int(55 − 26.2) = 28.
    for (std::size_t k = 0; k <= 10; ++k)
        pointY_[k] = static_cast<int>(areaHeight_ - 3 - valuesY_[k] * static_cast<double>(pixelsPerUnit_));
}

void EnvelopeEditor::pointXChanged(int index, int value)
{
    // Only handles 1, 2 and 4 map to program bytes. The plateau length of point 3 is never sent.
    switch (index) {
    case 1: session_.set(attackByte_, value, Origin::User); break;
    case 2: session_.set(decayByte_, value, Origin::User); break;
    case 4: session_.set(releaseByte_, value, Origin::User); break;
    default: break;
    }
}

void EnvelopeEditor::pointYChanged(int index, int value)
{
    // Only point 2's level is a program byte: the sustain.
    if (index == 2)
        session_.set(sustainByte_, value, Origin::User);
}

int EnvelopeEditor::handleAt(int X, int Y) const
{
    // Scans points 0 to gridLines_ + 1 in widget coordinates; the area offset is added before
    // scaling. The first handle whose 12 × 12 grip strictly contains the pointer wins, so
    // overlapping grips favour the lower point.
    for (int i = 0; i <= gridLines_ + 1; ++i) {
        const std::size_t k = std::size_t(i);
        const bool hit = (pointX_[k] + areaLeft_ - 6) * displayScale_ < X && X < (pointX_[k] + areaLeft_ + 6) * displayScale_
                         && (pointY_[k] + areaTop_ - 6) * displayScale_ < Y && Y < (pointY_[k] + areaTop_ + 6) * displayScale_;
        if (hit && isHandle_[k])
            return i;
    }
    return -1;
}

bool EnvelopeEditor::pressAt(int X, int Y)
{
    dragging_ = false;
    const int i = handleAt(X, Y);
    if (i < 0)
        return false;
    const std::size_t k = std::size_t(i);
    // The grab position and values are kept so each drag step is measured from the grab, not from
    // the previous event.
    heldPoint_ = i;
    held_ = true;
    grabY_ = Y;
    grabX_ = X;
    dragging_ = true;
    grabValueX_ = valuesX_[k];
    grabValueY_ = valuesY_[k];
    return true;
}

void EnvelopeEditor::turnWheel(int handle, int notches)
{
    const std::size_t k = std::size_t(handle);
    if (handle < 0 || k >= isHandle_.size() || !isHandle_[k] || notches == 0)
        return;
    if (fixedLevel_[k]) {
        // The stepped value is clamped to 0 to maxX_. An unchanged value returns without sending
        // anything.
        const int v = std::clamp(settings_.wheelStepped(valuesX_[k], notches), 0, maxX_);
        if (v == valuesX_[k])
            return;
        setPointX(handle, v);
        pointXChanged(handle, valuesX_[k]);
    } else {
        const int w = std::clamp(settings_.wheelStepped(valuesY_[k] + levelBias_, notches), minY_, maxY_);
        if (w == valuesY_[k] + levelBias_)
            return;
        setPointY(handle, w);
        pointYChanged(handle, valuesY_[k] + levelBias_);
    }
}

void EnvelopeEditor::dragTo(int X, int Y)
{
    if (!dragging_)
        return;
    const int h = heldPoint_;
    const std::size_t k = std::size_t(h);
    if (X != lastDragX_) {
        lastDragX_ = X;
        // One pixel of pointer travel is one unit. Grabbed at x 100 with length 40, a move to x
        // 130 gives 70, then clamped to 0 to 127.
        int v = grabValueX_ + (X - grabX_);
        v = std::max(std::min(v, maxX_), 0);
        if (v == valuesX_[k])
            return; // the vertical part of this event is not handled
        setPointX(h, v);
        pointXChanged(h, valuesX_[k]);
    }
    if (Y != lastDragY_) {
        // A handle that moves only sideways ignores vertical motion.
        if (fixedLevel_[k])
            return;
        lastDragY_ = Y;
        int w = grabValueY_ + levelBias_ + (grabY_ - Y); // upwards increases
        w = std::max(std::min(w, maxY_), minY_);
        if (w == valuesY_[k])
            return;
        setPointY(h, w);
        pointYChanged(h, valuesY_[k] + levelBias_);
    }
}

void EnvelopeEditor::releaseAt(int, int)
{
    dragging_ = false;
    held_ = false;
    // With the ground picture on (as open sets it), the shape is drawn over that picture;
    // otherwise repaintShape draws its own plain ground and grid.
    if (hasBackground_)
        paintBackground();
    else
        repaintShape();
    redraw(false);
}

void EnvelopeEditor::wheelEvent(QWheelEvent* event)
{
    // Over a handle the wheel is the handle's; elsewhere it goes on to the panel.
    const QPoint at = event->position().toPoint();
    const int handle = handleAt(at.x(), at.y());
    if (handle < 0) {
        // An ignored wheel event goes on to the parent panel.
        event->ignore();
        return;
    }
    turnWheel(handle, WheelNotches::take(*event, this));
    event->accept();
}

void EnvelopeEditor::paintShape(QPainter& g, bool fill)
{
    const int last = gridLines_ + 1;
    g.setRenderHint(QPainter::Antialiasing, false);
    // drawPolygon closes the outline from point 4 back to point 0. Both rest at level 0, so the
    // closing edge runs along the bottom.
    if (fill) {
        QPolygon area;
        for (int i = 0; i <= last; ++i)
            area << QPoint(pointX_[std::size_t(i)], pointY_[std::size_t(i)]);
        g.setPen(Qt::NoPen);
        g.setBrush(AreaFill);
        g.drawPolygon(area);
    }
    g.setPen(ShapeLine);
    g.setBrush(Qt::NoBrush);
    // Connects each point to the next: four segments once setUp has set gridLines_ to 3.
    for (int i = 0; i <= gridLines_; ++i)
        g.drawLine(pointX_[std::size_t(i)], pointY_[std::size_t(i)], pointX_[std::size_t(i) + 1], pointY_[std::size_t(i) + 1]);
    // Lines stay aliased for crisp pixels; only the handle dots are antialiased.
    g.setRenderHint(QPainter::Antialiasing, true);
    g.setPen(Qt::NoPen);
    g.setBrush(ShapeLine);
    for (int i = 0; i <= last; ++i)
        if (isHandle_[std::size_t(i)])
            g.drawEllipse(QRectF(pointX_[std::size_t(i)] - 2, pointY_[std::size_t(i)] - 2, 4, 4));
    g.setRenderHint(QPainter::Antialiasing, false);
}

void EnvelopeEditor::paintLabel(QPainter& g)
{
    if (!held_)
        return;
    // The label reads "length , level" for the held point, placed to its right, and its y is held
    // at no less than 15.
    const std::size_t h = std::size_t(heldPoint_);
    g.setFont(PanelLook::font(QStringLiteral("Arial"), 9));
    g.setPen(LabelText);
    const QString label = QString::number(valuesX_[h]) + QStringLiteral(" , ") + QString::number(valuesY_[h] + levelBias_);
    PanelLook::drawText(g, QPointF(pointX_[h] + 5, std::max(pointY_[h], 15)), label);
}

void EnvelopeEditor::paintBackground()
{
    // Clears the whole image first, so no earlier shape remains where the ground picture is
    // missing or transparent.
    shapePicture_.fill(Qt::transparent);
    QPainter g(&shapePicture_);
    // The background is the shared picture itself: the editors keep no copy of it.
    if (hasBackground_) {
        const QPixmap& back = Pictures::envelopeEditorGround();
        if (!back.isNull())
            g.drawPixmap(QPointF(0, 0), back);
    }
    paintShape(g, true);
    paintLabel(g);
}

void EnvelopeEditor::repaintShape()
{
    QPainter g(&shapePicture_);
    g.fillRect(QRect(0, 0, areaWidth_, areaHeight_), PlainGround);
    // With no grid, a is 0 and the middle line below falls at y 3. With the grid at height 58,
    // rows go at 3, 16, 42 and 55, and row 29 is drawn separately.
    const int a = hasGrid_ ? (areaHeight_ - 5) / 4 : 0;
    if (hasGrid_) {
        for (int y : {3, a + 3, 3 * a + 3, 4 * a + 3})
            PanelLook::pixelLine(g, 0, y, areaWidth_, y, AreaFill);
        // The a > 0 test keeps the loop from running forever when the spacing is 0.
        for (int x = a; a > 0 && x < width(); x += a)
            PanelLook::pixelLine(g, x, 3, x, height() - 3, AreaFill);
    }
    PanelLook::pixelLine(g, 0, 2 * a + 3, width(), 2 * a + 3, hasMidGrid_ ? MidGrid : AreaFill);
    paintShape(g, false);
    paintLabel(g);
    // Dark top and left edges with light bottom and right edges give the area a sunken frame.
    PanelLook::pixelLine(g, 0, 1, areaWidth_, 1, Qt::black);
    PanelLook::pixelLine(g, 1, 0, 1, areaHeight_, Qt::black);
    PanelLook::pixelLine(g, 0, areaHeight_ - 1, areaWidth_, areaHeight_ - 1, QColor(0xf5, 0xf5, 0xf5));
    PanelLook::pixelLine(g, areaWidth_ - 1, 0, areaWidth_ - 1, areaHeight_, QColor(0xf5, 0xf5, 0xf5));
}

void EnvelopeEditor::setDisplayScale(float scale) { displayScale_ = scale; }

void EnvelopeEditor::setBounds(int left, int top, int width, int height)
{
    // Takes off the parent's position, turning strip coordinates into the parent's; stripBounds
    // adds it back.
    const QPoint origin = parentWidget() ? parentWidget()->pos() : QPoint();
    setGeometry(left - origin.x(), top - origin.y(), width, height);
}

QPoint EnvelopeEditor::pointOnWidget(int point) const
{
    const QPoint inArea = pointPosition(point);
    // Adds only the area offset; the display scale is not applied.
    return {inArea.x() + areaLeft_, inArea.y() + areaTop_};
}

QRect EnvelopeEditor::stripBounds() const
{
    const QPoint origin = parentWidget() ? parentWidget()->pos() : QPoint();
    return geometry().translated(origin);
}


void EnvelopeEditor::setStage(int stage, int value)
{
    // Stages update values only and never call pointXChanged, so values arriving from elsewhere
    // are not sent back. An unknown stage still repaints.
    switch (stage) {
    case 0: setPointX(1, value); break;
    case 1: setPointX(2, value); break;
    case 2: setPointY(2, value); break;
    case 3: setPointX(4, value); break;
    default: break;
    }
    paintBackground();
    redraw(false);
}

void EnvelopeEditor::setStages(int attack, int decay, int sustain, int release)
{
    setPointX(1, attack);
    setPointX(2, decay);
    setPointY(2, sustain);
    setPointX(4, release);
    // One repaint covers all four values.
    paintBackground();
    redraw(false);
}

void EnvelopeEditor::bindBytes(int attack, int decay, int sustain, int release)
{
    attackByte_ = attack;
    decayByte_ = decay;
    sustainByte_ = sustain;
    releaseByte_ = release;
}

void EnvelopeEditor::redraw(bool eraseBackground)
{
    (void)eraseBackground;
    update();
}

void EnvelopeEditor::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Scales the area by displayScale_, the same factor handleAt uses, so hits match what is
    // drawn.
    p.drawImage(QRectF(areaLeft_ * displayScale_, areaTop_ * displayScale_, areaWidth_ * displayScale_, areaHeight_ * displayScale_), shapePicture_);
}

void EnvelopeEditor::mousePressEvent(QMouseEvent* event)
{
    // A press while tracking is ignored. tracking_ is set only when the press grabbed a handle, so
    // moves and releases after a miss do nothing.
    if (tracking_)
        return;
    const QPoint at = event->position().toPoint();
    tracking_ = pressAt(at.x(), at.y());
}

void EnvelopeEditor::mouseMoveEvent(QMouseEvent* event)
{
    if (!tracking_)
        return;
    const QPoint at = event->position().toPoint();
    dragTo(at.x(), at.y());
}

void EnvelopeEditor::mouseReleaseEvent(QMouseEvent* event)
{
    if (!tracking_)
        return;
    tracking_ = false;
    const QPoint at = event->position().toPoint();
    releaseAt(at.x(), at.y());
}
