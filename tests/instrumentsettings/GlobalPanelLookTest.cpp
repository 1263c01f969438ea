// How the global panel's controls look on screen: each kind in its own look, at its place, on the
// piece of the panel's background picture beneath it. The panel is shown and grabbed after the
// event loop has run; every pixel of a control is compared with the pictures it is made of, and
// its texts with where their ink must fall.
#include "GlobalSettingsFixture.h"
#include "ui/SavedPictures.h"
#include "ui/ScreenPixels.h"
#include "ui/TestWindows.h"

#include "controls/PanelLook.h"
#include "controls/Pictures.h"
#include "instrumentsettings/ui/GlobalPanel.h"
#include "instrumentsettings/ui/GlobalPanelWindow.h"
#include "instrumentsettings/ui/GlobalSettingsWindows.h"
#include "params/ui/KnobFilm.h"
#include "params/ui/ParamControl.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

const QRgb ValueBlue = qRgb(0xbb, 0xcc, 0xf4);
const QRgb White = qRgb(0xff, 0xff, 0xff);
const QRgb Shadow = qRgb(0x0a, 0x0a, 0x0a);

QImage rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// A text the control draws: where its ink must fall, and its colour.
struct ExpectedText {
    QString text;
    QRect ink;
    QRgb colour;
};

// A text in "Arial" at `size` pixels with its baseline starting at `baseline` (control
// coordinates).
ExpectedText textAt(const QString& text, int size, QPoint baseline, QRgb colour)
{
    const QFont font = PanelLook::font(QStringLiteral("Arial"), size);
    return {text, QFontMetrics(font).tightBoundingRect(text).translated(baseline), colour};
}

// The same, centred on a control `width` wide: from x = trunc((width - text width) / 2).
ExpectedText centredAt(const QString& text, int size, int width, int baseline, QRgb colour)
{
    const int w = QFontMetrics(PanelLook::font(QStringLiteral("Arial"), size)).horizontalAdvance(text);
    return textAt(text, size, QPoint(static_cast<int>((width - w) / 2.0), baseline), colour);
}

// How a pixel mixes the text's colour into what lies beneath it: the share of the colour
// (cover, 1 for a pixel the text covers whole) and how far, in the largest channel, the pixel lies
// from that mix (off).
struct Blend {
    double cover, off;
};
Blend blendOf(QRgb pixel, QRgb beneath, QRgb colour)
{
    const int c[3] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
    const int b[3] = {qRed(beneath), qGreen(beneath), qBlue(beneath)};
    const int t[3] = {qRed(colour), qGreen(colour), qBlue(colour)};
    double dot = 0, norm = 0;
    for (int i = 0; i < 3; ++i) {
        dot += double(c[i] - b[i]) * (t[i] - b[i]);
        norm += double(t[i] - b[i]) * (t[i] - b[i]);
    }
    const double cover = norm > 0 ? dot / norm : 0;
    double off = 0;
    for (int i = 0; i < 3; ++i)
        off = std::max(off, std::abs(c[i] - (b[i] + cover * (t[i] - b[i]))));
    return {cover, off};
}

class GlobalPanelLook : public GlobalSettingsTest {
protected:
    GlobalPanelLook()
    {
        ParamControl::install(testCore().parameters);
        testWindows().globals.install(testCore().commands);
    }

    GlobalPanel& panel() { return *testWindows().globals.panelWindow().instance().panel(); }

    // The panel as it shows once the event loop has run.
    QImage shownPanel()
    {
        GlobalPanelWindow& window = testWindows().globals.panelWindow().instance();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_TRUE(screenCaughtUp(window.panel()));
        const QImage shot = window.panel()->grab().toImage();
        EXPECT_EQ(shot.devicePixelRatio(), 1.0) << "the comparisons count screen pixels as panel pixels";
        return rgb(shot);
    }

    static QRect place(const GlobalEntry& e) { return {e.rectLeft(), e.rectTop(), e.rectWidth(), e.rectHeight()}; }

    // The panel's background picture beneath the control: its rectangle at the control's place.
    static QImage groundUnder(const GlobalEntry& e) { return rgb(Pictures::panelGround().toImage()).copy(place(e)); }

