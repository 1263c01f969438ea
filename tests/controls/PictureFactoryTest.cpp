/*
 * Checks that the picture factory hands out one cached pixmap per picture name and device pixel
 * ratio, drawn at the sizes the controls lay out for, and that a name with no drawing stays null
 * until one is registered. The cache is reached both through the named Pictures accessors and
 * through PictureFactory::picture with a file name, and both routes must give the same object.
 * Further tests check how white-transparent pictures composite, how PanelLook shifts brightness,
 * and build a panel of the shared controls that is saved as a picture to look at.
 */
#include "ControlsTestHost.h"
#include "Waits.h"
#include "controls/ui/ArrowButton.h"
#include "controls/ui/LedSwitch.h"
#include "controls/ui/CaptionedLedSwitch.h"
#include "controls/ui/MidiChannelField.h"
#include "controls/ui/KeyFaceButton.h"
#include "controls/PanelLook.h"
#include "controls/Pictures.h"
#include "controls/ui/PictureButton.h"
#include "controls/ui/SetupLedSwitch.h"

#include <QTest>
#include <gtest/gtest.h>

TEST(PictureFactory, EveryCallReturnsTheSameCachedPicture)
{
    const QPixmap& first = Pictures::checkBoxLedLit();
    const QPixmap& second = Pictures::checkBoxLedLit();
    EXPECT_FALSE(first.isNull());
    // Equal addresses mean the second call returned the very pixmap the first did, not an equal
    // copy.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.cacheKey(), second.cacheKey());
    // The named accessor and a lookup by file name must land on the same cache entry.
    EXPECT_EQ(&first, &PictureFactory::picture(PictureFile::checkBoxLedLit()));
}

TEST(PictureFactory, ControlPicturesHaveTheSizesTheControlsLayOutFor)
{
    // Each case pairs an accessor, held as a function pointer so the loop can call them alike,
    // with the size in layout pixels its control expects.
    const struct {
        const QPixmap& (*accessor)();
        QSize size;
    } cases[] = {
        {&Pictures::keyLeft, {640, 15}},          {&Pictures::keyRight, {10, 15}},
        {&Pictures::tallKeyLeft, {640, 18}},      {&Pictures::tallKeyRight, {10, 18}},
        {&Pictures::setupKeyLeft, {640, 16}},     {&Pictures::setupKeyRight, {10, 16}},
        {&Pictures::tallSetupKeyLeft, {640, 18}}, {&Pictures::tallSetupKeyRight, {10, 18}},
        {&Pictures::checkBoxLedOff, {12, 12}},    {&Pictures::checkBoxLedLit, {12, 12}},
        {&Pictures::arrowButtonLeft, {28, 31}},   {&Pictures::arrowButtonRight, {28, 31}},
    };
    for (const auto& c : cases) {
        const QPixmap& p = c.accessor();
        ASSERT_FALSE(p.isNull());
        // deviceIndependentSize is the pixel size divided by the ratio, so on a 2x screen keyRight
        // holds 20 x 30 pixels yet still reports 10 x 15.
        EXPECT_EQ(p.deviceIndependentSize().toSize(), c.size);
        // Every picture from the accessors is drawn for the factory's current ratio.
        EXPECT_EQ(p.devicePixelRatio(), PictureFactory::devicePixelRatio());
    }
}

