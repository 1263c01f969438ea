/*
 * Checks two MIDI setup page controls through simulated mouse input and grabbed pixels:
 * KeyFaceButton, whose painting depends on its face style, and SetupLedSwitch. Each test builds
 * its own ControlsTestHost, often filled with a solid colour so unpainted pixels can be told
 * apart. It then places the controls and shows the host through showHost before measuring.
 * KeyFaceButton must clear its pressed state when shown, raise `changed` only on a release within
 * its bounds, darken while held, and leave style 3 unpainted. SetupLedSwitch must keep a fixed
 * size, toggle and signal on the press, and centre its lamp.
 */
#include "ControlsTestHost.h"
#include "Waits.h"
#include "controls/ui/KeyFaceButton.h"
#include "controls/Pictures.h"
#include "controls/ui/SetupLedSwitch.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// ASSERT_TRUE in a void helper returns only from the helper, so a failed wait here does not stop
// the calling test.
void showHost(QWidget& host)
{
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host, GenerousWaitMs));
}

} // namespace

TEST(KeyFaceButton, OpeningResetsItsStateAndRaisesOpenMe)
{
    // The red fill makes any pixel the button fails to paint stand out in the grab.
    ControlsTestHost host(QSize(420, 120), QColor(0xFF, 0, 0));
    auto* b = new KeyFaceButton(&host);
    b->setGeometry(5, 50, 198, 16);
    b->setFaceStyle(16);
    b->setCaption(QStringLiteral("MIDI PORTS"));
    // A press before the host is shown leaves the button down; showing it must clear that.
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(10, 8)); // held before it is shown
    ASSERT_TRUE(b->isDown());
    // Created after the press, so only the `opened` raised by showing is counted.
    QSignalSpy opened(b, &KeyFaceButton::opened);
    showHost(host);
    EXPECT_EQ(opened.count(), 1);
    EXPECT_FALSE(b->isDown());
    // The light legend, its baseline 12 pixels below the top: no ink below row 12 but the
    // descenders', none of it the black of a face not yet opened.
    const QImage shown = grabAsShown(b);
    // legendBottom ends as the last row holding a pixel within 40 of the legend colour on every
    // channel; `black` counts exact black pixels.
    int legendBottom = -1, black = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            if (std::abs(c.red() - PanelLook::KeyLegend.red()) < 40 && std::abs(c.green() - PanelLook::KeyLegend.green()) < 40
                && std::abs(c.blue() - PanelLook::KeyLegend.blue()) < 40)
                legendBottom = y;
            black += c == QColor(0, 0, 0);
        }
    // "MIDI PORTS" has no descenders, so the last legend row is 11, just above row 12.
    EXPECT_EQ(legendBottom, 11);
    EXPECT_EQ(black, 0);
}

TEST(KeyFaceButton, OnlyAReleaseOnTheButtonRaisesChanged)
{
    ControlsTestHost host;
    auto* b = new KeyFaceButton(&host);
    b->setGeometry(5, 50, 198, 16);
    b->setFaceStyle(16);
    b->setCaption(QStringLiteral("MIDI PORTS"));
    showHost(host);
    const int W = b->width(), H = b->height();
    const struct {
        QPoint at;
        bool changes;
    } cases[] = {{{0, 8}, false}, {{W, 8}, true}, {{10, H}, true}, {{W + 1, 8}, false}, {{10, -1}, false}, {{300, 200}, false}};
    for (const auto& c : cases) {
        // A fresh spy per case, so each count belongs to one release only.
        QSignalSpy changed(b, &KeyFaceButton::changed);
        QTest::mousePress(b, Qt::LeftButton, {}, QPoint(10, 8));
        EXPECT_TRUE(b->isDown());
        QTest::mouseRelease(b, Qt::LeftButton, {}, c.at);
        // The button comes up on every release, wherever it happens.
        EXPECT_FALSE(b->isDown());
        EXPECT_EQ(changed.count(), c.changes ? 1 : 0) << c.at.x() << "," << c.at.y();
    }
}

