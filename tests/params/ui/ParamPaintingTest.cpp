// How the parameter controls draw themselves: the knob film, where each kind puts its control,
// which LED shows for a value, and that a hidden entry draws nothing. Pictures of a few
// controls and of a whole panel go to the build folder for a look.
#include "ParamUiFixture.h"
#include "controls/PanelLook.h"
#include "controls/PictureCatalogue.h"
#include "controls/PictureFactory.h"
#include "params/ParameterEntries.h"
#include "params/ui/KnobFilm.h"
#include "params/ui/ParamPictures.h"

#include <QPainter>

#include <cmath>
#include <vector>

namespace {

constexpr int DelayAmount = 111; // knob, 0-127, width 65
constexpr int Tempo = 276;       // knob, width 70
constexpr int NotesOnOff = 398;  // LED button, 0-149
constexpr int LfoSync = 163;     // switch, width 58
constexpr int TimeSync = 107;    // value box, width 80

QImage argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

bool isArcColour(QRgb c) { return qRed(c) > 200 && qGreen(c) > 110 && qGreen(c) < 180 && qBlue(c) < 90; }
bool isLitRed(QRgb c) { return qRed(c) > 200 && qRed(c) > qGreen(c) + 70 && qRed(c) > qBlue(c) + 70; }
bool isDimRed(QRgb c) { return qRed(c) > qGreen(c) + 20 && qRed(c) < 140; }

class ParamPainting : public ParamUiTest {
protected:
    // The entry's picture after it shows `value`.
    QImage shown(int offset, int value)
    {
        receive(offset, value);
        return argb(ParamControl::picture(entry(offset)));
    }
};

TEST_F(ParamPainting, KnobFilmHoldsFiftyFiveDistinctFrames)
{
    const QPixmap& film = KnobFilm::film();
    ASSERT_FALSE(film.isNull());
    EXPECT_EQ(film.deviceIndependentSize().toSize(), QSize(56 * 55, 56));
    const QImage strip = argb(film.toImage());
    const qreal r = film.devicePixelRatio();
    auto frame = [&](int n) { return strip.copy(QRectF(56 * n * r, 0, 56 * r, 56 * r).toRect()); };
    for (int n = 0; n < KnobFilm::LastFrame; ++n)
        EXPECT_NE(frame(n), frame(n + 1)) << "frames " << n << " and " << n + 1;
    strip.save(pictureFolder() + QStringLiteral("/knob_film.png"));
}

// A knob draws the one frame its value shows, each frame on its own: every frame (and so every
// knob) keeps the very pixels of its square in the strip, at each pixel ratio the pictures are
// drawn for.
TEST_F(ParamPainting, EachKnobFrameOnItsOwnHasThePixelsOfItsSquareInTheStrip)
{
    KnobFilm::registerPictures(); // the strip and each frame on its own
    for (const qreal ratio : {1.0, 2.0}) {
        const QPixmap& film = PictureFactory::picture(QString::fromLatin1(KnobFilm::PictureName), ratio);
        ASSERT_FALSE(film.isNull());
        const QImage strip = argb(film.toImage());
        const int s = int(KnobFilm::FrameSize * ratio);
        for (int n = 0; n <= KnobFilm::LastFrame; ++n) {
            const QPixmap& frame = PictureFactory::picture(KnobFilm::frameName(n), ratio);
            if (ratio == PictureFactory::devicePixelRatio()) {
                EXPECT_EQ(&frame, &KnobFilm::frame(n)) << n;
            }
            ASSERT_EQ(frame.size(), QSize(s, s)) << n;
            EXPECT_EQ(argb(frame.toImage()), strip.copy(n * s, 0, s, s)) << "frame " << n << " at ratio " << ratio;
        }
    }
    EXPECT_TRUE(KnobFilm::frame(-1).isNull());
    EXPECT_TRUE(KnobFilm::frame(KnobFilm::FrameCount).isNull());
}

TEST_F(ParamPainting, KnobArcGrowsClockwiseFromLowerLeft)
{
    // The ring runs around the cap's centre, which sits on the entry's middle (x 32 for a
    // width of 65); the top of the ring is lit from the middle value on, its right side only
    // near the top value.
    const QPoint top(32, KnobFilm::CentreY - 20);
    const QPoint right(32 + 20, KnobFilm::CentreY);
    struct Case {
        int value;
        bool topLit, rightLit;
    } const cases[] = {{0, false, false}, {72, true, false}, {127, true, true}};
    for (const Case& c : cases) {
        const QImage image = shown(DelayAmount, c.value);
        EXPECT_EQ(isArcColour(image.pixel(top)), c.topLit) << c.value;
        EXPECT_EQ(isArcColour(image.pixel(right)), c.rightLit) << c.value;
    }
    EXPECT_EQ(entry(DelayAmount).knobFrame(), 54);
}

TEST_F(ParamPainting, TempoKnobFrameSitsOnItsWiderMiddle)
{
    ParameterEntry& tempo = entry(Tempo);
    ASSERT_EQ(tempo.rectWidth(), 70);
    const QImage image = shown(Tempo, tempo.description().maxValue);
    EXPECT_TRUE(isArcColour(image.pixel(35, KnobFilm::CentreY - 20)));
    EXPECT_TRUE(isArcColour(image.pixel(35 + 20, KnobFilm::CentreY)));
}

// The pixels where two pictures of the same size differ.
std::vector<QPoint> inkBetween(const QImage& a, const QImage& b)
{
    std::vector<QPoint> ink;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 60)
                ink.push_back(QPoint(x, y));
        }
    return ink;
}