    // Checks the control's pixels in `shot` against `withoutTexts`, the control as it must look
    // without its texts, and each text against where its ink must fall: outside the texts'
    // ink every pixel is the expected one; each text's ink lies where its font, place and
    // baseline put it, to a pixel, in the text's colour.
    static void expectControl(const QImage& shot, const GlobalEntry& e, const QImage& withoutTexts,
                              const QList<ExpectedText>& texts)
    {
        const QImage control = shot.copy(place(e));
        ASSERT_EQ(control.size(), withoutTexts.size());
        const auto inText = [&texts](QPoint at) {
            for (const ExpectedText& t : texts)
                if (t.ink.adjusted(-1, -1, 1, 1).contains(at))
                    return true;
            return false;
        };
        std::optional<QPoint> wrong;
        for (int y = 0; y < control.height() && !wrong; ++y)
            for (int x = 0; x < control.width() && !wrong; ++x)
                if (!inText({x, y}) && control.pixel(x, y) != withoutTexts.pixel(x, y))
                    wrong = QPoint(x, y);
        EXPECT_FALSE(wrong) << "pixel (" << wrong->x() << ", " << wrong->y() << ") is " << std::hex
                            << control.pixel(*wrong) << ", expected " << withoutTexts.pixel(*wrong);
        for (const ExpectedText& t : texts) {
            SCOPED_TRACE(t.text.toStdString());
            QRect inked;
            double strongest = 0, worstOff = 0;
            for (int y = 0; y < control.height(); ++y)
                for (int x = 0; x < control.width(); ++x)
                    if (t.ink.adjusted(-1, -1, 1, 1).contains(QPoint(x, y))
                        && control.pixel(x, y) != withoutTexts.pixel(x, y)) {
                        inked |= QRect(x, y, 1, 1);
                        const Blend b = blendOf(control.pixel(x, y), withoutTexts.pixel(x, y), t.colour);
                        strongest = std::max(strongest, b.cover);
                        if (b.cover > 0.3)
                            worstOff = std::max(worstOff, b.off);
                    }
            // The ink starts, rises and ends on the rows and column its place gives it; its last
            // column may be too faint to show.
            EXPECT_EQ(inked.left(), t.ink.left());
            EXPECT_EQ(inked.top(), t.ink.top());
            EXPECT_EQ(inked.bottom(), t.ink.bottom());
            EXPECT_LE(inked.right(), t.ink.right());
            EXPECT_GE(inked.right(), t.ink.right() - 1);
            // Its pixels mix the text's colour into what lies beneath, some of them almost whole.
            EXPECT_GE(strongest, 0.8) << "the text is drawn faintly";
            EXPECT_LE(worstOff, 2.5) << "the text is not drawn in " << std::hex << t.colour;
        }
    }
};

// A value box is the label picture: its first 200 columns as far as the box reaches, its right
// end (the 3 columns from x 236) at the box's right edge, 18 rows high, the panel's background
// below; the value in pale blue, 11 pixels, centred, on baseline 12.
TEST_F(GlobalPanelLook, ValueBoxIsTheLabelWithItsValueCentredInPaleBlue)
{
    struct Case {
        int index, value;
    } const cases[] = {
        {3, 1},   // "MIDI Channel:", 100 x 22: "Channel 1"
        {18, 1},  // "Local Control", 100 x 20: "Key/Wheels Off"
        {20, 2},  // "Pot Mode:", 100 x 32
        {27, 4},  // "Alt. Tunings", 140 x 28: "1/4 Tone Equal Temp."
        {29, 0},  // "Aftertouch Curve": "Curve 1"
    };
    for (const Case& c : cases)
        panel().showValue(c.index, c.value);
    const QImage shot = shownPanel();
    const QImage label = rgb(Pictures::globalValueBox().toImage());
    ASSERT_GE(label.width(), 239);
    ASSERT_GE(label.height(), 18);
    for (const Case& c : cases) {
        const GlobalEntry& e = entry(c.index);
        SCOPED_TRACE(e.description().captionText.toStdString());
        ASSERT_FALSE(e.valueText().isEmpty());
        QImage box = groundUnder(e);
        const int w = e.rectWidth();
        for (int y = 0; y < 18; ++y) {
            for (int x = 0; x < std::min(200, w); ++x)
                box.setPixel(x, y, label.pixel(x, y));
            for (int x = 0; x < 3; ++x)
                box.setPixel(w - 3 + x, y, label.pixel(236 + x, y));
        }
        expectControl(shot, e, box, {centredAt(e.valueText(), 11, w, 12, ValueBlue)});
    }
}

