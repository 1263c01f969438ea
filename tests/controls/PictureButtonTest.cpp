/*
 * Exercises PictureButton through a fixture whose host owns one 80 x 18 button and whose `clicks`
 * counter is bumped by any command made by counted(). open() shows the host and waits for it, so a
 * test can configure the button before or after showing it. The tests cover the reset on opening,
 * and the key, tall key, flat, frame and blank faces, judged by pixel bounding boxes from
 * pixelsOf. They also cover which release positions click, a command versus `changed` for the
 * host, wheel pass-through, and pop-up menus answered ahead of time by a ModalAnswerer. The
 * lifetime test deletes the window while the menu is open.
 */
#include "ControlsTestHost.h"
#include "Waits.h"
#include "controls/ui/PictureButton.h"
#include "ui/ModalAnswerer.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <vector>

namespace {

class PictureButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Created before the host is shown; tests that check `opened` rely on showing happening
        // later, in open().
        button = new PictureButton(&host);
        button->setBounds(20, 20, 80, 18);
    }

    // A command that counts its runs.
    std::function<void()> counted()
    {
        // Captures `this`, so it is valid only while the fixture lives; it bumps the shared
        // `clicks`.
        return [this] { ++clicks; };
    }

    // ASSERT_TRUE here returns only from open(), not from the calling test.
    void open()
    {
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host, GenerousWaitMs));
    }

    ControlsTestHost host;
    PictureButton* button = nullptr;
    int clicks = 0;
};

// Bounding box of the pixels close to `c` in an image.
QRect pixelsOf(const QImage& image, QColor c)
{
    // An empty QRect when nothing matches; each matching pixel widens the box through `|=` with a
    // 1 x 1 rect.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            // A pixel matches when every channel is within 39 of the target, so antialiased
            // caption edges count as well.
            if (std::abs(p.red() - c.red()) < 40 && std::abs(p.green() - c.green()) < 40
                && std::abs(p.blue() - c.blue()) < 40)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

} // namespace

TEST_F(PictureButtonTest, OpeningClearsValueAndPressAndRaisesOpenMe)
{
    button->setOn(true, QColor(0xFF, 0, 0), QColor(0xFF, 0xFF, 0xFF));
    // Held before showing; opening must release it.
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 5)); // held before it is shown
    ASSERT_TRUE(button->isDown());
    QSignalSpy opened(button, &PictureButton::opened);
    // Checks, at the moment `opened` fires, that the on state set above is already cleared, and
    // gives the button its caption and command there.
    QObject::connect(button, &PictureButton::opened, button, [this] {
        EXPECT_FALSE(button->isOn());
        button->setUp(QStringLiteral("BANKS"), counted(), PictureButton::Face::Key);
    });
    open();
    EXPECT_EQ(opened.count(), 1);
    EXPECT_FALSE(button->isDown());
    EXPECT_EQ(button->caption(), QStringLiteral("BANKS"));
}

TEST_F(PictureButtonTest, SetUpGivesKeyStylesTheirLookAndLeavesOtherStylesAlone)
{
    // A key style: the light legend, centred on the key.
    button->setUp(QStringLiteral("EDIT"), counted(), PictureButton::Face::TallKey);
    EXPECT_TRUE(button->hasCommand());
    EXPECT_EQ(button->face(), PictureButton::Face::TallKey);
    open();
    const QRect legend = pixelsOf(grabAsShown(button), PanelLook::KeyLegend);
    ASSERT_TRUE(legend.isValid());
    // Left margin versus right margin: for an 80-wide button with a legend spanning columns 30 to
    // 49, both are 30, so a difference of up to 2 passes.
    EXPECT_LE(std::abs(legend.left() - (button->width() - 1 - legend.right())), 2);

    // A flat button keeps the look its host gave it: its caption's colour, at the left.
    const QColor yellow(0xFF, 0xFF, 0x00);
    auto* plain = new PictureButton(&host);
    plain->setBounds(20, 50, 80, 18);
    plain->setCaptionPlacement(0, 12, 2, 2);
    // The third colour is the one the caption is then searched for.
    plain->setFaceColours(QColor(0, 0, 0), QColor(0, 0, 0), yellow);
    // This overload takes no command, hence hasCommand() is false below.
    plain->setUp(QStringLiteral("X"), PictureButton::Face::Flat);
    plain->show();
    EXPECT_EQ(plain->caption(), QStringLiteral("X"));
    EXPECT_FALSE(plain->hasCommand());
    EXPECT_EQ(plain->face(), PictureButton::Face::Flat);
    const QRect caption = pixelsOf(grabAsShown(plain), yellow);
    ASSERT_TRUE(caption.isValid());
    // The caption starts near the left edge instead of being centred like a key's legend.
    EXPECT_LT(caption.left(), 10);
}