QRect boundsOf(const std::vector<QPoint>& points)
{
    QRect r;
    for (const QPoint& p : points)
        r |= QRect(p, QSize(1, 1));
    return r;
}

// The entry drawn at a scale of 1 with the caption given, with or without its value text.
QImage drawnWith(ParameterEntry e, bool withValue, const QString& caption)
{
    // The same control described with the caption given, showing the same value.
    ParamDescription captioned = e.description();
    captioned.captionText = caption;
    if (!withValue)
        captioned.displayStyle = ParameterMap::StyleNoText;
    const int shownValue = e.shownValue();
    e.describeOwn(captioned);
    e.show(shownValue);
    QImage image(e.rectWidth(), e.rectHeight(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    ParamControl::drawControl(p, e);
    p.end();
    return image;
}

TEST_F(ParamPainting, KnobValueTextsFitInTheGapOfTheRing)
{
    const struct {
        int offset, value;
        const char* text;
    } cases[] = {
        {Tempo, 120, "120 bpm"},
        {Tempo, 250, "250 bpm"},
        {86, 0, "S: 127 P: 0"}, // "Ser/Par Mix"
        {86, 64, "S: 63 P: 64"},
        {DelayAmount, 127, "127"},
    };
    for (const auto& c : cases) {
        receive(c.offset, c.value);
        const ParameterEntry& e = entry(c.offset);
        ASSERT_EQ(e.valueText(), QString::fromLatin1(c.text));
        const QImage full = drawnWith(e, true, e.description().captionText);
        const QImage captionOnly = drawnWith(e, false, e.description().captionText);
        const QImage neither = drawnWith(e, false, QString());
        const std::vector<QPoint> value = inkBetween(full, captionOnly);
        const QRect valueBounds = boundsOf(value);
        const QRect captionBounds = boundsOf(inkBetween(captionOnly, neither));
        full.save(pictureFolder() + QStringLiteral("/knob_text_%1_%2.png").arg(c.offset).arg(c.value));
        ASSERT_FALSE(value.empty()) << c.text;

        // Nothing cut at the entry's edges, all of it below the ring's ends, above the caption
        // and no wider than the ring.
        EXPECT_GT(valueBounds.left(), 0) << c.text;
        EXPECT_LT(valueBounds.right(), e.rectWidth() - 1) << c.text;
        EXPECT_LE(valueBounds.width(), 2 * KnobFilm::RingRadius + KnobFilm::RingWidth) << c.text;
        EXPECT_LT(valueBounds.bottom(), captionBounds.top()) << c.text;
        const double cx = (e.rectWidth() - 50) / 2 + KnobFilm::CentreX + 0.5;
        const double cy = KnobFilm::CentreY + 0.5;
        int onRing = 0;
        for (const QPoint& p : value) {
            const double dx = p.x() + 0.5 - cx, dy = p.y() + 0.5 - cy;
            const double d = std::hypot(dx, dy);
            const double fromDown = std::abs(std::atan2(dx, dy)) * 180.0 / 3.14159265358979;
            if (d >= KnobFilm::RingRadius - KnobFilm::RingWidth / 2 - 1
                && d <= KnobFilm::RingRadius + KnobFilm::RingWidth / 2 + 1 && fromDown >= KnobFilm::SweepStart - 2)
                ++onRing;
        }
        EXPECT_EQ(onRing, 0) << c.text << " runs over the ring";
        // Legible: at least 6 pixels of ink from the top of the digits to the baseline.
        EXPECT_GE(valueBounds.height(), 6) << c.text;
    }
}

TEST_F(ParamPainting, LedShowsOnlyForItsValues)
{
    // LED button: unlit at 0, lit at Max and at 2, none for any other value.
    const QPoint led(9, 9);
    EXPECT_TRUE(isDimRed(shown(NotesOnOff, 0).pixel(led)));
    EXPECT_TRUE(isLitRed(shown(NotesOnOff, 149).pixel(led)));
    EXPECT_TRUE(isLitRed(shown(NotesOnOff, 2).pixel(led)));
    const QImage none = shown(NotesOnOff, 50);
    EXPECT_FALSE(isLitRed(none.pixel(led)));
    EXPECT_FALSE(isDimRed(none.pixel(led)));

    // Switch: the LED is centred on the entry's width.
    const QPoint centre(29, 8);
    EXPECT_TRUE(isDimRed(shown(LfoSync, 0).pixel(centre)));
    const QImage on = shown(LfoSync, 1);
    EXPECT_TRUE(isLitRed(on.pixel(centre)));
    EXPECT_FALSE(isLitRed(on.pixel(17, 8)));
    EXPECT_FALSE(isLitRed(on.pixel(41, 8)));
}

TEST_F(ParamPainting, ValueBoxCentresItsTextInTheBox)
{
    ParameterEntry& box = entry(TimeSync);
    ASSERT_EQ(box.rectWidth(), 80);
    const QImage image = shown(TimeSync, 3);
    ASSERT_FALSE(box.valueText().isEmpty());
    // The pale cyan pixels of the value text (the caption below is white) lie in the box's
    // rows and around its middle.
    int minX = 1000, maxX = -1, minY = 1000, maxY = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qGreen(c) > 180 && qBlue(c) > 180 && qGreen(c) - qRed(c) > 40) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    ASSERT_GE(maxX, 0) << "no value text drawn";
    EXPECT_GE(minY, 1);
    EXPECT_LE(maxY, 17);
    EXPECT_NEAR((minX + maxX) / 2.0, 40.0, 2.5);
}

TEST_F(ParamPainting, HiddenEntryDrawsNothing)
{
    ParameterEntry& hidden = entry(420); // a reserved byte
    ASSERT_FALSE(hidden.isVisible());
    hidden.show(1);
    EXPECT_TRUE(ParamControl::picture(hidden).isNull());

    QImage canvas(100, 100, QImage::Format_ARGB32);
    canvas.fill(Qt::blue);
    const QImage before = canvas;
    {
        QPainter p(&canvas);
        ParamControl::drawEntry(p, hidden);
        ParamControl::drawControl(p, hidden);
    }
    EXPECT_EQ(canvas, before);
}

TEST_F(ParamPainting, GetImageLTDrawsElsewhereAndKeepsThePlace)
{
    ParameterEntry& tempo = entry(Tempo);
    receive(Tempo, 100);
    const int left = tempo.rectLeft(), top = tempo.rectTop();
    QImage canvas(300, 300, QImage::Format_ARGB32);
    canvas.fill(Qt::blue);
    {
        QPainter p(&canvas);
        ParamControl::drawEntryAt(p, tempo, 120, 140);
    }
    EXPECT_EQ(tempo.rectLeft(), left);
    EXPECT_EQ(tempo.rectTop(), top);
    EXPECT_EQ(canvas.pixel(119, 150), QColor(Qt::blue).rgb());
    EXPECT_NE(canvas.pixel(121, 150), QColor(Qt::blue).rgb());
    EXPECT_NE(canvas.pixel(150, 141), QColor(Qt::blue).rgb());
    EXPECT_EQ(canvas.pixel(150, 139), QColor(Qt::blue).rgb());
}

TEST_F(ParamPainting, PanelOfControlsForALook)
{
    // The delay panel and a few other controls drawn as a group panel draws them.
    QImage panel(880, 320, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&panel);
        PanelLook::fillBrushed(p, panel.rect());
        for (int offset = 0; offset < 512; ++offset) {
            ParameterEntry* e = testCore().parameters.entry(offset);
            if (!e || e->description().groupCode != 8 || !e->isVisible())
                continue;
            receive(offset, (offset * 37) % (e->description().maxValue + 1));
            ParamControl::drawEntry(p, *e);
        }
    }
    EXPECT_TRUE(panel.save(pictureFolder() + QStringLiteral("/delay_panel.png")));

    for (int offset : {DelayAmount, NotesOnOff, LfoSync, TimeSync, 258}) {
        receive(offset, entry(offset).description().maxValue);
        auto h = host(offset);
        EXPECT_TRUE(h->grab().save(pictureFolder() + QStringLiteral("/control_%1.png").arg(offset)));
    }
}

} // namespace

namespace {

TEST_F(ParamPainting, PanelGroundReachesUnderEveryControl)
{
    const QRect ground(QPoint(0, 0), ParamControl::PanelBackgroundSize);
    EXPECT_EQ(PictureFactory::pictureSize(PictureFile::panelGround()),
              ParamControl::PanelBackgroundSize);
    for (int offset = 0; offset < ParameterMap::EntryUpper; ++offset) {
        const ParameterEntry* e = testCore().parameters.entry(offset);
        // Sequencer steps are drawn by the step editor, never from their entries.
        if (e && e->isVisible() && e->description().groupCode != ParameterMap::GroupSeqSteps) {
            EXPECT_TRUE(ground.contains(QRect(e->rectLeft(), e->rectTop(), e->rectWidth(), e->rectHeight()))) << offset;
        }
    }
}

} // namespace