// A switch: the shadow 0A0A0A filled at (2, 5), 21 x 19; the LED picture, 21 x 19, over it at
// (0, 3), dark at 0, lit at 1 and 2, none for any other value; the caption in white, 11 pixels,
// from x 30 on baseline 16.
TEST_F(GlobalPanelLook, SwitchIsItsLedOverItsShadowWithTheCaptionBeside)
{
    const QPixmap* const off = &Pictures::globalSwitchLedOff();
    const QPixmap* const lit = &Pictures::globalSwitchLedLit();
    ASSERT_EQ(off->deviceIndependentSize().toSize(), QSize(21, 19));
    ASSERT_EQ(lit->deviceIndependentSize().toSize(), QSize(21, 19));
    struct Case {
        int index, value;
        const QPixmap* led;
    } const cases[] = {
        {17, 0, off}, // "MIDI Arp Notes", 170 x 24
        {14, 1, lit}, // "MIDI Program Send", 150 x 24
        {11, 1, lit}, // "MIDI SysEx Enable", 170 x 28, not to be changed here, shown all the same
        {28, 2, lit}, // "Aftertouch Enable", given a range that reaches 2 and 3
        {31, 3, nullptr},
    };
    for (const Case& c : cases) {
        GlobalEntry& e = entry(c.index);
        const QString caption = e.description().captionText;
        e.describeGlobal(c.index, GlobalParameters::PanelGroup, caption, e.rectLeft(),
                         e.rectTop(), e.rectWidth(), e.rectHeight(), 0, std::max(1, c.value),
                         ParameterMap::KindLedButton, e.description().nrpnNumber);
        panel().showValue(c.index, c.value);
        ASSERT_EQ(e.shownValue(), c.value);
    }
    const QImage shot = shownPanel();
    for (const Case& c : cases) {
        const GlobalEntry& e = entry(c.index);
        SCOPED_TRACE(e.description().captionText.toStdString() + " at " + std::to_string(c.value));
        QImage expected = groundUnder(e);
        {
            QPainter p(&expected);
            p.fillRect(QRect(2, 5, 21, 19), Shadow);
            if (c.led)
                p.drawPixmap(QPoint(0, 3), *c.led);
        }
        // Right of the LED and below it the shadow shows whole.
        for (int y = 5; y <= 23; ++y)
            for (int x = 2; x <= 22; ++x)
                if (x > 20 || y > 21) {
                    ASSERT_EQ(shot.pixel(e.rectLeft() + x, e.rectTop() + y), Shadow) << x << ", " << y;
                }
        expectControl(shot, e, expected, {textAt(e.description().captionText, 11, QPoint(30, 16), White)});
    }
}

// A knob: the frame of the knob film its value shows at (trunc((width - 50) / 2), 0), the value
// in white, 10 pixels, centred on baseline 48, the caption in white, 11 pixels, centred on
// baseline 61; the cap's centre is where a circular drag measures the pointer's angle.
TEST_F(GlobalPanelLook, KnobIsItsFilmFrameWithValueAndCaptionBelow)
{
    struct Case {
        int index, value;
    } const cases[] = {
        {1, 12},  // "Coarse", 64 x 65
        {2, 100}, // "Fine", 64 x 65
        {34, 0},  // "CV 1", 80 x 64
        {51, 200},
    };
    for (const Case& c : cases)
        panel().showValue(c.index, c.value);
    const QImage shot = shownPanel();
    for (const Case& c : cases) {
        const GlobalEntry& e = entry(c.index);
        SCOPED_TRACE(c.index);
        const int w = e.rectWidth();
        const int frameLeft = (w - 50) / 2;
        QImage expected = groundUnder(e);
        {
            QPainter p(&expected);
            p.drawPixmap(QPoint(frameLeft, 0), KnobFilm::frame(e.knobFrame()));
        }
        expectControl(shot, e, expected,
                      {centredAt(e.valueText(), 10, w, 48, White),
                       centredAt(e.description().captionText, 11, w, 61, White)});
        EXPECT_EQ(ParamControl::knobCentre(e), QPoint(frameLeft + KnobFilm::CentreX, KnobFilm::CentreY));
    }
    SavedPictures::save(&panel(), QStringLiteral("global_panel"));
}

} // namespace