TEST_F(PictureButtonTest, ClickRunsTheCommandOrRaisesChangedForTheHost)
{
    button->setUp(QStringLiteral("PAGE 4"), counted(), PictureButton::Face::Key);
    open();
    QSignalSpy changed(button, &PictureButton::changed);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(40, 9));
    EXPECT_EQ(clicks, 1);
    // A button with a command runs it instead of raising `changed`.
    EXPECT_EQ(changed.count(), 0);

    auto* forHost = new PictureButton(&host);
    forHost->setBounds(120, 20, 80, 18);
    forHost->setUp(QStringLiteral("USER"), PictureButton::Face::TallKey);
    forHost->show();
    QSignalSpy hostChanged(forHost, &PictureButton::changed);
    QTest::mouseClick(forHost, Qt::LeftButton, {}, QPoint(40, 9));
    // Without a command, the click raises `changed`, and the fixture's counter stays at 1.
    EXPECT_EQ(hostChanged.count(), 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PictureButtonTest, ACommandMayReplaceItselfWhileItRuns)
{
    int second = 0;
    // The command calls setUp again while it is running, swapping in a second command.
    button->setUp(QStringLiteral("GO"), [this, &second] {
        ++clicks;
        button->setUp(QStringLiteral("GO"), [&second] { ++second; }, PictureButton::Face::TallKey);
    }, PictureButton::Face::TallKey);
    button->click();
    // The second click runs only the replacement, so each counter ends at 1.
    button->click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(PictureButtonTest, OnlyAReleaseOnTheButtonClicks)
{
    button->setUp(QStringLiteral("GO"), counted(), PictureButton::Face::TallKey);
    open();
    // For the 80 x 18 button, (80, 18) clicks but (81, 5) does not; column 0 never counts.
    const int W = button->width(), H = button->height();
    const struct {
        QPoint at;
        bool clicks;
    } cases[] = {
        {{0, 5}, false},      // the left column does not count
        {{5, -1}, false},     // above
        {{W + 1, 5}, false},  // right of it
        {{5, H + 1}, false},  // below
        {{W, H}, true},       // the right and bottom edges count
        {{1, 0}, true},
    };
    for (const auto& c : cases) {
        clicks = 0;
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 5));
        EXPECT_TRUE(button->isDown());
        QTest::mouseRelease(button, Qt::LeftButton, {}, c.at);
        EXPECT_FALSE(button->isDown()) << "released at " << c.at.x() << "," << c.at.y();
        EXPECT_EQ(clicks, c.clicks ? 1 : 0) << "released at " << c.at.x() << "," << c.at.y();
    }
}

TEST_F(PictureButtonTest, DraggedOutAndReleasedOutsideStaysUnclicked)
{
    button->setUp(QStringLiteral("GO"), counted(), PictureButton::Face::TallKey);
    open();
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 5));
    // Dragging far outside before releasing must not click.
    QTest::mouseMove(button, QPoint(200, 100));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(200, 100));
    EXPECT_FALSE(button->isDown());
    EXPECT_EQ(clicks, 0);
}

TEST_F(PictureButtonTest, KeyButtonDarkensWhileHeldAndKeepsItsCaptionStill)
{
    button->setUp(QStringLiteral("SEND"), counted(), PictureButton::Face::Key);
    // Bounds set after setUp; the key face is drawn at 15 pixels high here.
    button->setBounds(20, 20, 80, 15);
    open();
    const QImage up = grabAsShown(button);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 5));
    const QImage held = grabAsShown(button);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(10, 5));
    // Saved after the release, so the picture shows the released key.
    savePng(&host, QStringLiteral("qrvbut_201_released"));

    // The face is darker while held (a pixel of the face away from the caption).
    const QColor faceUp = up.pixelColor(4, 7), faceHeld = held.pixelColor(4, 7);
    EXPECT_LT(faceHeld.lightness(), faceUp.lightness() - 15);
    // The legend stays where it is.
    EXPECT_EQ(pixelsOf(up, PanelLook::KeyLegend), pixelsOf(held, PanelLook::KeyLegend));
    // Guards the equality above, which would also hold if both boxes were empty.
    EXPECT_TRUE(pixelsOf(up, PanelLook::KeyLegend).isValid());
}