TEST(PictureFactory, DrawnForTheDevicePixelRatio)
{
    const QPixmap& one = PictureFactory::picture(PictureFile::tallKeyRight(), 1.0);
    const QPixmap& two = PictureFactory::picture(PictureFile::tallKeyRight(), 2.0);
    EXPECT_EQ(one.size(), QSize(10, 18));
    EXPECT_EQ(two.size(), QSize(20, 36)); // twice the pixels for the same laid-out size
    EXPECT_EQ(two.deviceIndependentSize(), QSizeF(10, 18));
    // Each ratio has its own cache entry, and asking again at 2.0 below returns that same entry.
    EXPECT_NE(&one, &two);
    EXPECT_EQ(&two, &PictureFactory::picture(PictureFile::tallKeyRight(), 2.0));

    // A key face composed on a 2x screen keeps its edges on whole pixels: the dark right edge
    // is two device pixels wide and the face next to it is lighter.
    const QPixmap face = PanelLook::composeKeyFace(PictureFactory::picture(PictureFile::tallKeyLeft(), 2.0),
                                                   two, QSize(60, 18), false, 2.0);
    // A 60 x 18 face at ratio 2 holds 120 x 36 pixels.
    EXPECT_EQ(face.size(), QSize(120, 36));
    const QImage img = face.toImage();
    // Column 119 is the last pixel column and row 18 the middle of 36, so this and the next check
    // read the two rightmost device pixels.
    EXPECT_EQ(img.pixelColor(119, 18), PanelLook::KeyShadow);
    EXPECT_EQ(img.pixelColor(118, 18), PanelLook::KeyShadow);
    // The third column from the right must be more than 20 lighter, so the shadow ends at two
    // whole pixels instead of fading into a third.
    EXPECT_GT(img.pixelColor(117, 18).lightness(), PanelLook::KeyShadow.lightness() + 20);
    img.save(QCoreApplication::applicationDirPath() + QStringLiteral("/pictures/key_face_2x.png"));
}

TEST(PictureFactory, MissingPictureIsNoneUntilADrawingIsRegistered)
{
    const QString name = QStringLiteral("NotYetDrawn.png");
    // An unregistered name gives a null pixmap, and asking twice does not change that.
    EXPECT_TRUE(PictureFactory::picture(name).isNull());
    EXPECT_TRUE(PictureFactory::picture(name).isNull());
    // The callback receives a painter and the registered size, here 8 x 4, and fills all of it
    // blue.
    PictureFactory::registerPicture(name, QSize(8, 4), [](QPainter& p, QSize s) {
        p.fillRect(QRect(QPoint(0, 0), s), Qt::blue);
    });
    const QPixmap& drawn = PictureFactory::picture(name);
    ASSERT_FALSE(drawn.isNull());
    EXPECT_EQ(drawn.toImage().pixelColor(1, 1), QColor(Qt::blue));
    // Once drawn, the picture is cached and the next lookup gives the same object.
    EXPECT_EQ(&PictureFactory::picture(name), &drawn);
}

