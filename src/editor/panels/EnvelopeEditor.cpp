#include "editor/panels/EnvelopeEditor.h"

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

const bool pictures = [] {
    PictureFactory::registerPicture(QStringLiteral("EnvBkNew.png"), QSize(200, 58), drawEnvelopeBack);
    return true;
}();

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

EnvelopeEditor::EnvelopeEditor(int index, EditSession& session, const Settings& settings, QWidget* parent)
    : QWidget(parent), index_(index), session_(session), settings_(settings)
{
    setVisible(false);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground); // the panel shows around the drawing area
}

void EnvelopeEditor::open()
{
    (void)pictures;
    setUp(10, 10, 200, 58, 3, true, true);
    paintBackground();
}

void EnvelopeEditor::setUp(int left, int top, int width, int height, int lines, bool withBackground,
                          bool withGrid)
{
    (void)lines; // the shape always has four segments
    displayScale = 1.0f;
    areaLeft = left;
    areaTop = top;
    areaWidth = width;
    areaHeight = height;
    hasGrid = withGrid;
    gridLines = 3;
    hasBackground = withBackground;
    fixedLevel.fill(false);
    isHandle.fill(false);
    fixedLevel[1] = fixedLevel[3] = fixedLevel[4] = true;
    isHandle[1] = isHandle[2] = isHandle[4] = true;
    maxX = LastValue;
    minY = 0;
    maxY = LastValue;
    pixelsPerUnit = static_cast<float>(height - 6) / 127.0f;
    shapePicture = newPicture(width, height);
    setPointY(1, 127); // the attack peaks at the top
    setPointX(3, 80);  // the sustain plateau's fixed length
}

void EnvelopeEditor::setPointX(int index, int value)
{
    if (index <= 0 || index >= int(valuesX.size()))
        return;
    // A byte above the range (a received or loaded program may hold one) is shown at the end
    // of the range; the program keeps its byte.
    valuesX[std::size_t(index)] = std::clamp(value, 0, LastValue);
    for (std::size_t k = 1; k <= 10; ++k)
        pointX[k] = static_cast<int>(pointX[k - 1] + valuesX[k] * static_cast<double>(pixelsPerUnit));
}

void EnvelopeEditor::setPointY(int index, int value)
{
    if (index < 0 || index >= int(valuesY.size()))
        return;
    value = std::clamp(value, minY, maxY); // shown within the range, as setPointX does
    valuesY[std::size_t(index)] = value - levelBias;
    valuesY[3] = valuesY[2];
    for (std::size_t k = 0; k <= 10; ++k)
        pointY[k] = static_cast<int>(areaHeight - 3 - valuesY[k] * static_cast<double>(pixelsPerUnit));
}

void EnvelopeEditor::pointXChanged(int index, int value)
{
    switch (index) {
    case 1: session_.set(attackByte, value, Origin::User); break;
    case 2: session_.set(decayByte, value, Origin::User); break;
    case 4: session_.set(releaseByte, value, Origin::User); break;
    default: break;
    }
}

void EnvelopeEditor::pointYChanged(int index, int value)
{
    if (index == 2)
        session_.set(sustainByte, value, Origin::User);
}

int EnvelopeEditor::handleAt(int X, int Y) const
{
    for (int i = 0; i <= gridLines + 1; ++i) {
        const std::size_t k = std::size_t(i);
        const bool hit = (pointX[k] + areaLeft - 6) * displayScale < X && X < (pointX[k] + areaLeft + 6) * displayScale
                         && (pointY[k] + areaTop - 6) * displayScale < Y && Y < (pointY[k] + areaTop + 6) * displayScale;
        if (hit && isHandle[k])
            return i;
    }
    return -1;
}

bool EnvelopeEditor::pressAt(int X, int Y)
{
    dragging = false;
    const int i = handleAt(X, Y);
    if (i < 0)
        return false;
    const std::size_t k = std::size_t(i);
    heldPoint = i;
    held = true;
    grabY = Y;
    grabX = X;
    dragging = true;
    grabValueX = valuesX[k];
    grabValueY = valuesY[k];
    return true;
}

void EnvelopeEditor::turnWheel(int handle, int notches)
{
    const std::size_t k = std::size_t(handle);
    if (handle < 0 || k >= isHandle.size() || !isHandle[k] || notches == 0)
        return;
    if (fixedLevel[k]) {
        const int v = std::clamp(settings_.wheelStepped(valuesX[k], notches), 0, maxX);
        if (v == valuesX[k])
            return;
        setPointX(handle, v);
        pointXChanged(handle, valuesX[k]);
    } else {
        const int w = std::clamp(settings_.wheelStepped(valuesY[k] + levelBias, notches), minY, maxY);
        if (w == valuesY[k] + levelBias)
            return;
        setPointY(handle, w);
        pointYChanged(handle, valuesY[k] + levelBias);
    }
}

void EnvelopeEditor::dragTo(int X, int Y)
{
    if (!dragging)
        return;
    const int h = heldPoint;
    const std::size_t k = std::size_t(h);
    if (X != lastDragX) {
        lastDragX = X;
        int v = grabValueX + (X - grabX);
        v = std::max(std::min(v, maxX), 0);
        if (v == valuesX[k])
            return; // the vertical part of this event is not handled
        setPointX(h, v);
        pointXChanged(h, valuesX[k]);
    }
    if (Y != lastDragY) {
        if (fixedLevel[k])
            return;
        lastDragY = Y;
        int w = grabValueY + levelBias + (grabY - Y); // upwards increases
        w = std::max(std::min(w, maxY), minY);
        if (w == valuesY[k])
            return;
        setPointY(h, w);
        pointYChanged(h, valuesY[k] + levelBias);
    }
}