TEST_F(PictureButtonTest, FlatButtonMovesItsCaptionRightAndUpWhileHeld)
{
    button->setUp(QStringLiteral("I"), PictureButton::Face::Flat);
    button->setCaptionPlacement(1, 12, 0, 2);
    button->setFaceColours(QColor(0, 0, 0), QColor(0, 0, 0), QColor(0xFF, 0xFF, 0x00));
    button->setBounds(20, 20, 40, 18);
    open();
    const QRect up = pixelsOf(grabAsShown(button), QColor(0xFF, 0xFF, 0x00));
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 5));
    const QRect held = pixelsOf(grabAsShown(button), QColor(0xFF, 0xFF, 0x00));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(10, 5));
    ASSERT_TRUE(up.isValid());
    // While held, the caption shifts one pixel right and one pixel up.
    EXPECT_EQ(held.topLeft(), up.topLeft() + QPoint(1, -1));
}

TEST_F(PictureButtonTest, UnknownStylePaintsNothing)
{
    // A separate red host on the stack; `b` is its child and is destroyed with it.
    ControlsTestHost red(QSize(120, 60), QColor(0xFF, 0, 0));
    auto* b = new PictureButton(&red);
    b->setBounds(10, 10, 80, 18);
    b->setUp(QStringLiteral("HIDDEN"), PictureButton::Face::Blank);
    red.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&red, GenerousWaitMs));
    const QImage shown = grabAsShown(b);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            ASSERT_EQ(shown.pixelColor(x, y), QColor(0xFF, 0, 0)) << x << "," << y;
}

// The frame face: a black and a light grey outline, and inside them the button's picture at
// (2, 2) at its own size; no caption, and neither a press nor the on state changes it.
TEST_F(PictureButtonTest, FrameFaceShowsItsPictureInsideItsOutlines)
{
    ControlsTestHost grey(QSize(120, 60), QColor(0x40, 0x40, 0x40));
    auto* b = new PictureButton(&grey);
    b->setBounds(10, 10, 60, 20);
    b->setUp(QStringLiteral("CAPTION"), PictureButton::Face::Frame);
    b->setCaptionPlacement(1, 11, 0, 1);
    // A solid green picture with one magenta top-left pixel, so both its placement and its
    // orientation can be checked.
    QImage picture(20, 8, QImage::Format_RGB32);
    picture.fill(QColor(0x00, 0xFF, 0x00));
    picture.setPixel(0, 0, qRgb(0xFF, 0x00, 0xFF)); // its top-left corner
    b->setFramedPicture(QPixmap::fromImage(picture));
    grey.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grey, GenerousWaitMs));

    const QImage shown = grabAsShown(b);
    // Together the two colours fill exactly 20 x 8 at (2, 2): the picture is neither scaled nor
    // clipped.
    EXPECT_EQ(pixelsOf(shown, QColor(0x00, 0xFF, 0x00)) | pixelsOf(shown, QColor(0xFF, 0x00, 0xFF)), QRect(2, 2, 20, 8));
    EXPECT_EQ(shown.pixelColor(2, 2), QColor(0xFF, 0x00, 0xFF));
    // Column 30 is right of the picture: row 0 is the black outline, row 1 the light grey one, and
    // row 19 black again.
    EXPECT_EQ(shown.pixelColor(30, 0), QColor(0x00, 0x00, 0x00));
    EXPECT_EQ(shown.pixelColor(30, 1), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(shown.pixelColor(30, 19), QColor(0x00, 0x00, 0x00));
    EXPECT_EQ(shown.pixelColor(30, 12), QColor(0x40, 0x40, 0x40)) << "inside the frame beside the picture";

    b->setCaption(QString());
    // Clearing the caption changes nothing, which shows the frame face never drew it.
    EXPECT_EQ(grabAsShown(b), shown) << "no caption is drawn";
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_EQ(grabAsShown(b), shown) << "held";
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(10, 5));
    b->setOn(true, QColor(0xFF, 0, 0), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(grabAsShown(b), shown) << "on";
}

