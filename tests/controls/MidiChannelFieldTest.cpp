/*
 * Drives a MidiChannelField inside a ControlsTestHost with simulated presses and a ModalAnswerer
 * that answers the channel menu ahead of time. The tests check the field's fixed size, its text
 * for any channel number, and that `changed` fires before the text updates. They also check its
 * painting when empty and what happens when its window is deleted while the menu is open. The
 * fixture's `opened` handler shows channel 1, so every fixture test starts from "Channel 1". The
 * press that opens the menu returns only after the menu is answered, so answers have to be queued
 * before the press.
 */
#include "ControlsTestHost.h"
#include "Waits.h"
#include "controls/ui/MidiChannelField.h"
#include "ui/ModalAnswerer.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class MidiChannelFieldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Parented to the host, so the host deletes the field when the fixture ends.
        field = new MidiChannelField(&host);
        // Deliberately not 110 x 18, so OpensAt110By18 can show that the field overrides the
        // geometry it is given.
        field->setGeometry(20, 20, 100, 16);
        QObject::connect(field, &MidiChannelField::opened, field, [this] {
            field->resize(150, 30); // the host's size does not stick
            field->showChannel(1);
        });
        // Showing the host is what raises `opened`, so the handler above has run once the window
        // is exposed.
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host, GenerousWaitMs));
    }
    ControlsTestHost host;
    MidiChannelField* field = nullptr;
};

} // namespace

TEST_F(MidiChannelFieldTest, OpensAt110By18)
{
    // Neither the 100 x 16 from SetUp nor the 150 x 30 resize in the `opened` handler survives.
    EXPECT_EQ(field->size(), QSize(110, 18));
    EXPECT_EQ(field->text(), QStringLiteral("Channel 1"));
}

TEST_F(MidiChannelFieldTest, ChoiceIsReportedBeforeTheFieldShowsIt)
{
    const struct {
        const char* item;
        int channel;
        const char* shown;
    } cases[] = {{"Channel 10", 10, "Channel 10"}, {"All Channels", 0, "All Channels"}, {"Channel 16", 16, "Channel 16"}};
    // The cases run in sequence on one field, so `before` for the second case is "Channel 10",
    // left by the first.
    for (const auto& c : cases) {
        QSignalSpy changed(field, &MidiChannelField::changed);
        QString shownInHandler;
        const QString before = field->text();
        // The lambda captures this iteration's locals by reference, so it is disconnected before
        // they go out of scope.
        auto link = QObject::connect(field, &MidiChannelField::changed, field, [&] { shownInHandler = field->text(); });
        ModalAnswerer answers;
        answers.chooseMenuItem(QString::fromLatin1(c.item));
        // (50, 9) lies inside the 110 x 18 field; the press opens the menu, and the queued answer
        // picks the item.
        QTest::mousePress(field, Qt::LeftButton, {}, QPoint(50, 9));
        QObject::disconnect(link);
        EXPECT_TRUE(answers.allAnswered());
        ASSERT_EQ(changed.count(), 1) << c.item;
        EXPECT_EQ(changed.at(0).at(0).toInt(), c.channel);
        // The handler read the old text, which proves the signal is raised before the field shows
        // the new choice.
        EXPECT_EQ(shownInHandler, before);
        EXPECT_EQ(field->text(), QString::fromLatin1(c.shown));
    }
}

TEST_F(MidiChannelFieldTest, MenuOffersAllSeventeenChoicesAndDismissingChangesNothing)
{
    QSignalSpy changed(field, &MidiChannelField::changed);
    ModalAnswerer answers;
    answers.dismissMenu();
    QTest::mousePress(field, Qt::LeftButton, {}, QPoint(50, 9));
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(field->text(), QStringLiteral("Channel 1"));
    QStringList expected{QStringLiteral("All Channels")};
    for (int n = 1; n <= 16; ++n)
        expected.append(QStringLiteral("Channel %1").arg(n));
    // Seventeen lines: "All Channels" first, then Channel 1 to 16. None carries a "[x]" mark, even
    // though Channel 1 is shown.
    EXPECT_EQ(answers.seen().value(0), expected.join(QLatin1Char('\n')));
}

TEST_F(MidiChannelFieldTest, SetChannelShowsAnyNumber)
{
    const struct {
        int channel;
        const char* shown;
    } cases[] = {{0, "All Channels"}, {1, "Channel 1"}, {16, "Channel 16"}, {17, "Channel 17"}, {-1, "Channel -1"}};
    for (const auto& c : cases) {
        field->showChannel(c.channel);
        EXPECT_EQ(field->text(), QString::fromLatin1(c.shown));
    }
}

TEST_F(MidiChannelFieldTest, EmptyFieldShowsFrameAndArrowOnly)
{
    // A field that was never given a channel to show.
    auto* empty = new MidiChannelField(&host);
    empty->move(20, 60);
    empty->show();
    ASSERT_TRUE(empty->text().isEmpty());
    const QImage shown = grabAsShown(empty);
    // (0, 0) and (109, 17) are the outer corners of the 110 x 18 field, both in the frame colour.
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(0xB6, 0xB6, 0xB6));
    EXPECT_EQ(shown.pixelColor(109, 17), QColor(0xB6, 0xB6, 0xB6));
    EXPECT_EQ(shown.pixelColor(100, 11), QColor(0xC0, 0xC0, 0xC0)); // the arrow's point
    EXPECT_EQ(shown.pixelColor(96, 7), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(shown.pixelColor(96, 8), QColor(0, 0, 0));
    // Columns 1 to 94 stop short of the arrow, so no text pixel may appear anywhere in the
    // interior.
    for (int y = 1; y < 17; ++y)
        for (int x = 1; x < 95; ++x)
            ASSERT_EQ(shown.pixelColor(x, y), QColor(0, 0, 0)) << x << "," << y;

    field->showChannel(10);
    // Repaint so the saved image shows "Channel 10" rather than the fixture's "Channel 1".
    field->repaint();
    savePng(field, QStringLiteral("midi_channel_selector"));
}

// A window closed while the channel menu is open (by a timer, a MIDI event, quitting) takes the
// field with it: the menu still ends normally and the choice is dropped.
TEST(MidiChannelFieldLifetime, WindowClosedWhileTheMenuIsOpen)
{
    // Made on the heap, not in a fixture, so the timer below can delete it in the middle of the
    // test.
    auto* window = new ControlsTestHost;
    auto* field = new MidiChannelField(window);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, GenerousWaitMs));
    QPointer<MidiChannelField> watched(field);
    int changed = 0;
    QObject::connect(field, &MidiChannelField::changed, [&changed] { ++changed; });
    ModalAnswerer answers;
    answers.chooseMenuItem(QStringLiteral("Channel 10"));
    // The zero-delay timer fires from the event loop that the open menu runs, deleting the window
    // and its child field while popUpChannelMenu is still on the stack.
    QTimer::singleShot(0, [window] { delete window; });
    // After this returns, `field` is dangling; only `watched` is used from here on.
    field->popUpChannelMenu(QPoint(100, 100));
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(changed, 0);
}
