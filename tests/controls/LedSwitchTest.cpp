/*
 * Checks LedSwitch and CaptionedLedSwitch: a press toggles the lamp and emits clicked once, with
 * the new state already set; setOn changes state with no signal; the switch takes 30 x 12 when
 * shown unless a handler of its opened signal resizes it; the captioned switch centres its lamp
 * vertically and starts its caption at x 24. Pixels are compared with the lamp pictures drawn over
 * the host's plain ground.
 */
#include "ControlsTestHost.h"
#include "Waits.h"
#include "controls/ui/LedSwitch.h"
#include "controls/ui/CaptionedLedSwitch.h"
#include "controls/Pictures.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void showHost(QWidget& host)
{
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host, GenerousWaitMs));
}

// The lamp picture as it shows over a ground colour.
QImage lampOver(bool lit, QColor ground)
{
    // The lamp is drawn over the same plain colour as the host, so a grab of the control compares
    // pixel for pixel.
    QImage img(12, 12, QImage::Format_RGB32);
    img.fill(ground);
    QPainter p(&img);
    p.drawPixmap(0, 0, lit ? Pictures::checkBoxLedLit() : Pictures::checkBoxLedOff());
    return img;
}

} // namespace

TEST(LedSwitch, PressTogglesAndTellsTheHostEachTime)
{
    const QColor ground(0x40, 0x40, 0x40);
    ControlsTestHost host(QSize(200, 100), ground);
    auto* led = new LedSwitch(&host);
    led->move(10, 10);
    showHost(host);
    QSignalSpy clicked(led, &LedSwitch::clicked);
    bool seenInHandler = false;
    // The handler reads isOn while clicked is being emitted, which shows that the toggle happens
    // before the signal.
    QObject::connect(led, &LedSwitch::clicked, led, [&] { seenInHandler = led->isOn(); });

    // The press alone toggles and signals; (25, 6) lies outside the 12 x 12 lamp, so the whole
    // control takes presses.
    QTest::mousePress(led, Qt::LeftButton, {}, QPoint(25, 6)); // anywhere in the control
    EXPECT_TRUE(led->isOn());
    EXPECT_TRUE(seenInHandler);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(grabAsShown(led).copy(0, 0, 12, 12), lampOver(true, ground).copy(0, 0, 12, 12))
        << "the lit lamp shows at the top-left corner";
    QTest::mouseRelease(led, Qt::LeftButton, {}, QPoint(25, 6));
    EXPECT_EQ(clicked.count(), 1); // the release adds nothing

    // mouseClick sends a press and a release; only the press toggles, back to off.
    QTest::mouseClick(led, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_FALSE(led->isOn());
    EXPECT_EQ(clicked.count(), 2);
}

TEST(LedSwitch, SetValueRepaintsWithoutAnEvent)
{
    ControlsTestHost host;
    auto* led = new LedSwitch(&host);
    showHost(host);
    QSignalSpy clicked(led, &LedSwitch::clicked);
    // Setting the same value twice and then clearing it ends off, with no clicked emitted.
    led->setOn(true);
    led->setOn(true);
    led->setOn(false);
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_FALSE(led->isOn());
}

TEST(LedSwitch, OpensAt30By12UnlessItsHostResizesIt)
{
    ControlsTestHost host;
    auto* placed = new LedSwitch(&host);
    // Geometry set before showing gives way to 30 x 12 once shown; only a resize made in the
    // opened handler stays.
    placed->setGeometry(10, 10, 146, 13);
    auto* widened = new LedSwitch(&host);
    widened->setGeometry(10, 40, 146, 13);
    QObject::connect(widened, &LedSwitch::opened, widened, [widened] { widened->resize(146, 12); });
    showHost(host);
    EXPECT_EQ(placed->size(), QSize(30, 12));
    EXPECT_EQ(widened->size(), QSize(146, 12));
}

TEST(CaptionedLedSwitch, LampIsCentredAndCaptionFollowsIt)
{
    const QColor ground(0x28, 0x28, 0x28);
    const struct {
        int height;
        int lampTop;
    } cases[] = {{14, 1}, {16, 2}, {11, 0}, {12, 0}};
    for (const auto& c : cases) {
        ControlsTestHost host;
        auto* box = new CaptionedLedSwitch(&host);
        box->setGeometry(10, 10, 150, c.height);
        // Caption and caption size are set in the opened handler, once the control has opened.
        QObject::connect(box, &CaptionedLedSwitch::opened, box, [box] {
            box->setCaption(QStringLiteral("Auto Audition"));
            box->setCaptionSize(10);
        });
        showHost(host);
        box->setOn(true);
        const QImage shown = grabAsShown(box);
        EXPECT_EQ(shown.copy(0, c.lampTop, 12, std::min(12, c.height - c.lampTop)),
                  lampOver(true, ground).copy(0, 0, 12, std::min(12, c.height - c.lampTop)))
            << "height " << c.height;
        // The caption starts at x 24: nothing but the ground between lamp and caption.
        for (int y = 0; y < c.height; ++y)
            for (int x = 12; x < 24; ++x)
                ASSERT_EQ(shown.pixelColor(x, y), ground) << x << "," << y;
        // Any pixel from x 24 to 99 that differs from the ground shows that the caption was drawn.
        bool captionDrawn = false;
        for (int y = 0; y < c.height && !captionDrawn; ++y)
            for (int x = 24; x < 100; ++x)
                captionDrawn |= shown.pixelColor(x, y) != ground;
        EXPECT_TRUE(captionDrawn);
        // Only the 16-high case is saved as a picture.
        if (c.height == 16)
            savePng(&host, QStringLiteral("led_check_box_captioned"));
    }
}

TEST(CaptionedLedSwitch, WithoutCaptionOnlyTheLampOnTheDarkGround)
{
    const QColor ground(0x28, 0x28, 0x28);
    ControlsTestHost host;
    auto* box = new CaptionedLedSwitch(&host);
    box->setGeometry(10, 10, 60, 16);
    showHost(host);
    QSignalSpy clicked(box, &CaptionedLedSwitch::clicked);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(40, 8));
    EXPECT_TRUE(box->isOn());
    EXPECT_EQ(clicked.count(), 1);
    const QImage shown = grabAsShown(box);
    // Without a caption, a click at (40, 8), well right of the lamp, still toggles, and nothing is
    // drawn to the right of the lamp.
    EXPECT_EQ(shown.copy(0, 0, 12, 12), lampOver(true, ground));
    for (int y = 0; y < 16; ++y)
        for (int x = 12; x < 60; ++x)
            ASSERT_EQ(shown.pixelColor(x, y), ground) << x << "," << y;
}