TEST(KeyFaceButton, DarkerWhileHeldAndBlankForOtherStyles)
{
    ControlsTestHost host(QSize(420, 120), QColor(0xFF, 0, 0));
    auto* b = new KeyFaceButton(&host);
    b->setGeometry(5, 10, 198, 16);
    b->setFaceStyle(16);
    b->setCaption(QStringLiteral("MIDI IN - KEYBOARD CONTROLLER"));
    auto* tall = new KeyFaceButton(&host);
    tall->setGeometry(206, 10, 198, 18);
    tall->setFaceStyle(18);
    tall->setCaption(QStringLiteral("MIDI PORTS"));
    auto* blank = new KeyFaceButton(&host);
    blank->setGeometry(5, 50, 198, 16);
    blank->setFaceStyle(3);
    blank->setCaption(QStringLiteral("NOT SHOWN"));
    showHost(host);

    // (3, 8) is a face pixel near the left end, clear of the centred caption.
    const QColor up = grabAsShown(b).pixelColor(3, 8);
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(10, 8));
    const QColor held = grabAsShown(b).pixelColor(3, 8);
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(10, 8));
    // Held must be more than 15 lightness units darker than up.
    EXPECT_LT(held.lightness(), up.lightness() - 15);
    // Not the host's red, so the face really painted that pixel.
    EXPECT_NE(up, QColor(0xFF, 0, 0));

    const QImage none = grabAsShown(blank);
    // Style 3 leaves every pixel at the host's red, caption included.
    for (int y = 0; y < none.height(); ++y)
        for (int x = 0; x < none.width(); ++x)
            ASSERT_EQ(none.pixelColor(x, y), QColor(0xFF, 0, 0)) << x << "," << y;
    savePng(&host, QStringLiteral("midi_setup_buttons"));
}

TEST(SetupLedSwitch, IsAlways20By20AndTogglesOnThePress)
{
    ControlsTestHost host(QSize(100, 60), QColor(0x40, 0x40, 0x40));
    auto* led = new SetupLedSwitch(&host);
    // Given 22 x 16, yet the check below expects the switch to end at 20 x 20.
    led->setGeometry(10, 10, 22, 16);
    showHost(host);
    EXPECT_EQ(led->size(), QSize(20, 20));

    QSignalSpy clicked(led, &SetupLedSwitch::clicked);
    bool valueAtClick = false;
    // Reads the state at the moment of emission, to show the toggle has already happened when
    // `clicked` fires.
    QObject::connect(led, &SetupLedSwitch::clicked, led, [&] { valueAtClick = led->isOn(); });
    // The press alone toggles the switch and raises `clicked`, before any release.
    QTest::mousePress(led, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(clicked.count(), 1); // before any release
    EXPECT_TRUE(valueAtClick);
    QTest::mouseRelease(led, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(clicked.count(), 1);

    // Setting the state it already has raises no `clicked`.
    led->setOn(true); // already lit: repaints only
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_TRUE(led->isOn());

    // The 12 x 12 lamp sits centred: at (4, 4) in the 20 x 20 control.
    led->repaint();
    const QImage shown = grabAsShown(led);
    QImage lamp(12, 12, QImage::Format_RGB32);
    lamp.fill(QColor(0x40, 0x40, 0x40));
    QPainter(&lamp).drawPixmap(0, 0, Pictures::checkBoxLedLit());
    // The lamp is compared against the lit picture drawn over the same background; (20 - 12) / 2 =
    // 4 places it at (4, 4).
    EXPECT_EQ(shown.copy(4, 4, 12, 12), lamp);
    // (2, 10) lies left of the lamp, so it shows only the background.
    EXPECT_EQ(shown.pixelColor(2, 10), QColor(0x40, 0x40, 0x40));
}