TEST(PictureFactory, WhiteTransparentPicturesLeaveOutTheirWhite)
{
    // A white ground with a black square, once as a white-transparent item and once as a plain
    // one, each drawn over red.
    const auto whiteWithSquare = [](QPainter& p, QSize s) {
        p.fillRect(QRect(QPoint(0, 0), s), Qt::white);
        p.fillRect(QRect(4, 4, 4, 4), Qt::black);
    };
    // The two names must fall on opposite sides of the white-transparency rule, or the comparison
    // below proves nothing.
    ASSERT_TRUE(PictureFactory::isWhiteTransparent(PictureFile::pianoKeyCPressed()));
    ASSERT_FALSE(PictureFactory::isWhiteTransparent(PictureFile::listRowGround()));
    // Both names get the same drawing, so any difference below comes only from the
    // white-transparent treatment.
    PictureFactory::registerPicture(PictureFile::pianoKeyCPressed(), QSize(12, 12), whiteWithSquare);
    PictureFactory::registerPicture(PictureFile::listRowGround(), QSize(12, 12), whiteWithSquare);

    const auto over = [](const QPixmap& picture) {
        // RGB32 is opaque, so any pixel the picture leaves transparent shows red.
        QImage ground(12, 12, QImage::Format_RGB32);
        ground.fill(Qt::red);
        QPainter(&ground).drawPixmap(0, 0, picture);
        return ground;
    };
    const QImage clear = over(Pictures::pianoKeyCPressed());
    const QImage plain = over(Pictures::listRowGround());
    // (1, 1) is white ground, left out of the white-transparent picture, so red shows through; (5,
    // 5) lies in the black square at 4..7.
    EXPECT_EQ(clear.pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(clear.pixelColor(5, 5), QColor(Qt::black));
    EXPECT_EQ(plain.pixelColor(1, 1), QColor(Qt::white));
    EXPECT_EQ(plain.pixelColor(5, 5), QColor(Qt::black));
}

TEST(PanelLook, BrightnessChangeKeepsSizeAndTransparency)
{
    QImage image(4, 2, QImage::Format_ARGB32);
    image.fill(QColor(100, 150, 250));
    image.setPixelColor(0, 0, QColor(0, 0, 0, 0));
    // Each colour channel is shifted by the amount and held within 0..255, as the expected values
    // show.
    const QImage lighter = PanelLook::changeBrightness(image, 15);
    const QImage darker = PanelLook::changeBrightness(image, -30);
    EXPECT_EQ(lighter.size(), image.size());
    // 100, 150, 250 plus 15 gives 115, 165, 265, and blue is held at 255; minus 30 below gives 70,
    // 120, 220.
    EXPECT_EQ(lighter.pixelColor(1, 1), QColor(115, 165, 255));
    EXPECT_EQ(darker.pixelColor(1, 1), QColor(70, 120, 220));
    // The fully transparent pixel at (0, 0) keeps alpha 0.
    EXPECT_EQ(darker.pixelColor(0, 0).alpha(), 0);
}

// All the shared controls on one panel, saved as pictures/controls_panel.png to look at.
TEST(PanelLook, ControlsOnAPanel)
{
    // Every control below is created with the panel as parent, so Qt deletes them with it.
    ControlsTestHost panel(QSize(460, 200));
    const char* pages[] = {"OSC 1", "OSC 2", "FILTER", "BANKS"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new PictureButton(&panel);
        // Key buttons 64 wide at a 66-pixel step leave 2-pixel gaps, and their 15-pixel height
        // matches the key pictures.
        b->setBounds(10 + i * 66, 10, 64, 15);
        b->setUp(QString::fromLatin1(pages[i]), [] {}, PictureButton::Face::Key);
    }
    const char* tabs[] = {"USER", "FACTORY", "CATEGORY"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new PictureButton(&panel);
        b->setBounds(10 + i * 86, 34, 84, 18);
        // Tall key tabs are 18 high like the tall key pictures; this setUp form takes no callback.
        b->setUp(QString::fromLatin1(tabs[i]), PictureButton::Face::TallKey);
    }
    auto* lit = new CaptionedLedSwitch(&panel);
    lit->setGeometry(10, 64, 140, 16);
    lit->setCaption(QStringLiteral("Auto Audition"));
    lit->setCaptionSize(10);
    lit->setOn(true);
    auto* dark = new CaptionedLedSwitch(&panel);
    dark->setGeometry(10, 84, 140, 16);
    dark->setCaption(QStringLiteral("Use Loaded Data"));
    dark->setCaptionSize(10);
    auto* bare = new LedSwitch(&panel);
    bare->move(160, 66);
    bare->setOn(true);
    auto* bare2 = new LedSwitch(&panel);
    bare2->move(160, 86);
    auto* left = new ArrowButton(&panel);
    left->setGeometry(300, 60, 34, 60);
    left->setFacing(0);
    auto* right = new ArrowButton(&panel);
    right->setGeometry(340, 60, 34, 60);
    right->setFacing(1);
    auto* channel = new MidiChannelField(&panel);
    channel->move(10, 110);
    channel->showChannel(0);
    auto* ports = new KeyFaceButton(&panel);
    ports->setGeometry(10, 140, 198, 16);
    ports->setFaceStyle(16);
    ports->setCaption(QStringLiteral("MIDI PORTS"));
    auto* kbd = new KeyFaceButton(&panel);
    kbd->setGeometry(210, 140, 198, 16);
    kbd->setFaceStyle(16);
    kbd->setCaption(QStringLiteral("MIDI IN - KEYBOARD CONTROLLER"));
    auto* clock = new SetupLedSwitch(&panel);
    clock->move(10, 165);
    clock->setOn(true);
    auto* thru = new SetupLedSwitch(&panel);
    thru->move(40, 165);
    panel.show();
    // Waits until the window is exposed so the grab catches painted controls.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, GenerousWaitMs));
    const QString path = savePng(&panel, QStringLiteral("controls_panel"));
    // savePng returns the path it wrote; loading it back checks a readable picture was saved.
    EXPECT_FALSE(QImage(path).isNull());
}