TEST_F(PictureButtonTest, WheelIsLeftToTheHost)
{
    // An ignored wheel event travels on to the parent widget (the XY pad's buttons rely on it).
    open();
    QWheelEvent wheel(QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Accepted first, so a false isAccepted() afterwards proves the button ignored the event.
    wheel.accept();
    QApplication::sendEvent(button, &wheel);
    EXPECT_FALSE(wheel.isAccepted());
}

TEST_F(PictureButtonTest, PopUpButtonShowsItsMenuAndRunsTheChosenItem)
{
    button->setUp(QStringLiteral("BANK"), PictureButton::Face::TallKey);
    QStringList chosen; // the items whose command ran
    for (const char* text : {"USER 1", "USER 2", "USER 3"})
        button->addMenuItem({text, [&chosen, text] { chosen << text; }});
    EXPECT_EQ(button->menuItemCount(), 3);
    // The host marks the current choice just before the menu is built.
    QObject::connect(button, &PictureButton::menuAboutToShow, button, [this] {
        // The button is already up by the time the menu is about to be shown.
        EXPECT_FALSE(button->isDown());
        // Index 1 is "USER 2": the numbering starts at 0.
        button->setMenuCheck(1, true);
    });
    open();
    QSignalSpy changed(button, &PictureButton::changed);

    ModalAnswerer answers;
    answers.chooseMenuItem(QStringLiteral("USER 3"));
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 5));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(chosen, QStringList{QStringLiteral("USER 3")});
    // In the text the answerer saw, the checked item is prefixed with "[x] ".
    EXPECT_EQ(answers.seen().value(0), QStringLiteral("USER 1\n[x] USER 2\nUSER 3"));
    EXPECT_FALSE(button->isDown());
    EXPECT_EQ(changed.count(), 0); // a pop-up button never clicks

    // A dismissed menu runs nothing.
    answers.dismissMenu();
    // Only a press this time: it is enough to open the menu.
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_TRUE(answers.allAnswered());
    // Still just the one entry from the earlier choice.
    EXPECT_EQ(chosen.size(), 1);
}

// A separator is counted among the items (the place a mark is set at) and runs nothing; the items
// after it run their own commands.
TEST_F(PictureButtonTest, SeparatorCountsInTheNumbering)
{
    button->setUp(QStringLiteral("FILE"), PictureButton::Face::TallKey);
    QStringList chosen;
    // Builds an item whose command appends its own text to `chosen`.
    const auto item = [&chosen](const QString& text) { return CommandMenuItem{text, [&chosen, text] { chosen << text; }}; };
    button->addMenuItem(item(QStringLiteral("Load")));
    button->addMenuItem(CommandMenuItem::separator());
    button->addMenuItem(item(QStringLiteral("Save")));
    button->addMenuItem(item(QStringLiteral("Save As")));
    EXPECT_EQ(button->menuItemCount(), 4);
    // The separator takes index 1, so index 3 marks "Save As".
    button->setMenuCheck(3, true);
    open();
    ModalAnswerer answers;
    answers.chooseMenuItem(QStringLiteral("Save As"));
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(chosen, QStringList{QStringLiteral("Save As")});
    // The separator shows up as "-" in the menu text.
    EXPECT_EQ(answers.seen().value(0), QStringLiteral("Load\n-\nSave\n[x] Save As"));
}

// A window closed while a pop-up button's menu is open takes the button with it: the menu
// still ends normally and the choice is dropped.
TEST(PictureButtonLifetime, WindowClosedWhileTheMenuIsOpen)
{
    auto* window = new ControlsTestHost;
    auto* button = new PictureButton(window);
    button->setBounds(20, 20, 80, 18);
    button->setUp(QStringLiteral("BANK"), PictureButton::Face::TallKey);
    int chosen = 0;
    button->addMenuItem({QStringLiteral("USER 1"), [&chosen] { ++chosen; }});
    button->addMenuItem({QStringLiteral("USER 2"), [&chosen] { ++chosen; }});
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, GenerousWaitMs));
    QPointer<PictureButton> watched(button);
    ModalAnswerer answers;
    answers.chooseMenuItem(QStringLiteral("USER 2"));
    // Runs from the menu's event loop and deletes the window, and with it the button, while the
    // menu is still open.
    QTimer::singleShot(0, [window] { delete window; });
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_TRUE(watched.isNull());
    // "USER 2" was answered, yet no command ran.
    EXPECT_EQ(chosen, 0);
}