void EnvelopeEditor::releaseAt(int, int)
{
    dragging = false;
    held = false;
    if (hasBackground)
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
        event->ignore();
        return;
    }
    turnWheel(handle, WheelNotches::take(*event, this));
    event->accept();
}

void EnvelopeEditor::paintShape(QPainter& g, bool fill)
{
    const int last = gridLines + 1;
    g.setRenderHint(QPainter::Antialiasing, false);
    if (fill) {
        QPolygon area;
        for (int i = 0; i <= last; ++i)
            area << QPoint(pointX[std::size_t(i)], pointY[std::size_t(i)]);
        g.setPen(Qt::NoPen);
        g.setBrush(AreaFill);
        g.drawPolygon(area);
    }
    g.setPen(ShapeLine);
    g.setBrush(Qt::NoBrush);
    for (int i = 0; i <= gridLines; ++i)
        g.drawLine(pointX[std::size_t(i)], pointY[std::size_t(i)], pointX[std::size_t(i) + 1], pointY[std::size_t(i) + 1]);
    g.setRenderHint(QPainter::Antialiasing, true);
    g.setPen(Qt::NoPen);
    g.setBrush(ShapeLine);
    for (int i = 0; i <= last; ++i)
        if (isHandle[std::size_t(i)])
            g.drawEllipse(QRectF(pointX[std::size_t(i)] - 2, pointY[std::size_t(i)] - 2, 4, 4));
    g.setRenderHint(QPainter::Antialiasing, false);
}

void EnvelopeEditor::paintLabel(QPainter& g)
{
    if (!held)
        return;
    const std::size_t h = std::size_t(heldPoint);
    g.setFont(PanelLook::font(QStringLiteral("Arial"), 9));
    g.setPen(LabelText);
    const QString label = QString::number(valuesX[h]) + QStringLiteral(" , ") + QString::number(valuesY[h] + levelBias);
    PanelLook::drawText(g, QPointF(pointX[h] + 5, std::max(pointY[h], 15)), label);
}

void EnvelopeEditor::paintBackground()
{
    shapePicture.fill(Qt::transparent);
    QPainter g(&shapePicture);
    // The background is the shared picture itself: the editors keep no copy of it.
    if (hasBackground) {
        const QPixmap& back = Pictures::EnvBkNew();
        if (!back.isNull())
            g.drawPixmap(QPointF(0, 0), back);
    }
    paintShape(g, true);
    paintLabel(g);
}

void EnvelopeEditor::repaintShape()
{
    QPainter g(&shapePicture);
    g.fillRect(QRect(0, 0, areaWidth, areaHeight), PlainGround);
    const int a = hasGrid ? (areaHeight - 5) / 4 : 0;
    if (hasGrid) {
        for (int y : {3, a + 3, 3 * a + 3, 4 * a + 3})
            PanelLook::pixelLine(g, 0, y, areaWidth, y, AreaFill);
        for (int x = a; a > 0 && x < width(); x += a)
            PanelLook::pixelLine(g, x, 3, x, height() - 3, AreaFill);
    }
    PanelLook::pixelLine(g, 0, 2 * a + 3, width(), 2 * a + 3, hasMidGrid ? MidGrid : AreaFill);
    paintShape(g, false);
    paintLabel(g);
    PanelLook::pixelLine(g, 0, 1, areaWidth, 1, Qt::black);
    PanelLook::pixelLine(g, 1, 0, 1, areaHeight, Qt::black);
    PanelLook::pixelLine(g, 0, areaHeight - 1, areaWidth, areaHeight - 1, QColor(0xf5, 0xf5, 0xf5));
    PanelLook::pixelLine(g, areaWidth - 1, 0, areaWidth - 1, areaHeight, QColor(0xf5, 0xf5, 0xf5));
}

void EnvelopeEditor::setDisplayScale(float scale) { displayScale = scale; }

void EnvelopeEditor::setBounds(int left, int top, int width, int height)
{
    const QPoint origin = parentWidget() ? parentWidget()->pos() : QPoint();
    setGeometry(left - origin.x(), top - origin.y(), width, height);
}

QRect EnvelopeEditor::stripBounds() const
{
    const QPoint origin = parentWidget() ? parentWidget()->pos() : QPoint();
    return geometry().translated(origin);
}


void EnvelopeEditor::setStage(int stage, int value)
{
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
    paintBackground();
    redraw(false);
}

void EnvelopeEditor::bindBytes(int attack, int decay, int sustain, int release)
{
    attackByte = attack;
    decayByte = decay;
    sustainByte = sustain;
    releaseByte = release;
}

void EnvelopeEditor::bindNrpns(int attack, int decay, int sustain, int release)
{
    attackNrpn = attack;
    decayNrpn = decay;
    sustainNrpn = sustain;
    releaseNrpn = release;
}

void EnvelopeEditor::redraw(bool eraseBackground)
{
    (void)eraseBackground;
    update();
}

void EnvelopeEditor::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(QRectF(areaLeft * displayScale, areaTop * displayScale, areaWidth * displayScale, areaHeight * displayScale), shapePicture);
}

void EnvelopeEditor::mousePressEvent(QMouseEvent* event)
{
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
