// The wave-shape previews of the OSCILLATORS panel: above each oscillator row's shape box, a
// small framed picture of the chosen wave bent by the row's shape modulation. They only show;
// they take no mouse input and send nothing.
#include "editor/panels/GroupPanel.h"

#include "controls/PanelLook.h"
#include "controls/PictureFactory.h"
#include "controls/Pictures.h"
#include "editor/panels/PanelDrawing.h"
#include "editor/panels/ShapePainters.h"
#include "params/ParameterEntry.h"
#include "params/ParameterMap.h"

#include <QPainter>

namespace {

constexpr int PreviewWidth = 32;
constexpr int PreviewHeight = 17;
const QColor Curve{0xe1, 0xe1, 0xe1};
const QColor FrameLight{0x61, 0x61, 0x61};
const QColor FrameDark{0x46, 0x46, 0x46};

// The preview's ground: a small dark LCD window with a faint centre line.
void drawWaveShapeGround(QPainter& p, QSize s)
{
    PanelDrawing::fillGlass(p, QRect(QPoint(0, 0), s));
    PanelLook::pixelLine(p, 0, s.height() / 2, s.width() - 1, s.height() / 2, QColor(0x1f, 0x4a, 0x52));
}

// The oscillators' row of the panel table: which bytes are shapes and which bend them.
const PanelGroups::Row& oscillators() { return *PanelGroups::rowOf(ParameterMap::GroupOscillators); }

// The tabled waves, by the shape's name: "Sine" to "Meh" (5-17) and their "Super" forms
// (18-29); every one of them shows the same outline.
bool isTabled(int shape) { return shape >= 5 && shape <= 29; }
// The three noises, "Red Noise", "White Noise" and "Violet Noise" (30-32), show the same band.
bool isNoise(int shape) { return shape >= 30 && shape <= 32; }

void line(QPainter& g, double x1, double y1, double x2, double y2)
{
    g.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

// The curve of a shape value (the value texts of the shape parameter name the waves), with
// the shape modulation b as its amount.
void drawCurve(QPainter& g, int shape, int b)
{
    const float t = static_cast<float>(b) * 31.0f / 127.0f; // pulse width, triangle split
    switch (shape) {
    case 0: // "Off"
        line(g, 0, 8, 31, 8);
        return;
    case 1: // "Sawtooth"
    case 2: { // "Super Saw"
        const float s = static_cast<float>(b) * 15.5f / 128.0f;
        line(g, 0, 16, s, 0);
        line(g, s, 0, s, 16);
        line(g, s, 16, 31, 0);
        line(g, 31, 0, 31, 16);
        return;
    }
    case 3: // "Pulse"
        line(g, 0, 0, 0, 8);
        line(g, 0, 0, t, 0);
        line(g, t, 0, t, 16);
        line(g, t, 16, 31, 16);
        line(g, 31, 8, 31, 16);
        return;
    case 4: { // "Triangle"
        const int m = static_cast<int>((31.0f - t) / 2.0f + t);
        line(g, 0, 8, t / 2, 0);
        line(g, t / 2, 0, t, 8);
        line(g, t, 8, m, 16);
        line(g, m, 16, 31, 8);
        return;
    }
    default:
        break;
    }
    if (isTabled(shape))
        ShapePainters::paintTabled(g, b, PreviewWidth - 1);
    else if (isNoise(shape))
        ShapePainters::paintNoise(g, b);
}

} // namespace

QPoint GroupPanel::shapePreviewOrigin(const ParameterEntry& shapeEntry)
{
    return {shapeEntry.rectLeft() + 16, shapeEntry.rectTop() - 22};
}

void GroupPanel::registerShapePictures()
{
    PictureFactory::registerPicture(PictureFile::waveShapeGround(), QSize(PreviewWidth, PreviewHeight),
                                    drawWaveShapeGround);
}

void GroupPanel::drawShapePreview(int p, int b)
{
    const ParameterEntry* shape = entryOf(oscillators().shapeOf(p));
    if (!shape)
        return;
    QImage preview(PreviewWidth, PreviewHeight, QImage::Format_ARGB32_Premultiplied);
    preview.fill(Qt::black);
    {
        QPainter pg(&preview);
        const QPixmap& back = Pictures::waveShapeGround();
        if (!back.isNull())
            pg.drawPixmap(QRectF(0, 0, PreviewWidth, PreviewHeight), back,
                          QRectF(QPointF(0, 0), back.size()));
        pg.setRenderHint(QPainter::Antialiasing, false);
        pg.setPen(QPen(Curve, 1));
        drawCurve(pg, shape->shownValue(), b);
    }
    const QPoint at = shapePreviewOrigin(*shape);
    const int X = at.x(), Y = at.y();
    PanelSurface g(*this);
    g->drawImage(QRectF(X, Y, PreviewWidth, PreviewHeight), preview);
    PanelLook::pixelLine(*g, X - 2, Y - 2, X + 33, Y - 2, FrameLight);
    PanelLook::pixelLine(*g, X - 2, Y - 2, X - 2, Y + 18, FrameLight);
    PanelLook::pixelLine(*g, X - 2, Y + 18, X + 33, Y + 18, FrameDark);
    PanelLook::pixelLine(*g, X + 33, Y - 2, X + 33, Y + 18, FrameDark);
    // The new preview reaches the screen at the next paint pass.
    redrawRect(X - 2, Y - 2, 36, 21, false);
}

void GroupPanel::drawShapePreviews()
{
    const PanelGroups::ByteRun& modulations = oscillators().shapeModulations;
    for (int p = modulations.first; modulations.holds(p); ++p)
        if (const ParameterEntry* mod = entryOf(p))
            drawShapePreview(p, mod->shownValue());
}
