// The wave-shape previews of the OSCILLATORS panel: which curve each shape value draws (by the
// shape's name), how the shape modulation bends the tabled waves and the noises, and that a
// changed shape reaches the screen at once.
#include "PanelFixture.h"
#include "editor/panels/ShapePainters.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

constexpr int Shape1 = 12;    // "Shape" value box of oscillator 1
constexpr int ShapeMod1 = 28; // its "Shape Mod" knob
const QRgb CurveColour = qRgb(0xe1, 0xe1, 0xe1);
const QRgb NoiseColour = qRgb(0xc0, 0xc0, 0xc0);

// Collects the regions of the paint events a widget receives.
class PaintSpy : public QObject {
public:
    explicit PaintSpy(QWidget* w) { w->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

} // namespace

class ShapePreview : public GroupPanels {
protected:
    ShapePreview() { osc = only(1); }

    // The preview of oscillator 1 after the shape and modulation are shown.
    QImage previewOf(int shape, int amount)
    {
        receive(ShapeMod1, amount);
        receive(Shape1, shape);
        const QPoint at = GroupPanel::shapePreviewOrigin(entry(Shape1));
        return pieceOf(*osc, QRect(at, QSize(32, 17)));
    }

    GroupPanel* osc = nullptr;
};

TEST_F(ShapePreview, PreviewsSitAboveTheShapeBoxesInTheirFrames)
{
    const QPoint expected[] = {{216, 33}, {216, 107}, {216, 181}, {216, 255}};
    for (int row = 0; row < 4; ++row) {
        const QPoint at = GroupPanel::shapePreviewOrigin(entry(Shape1 + row));
        EXPECT_EQ(at, expected[row]);
        EXPECT_EQ(pixelOf(*osc, at.x() - 2, at.y() - 2), qRgb(0x61, 0x61, 0x61));
        EXPECT_EQ(pixelOf(*osc, at.x() - 2, at.y() + 10), qRgb(0x61, 0x61, 0x61));
        EXPECT_EQ(pixelOf(*osc, at.x() + 33, at.y() + 18), qRgb(0x46, 0x46, 0x46));
        EXPECT_EQ(pixelOf(*osc, at.x() + 10, at.y() + 18), qRgb(0x46, 0x46, 0x46));
    }
}

TEST_F(ShapePreview, EachShapeDrawsTheCurveItsNameSays)
{
    // Marks that tell the curves apart at modulation 0: the flat line's middle row, the saw's
    // drop at the right edge, the pulse's low level, the triangle's rise to the right edge's
    // middle, a point of the tabled outline, the noise's band.
    enum Curve { Flat, Saw, Pulse, Triangle, Tabled, Noise, None };
    auto kind = [](const QImage& img) {
        auto curve = [&](int x, int y) { return img.pixel(x, y) == CurveColour; };
        if (img.pixel(15, 12) == NoiseColour && img.pixel(15, 16) == NoiseColour)
            return Noise;
        if (curve(11, 5) && curve(0, 9) && curve(19, 12))
            return Tabled;
        if (curve(31, 4) && !curve(15, 16))
            return Saw;
        if (curve(15, 16) && curve(31, 12))
            return Pulse;
        if (curve(15, 16) && curve(31, 8) && !curve(31, 12))
            return Triangle;
        if (curve(15, 8) && curve(0, 8) && curve(31, 8) && !curve(15, 3))
            return Flat;
        return None;
    };
    struct Case {
        int shape;
        Curve curve;
        const char* name;
    } const cases[] = {
        {0, Flat, "Off"},          {1, Saw, "Sawtooth"},       {2, Saw, "Super Saw"},
        {3, Pulse, "Pulse"},       {4, Triangle, "Triangle"},  {5, Tabled, "Sine"},
        {17, Tabled, "Meh"},       {18, Tabled, "Super Tines"}, {29, Tabled, "SuperMeh"},
        {30, Noise, "Red Noise"},  {31, Noise, "White Noise"}, {32, Noise, "Violet Noise"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParameterMap::oscShapeText(c.shape), QString::fromLatin1(c.name));
        const QImage img = previewOf(c.shape, 0);
        EXPECT_EQ(kind(img), c.curve);
        img.scaled(128, 68).save(pictureFolder() + QStringLiteral("/shape_%1.png").arg(c.shape));
    }
}

TEST_F(ShapePreview, AChangedShapeRedrawsItsPreviewAtOnce)
{
    receive(ShapeMod1, 0);
    receive(Shape1, 0);
    osc->repaint();
    QApplication::processEvents();
    const QPoint at = GroupPanel::shapePreviewOrigin(entry(Shape1));
    PaintSpy spy(osc);
    receive(Shape1, 30); // the shape alone changes, not its modulation
    EXPECT_EQ(pixelOf(*osc, at.x() + 15, at.y() + 12), NoiseColour);
    QTRY_VERIFY(spy.painted.contains(QRect(at - QPoint(2, 2), QSize(36, 21))));
    const QImage screen = osc->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(screen.pixel(at.x() + 15, at.y() + 12), NoiseColour);
}

TEST_F(ShapePreview, ShapeModulationBendsTheCurve)
{
    // Saw: the first tooth ends at 15.5 x amount / 128.
    EXPECT_NE(previewOf(1, 0), previewOf(1, 127));
    const QImage wide = previewOf(1, 127);
    EXPECT_EQ(wide.pixel(15, 8), CurveColour) << "the first tooth's drop near x = 15.4";
    // Pulse: the high level spans the whole width at 127.
    const QImage pulse = previewOf(3, 127);
    EXPECT_EQ(pulse.pixel(20, 0), CurveColour);
    EXPECT_NE(pulse.pixel(20, 16), CurveColour);
}

TEST(ShapePainters, TabledOutlineMovesByTheAmount)
{
    struct Case {
        int amount, firstHalfShift, secondHalfShift;
    } const cases[] = {{0, 0, 0}, {1, -1, 0}, {99, -1, 0}, {100, -1, 1}, {101, -2, 1}, {127, -2, 1}};
    const int outline0[] = {9, 8, 7, 7, 8, 8, 9, 9, 8, 7, 6, 5, 5, 6, 7, 8,
                            9, 10, 11, 12, 13, 13, 12, 11, 10, 9, 9, 10, 10, 11, 11, 10};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        for (int x = 0; x < 32; ++x)
            EXPECT_EQ(ShapePainters::tabledRow(x, c.amount),
                      outline0[x] + (x < 16 ? c.firstHalfShift : c.secondHalfShift));
    }
}

TEST(ShapePainters, NoiseBandTiltsWithTheAmount)
{
    // First filled row at the left and right edges.
    struct Case {
        int amount, left, right;
    } const cases[] = {{0, 9, 9}, {64, 5, 13}, {96, 9, 9}, {127, 12, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        QImage img(32, 17, QImage::Format_ARGB32);
        img.fill(Qt::black);
        {
            QPainter g(&img);
            ShapePainters::paintNoise(g, c.amount);
        }
        auto firstRow = [&](int x) {
            for (int y = 0; y < 17; ++y)
                if (img.pixel(x, y) == NoiseColour)
                    return y;
            return -1;
        };
        EXPECT_EQ(firstRow(0), c.left);
        EXPECT_EQ(firstRow(31), c.right);
        EXPECT_EQ(img.pixel(15, 16), NoiseColour);
    }
}
