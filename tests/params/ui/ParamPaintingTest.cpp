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
    const int r = int(KnobFilm::RingRadius);
    const QPoint top(32, KnobFilm::CentreY - r);
    const QPoint right(32 + r, KnobFilm::CentreY);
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
    const int r = int(KnobFilm::RingRadius);
    EXPECT_TRUE(isArcColour(image.pixel(35, KnobFilm::CentreY - r)));
    EXPECT_TRUE(isArcColour(image.pixel(35 + r, KnobFilm::CentreY)));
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
