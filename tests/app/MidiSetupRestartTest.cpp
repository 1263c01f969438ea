// What the MIDI Setup window shows after the editor is quit and started again: the settings in
// use, read at the start, and a click on a switch changes what it shows at once.
#include "ApplicationRun.h"
#include "ui/DrawnTexts.h"
#include "ui/ModalAnswerer.h"
#include "ui/ScreenPixels.h"

#include "controls/Pictures.h"
#include "controls/ui/KeyFaceButton.h"
#include "controls/ui/MidiChannelField.h"
#include "controls/ui/SetupLedSwitch.h"
#include "midisetup/ui/MidiSetupWindow.h"
#include "platform/InMemoryMidiBackend.h"

#include <QPushButton>
#include <QTreeWidget>

namespace {

using platform::MidiInPort;

class MidiSetupRestartTest : public ApplicationRunTest {
protected:
    MidiSetupRestartTest()
    {
        // The system's MIDI endpoints, there before each start as a plugged-in interface is.
        beforeStart = [](Core& core) {
            auto* system = dynamic_cast<platform::InMemoryMidiBackend*>(&core.midi.client().backend());
            ASSERT_TRUE(system);
            system->setSources({{QStringLiteral("In"), QStringLiteral("USB"), {}},
                                {QStringLiteral("Keys"), QStringLiteral("USB"), {}}});
            system->setDestinations({{QStringLiteral("Out"), QStringLiteral("USB"), {}}});
        };
    }

    platform::InMemoryMidiBackend& system()
    {
        return dynamic_cast<platform::InMemoryMidiBackend&>(running_->midi.client().backend());
    }

    // MIDI › MIDI Setup, and the window once it is active (its activation lists the ports).
    MidiSetupWindow& openSetup()
    {
        runMenu("MidiSetup");
        MidiSetupWindow* w = windows().midiSetup.get();
        EXPECT_TRUE(w && QTest::qWaitForWindowActive(w, GenerousWaitMs));
        return *w;
    }

    static void clickRow(QTreeWidget* list, int row)
    {
        QTreeWidgetItem* item = list->topLevelItem(row);
        ASSERT_TRUE(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }

    // Whether the screen shows the LED lit: the middle of its lamp is nearer the lit lamp's
    // colour than the dark one's.
    static bool ledShownLit(SetupLedSwitch* led)
    {
        const QImage shown = screenPixels(led);
        const QColor seen = shown.pixelColor(shown.width() / 2, shown.height() / 2);
        const auto middle = [](const QPixmap& lamp) {
            const QImage image = lamp.toImage();
            return image.pixelColor(image.width() / 2, image.height() / 2);
        };
        const auto distance = [&seen](const QColor& c) {
            return std::abs(seen.red() - c.red()) + std::abs(seen.green() - c.green()) + std::abs(seen.blue() - c.blue());
        };
        return distance(middle(Pictures::checkBoxLedLit())) < distance(middle(Pictures::checkBoxLedOff()));
    }
    // Waits until the screen shows the LED lit or dark; false when it never does.
    static bool ledShows(SetupLedSwitch* led, bool lit)
    {
        return QTest::qWaitFor([led, lit] { return ledShownLit(led) == lit; }, GenerousWaitMs);
    }

    // The texts the channel field draws.
    static QStringList channelShown(MidiChannelField* field)
    {
        QStringList texts;
        for (const DrawnText& t : textsDrawnBy(field))
            texts << t.text;
        return texts;
    }

    // Whether a message from the controller keyboard reaches the instrument: a note played after
    // it always does, so once the note is out, the message is out or it never will be.
    bool passedThrough(char statusByte)
    {
        system().clearSent();
        const QByteArray message(1, statusByte);
        const QByteArray note = QByteArray::fromHex("904064");
        system().inject(MidiInPort::Keyboard, message);
        system().inject(MidiInPort::Keyboard, note);
        const auto sent = [this](const QByteArray& bytes) {
            for (const auto& s : system().sent())
                if (s.bytes == bytes)
                    return true;
            return false;
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return sent(note); }, GenerousWaitMs));
        return sent(message);
    }

    void quit(ModalAnswerer& answers)
    {
        answers.clickButton("&Yes");
        runMenu("FileQuit");
    }
};

// The channel and clock thru chosen in MIDI Setup, the ports picked and the controller keyboard
// switched on are what the window shows after a quit and a new start, as the editor uses them;
// one click on the clock-thru LED then switches clock thru off, on the screen, in the editor and
// in the settings file.
TEST_F(MidiSetupRestartTest, TheWindowShowsTheSettingsInUseAfterARestart)
{
    ModalAnswerer answers;
    EXPECT_EQ(runApplication([&] {
                  MidiSetupWindow& w = openSetup();
                  clickRow(w.inputList(), 0);
                  clickRow(w.outputList(), 0);
                  QTest::mouseClick(w.viewKeyboardButton(), Qt::LeftButton, {}, QPoint(20, 8));
                  clickRow(w.keyboardList(), 1);
                  QTest::mouseClick(w.keyboardSwitch(), Qt::LeftButton);
                  QTest::mouseClick(w.clockThruSwitch(), Qt::LeftButton);
                  answers.chooseMenuItem("Channel 3");
                  QTest::mouseClick(w.channelField(), Qt::LeftButton, {}, QPoint(20, 9));
                  EXPECT_EQ(running_->midi.channel(), 2);
                  EXPECT_TRUE(ledShows(w.clockThruSwitch(), true));
                  QTest::mouseClick(w.closeButton(), Qt::LeftButton);
                  quit(answers);
              }),
              0);
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(linesOf(readFile(appPath("vazadidid2.ini"))),
              (QStringList{"0", "0", "1", "USB:In", "USB:Keys", "USB:Out", "on", "off", "off", "off"}));

    // Started again: the editor sends on channel 3 and passes the clock on, and the window says so.
    EXPECT_EQ(runApplication([&] {
                  EXPECT_EQ(running_->midi.channel(), 2);
                  EXPECT_TRUE(passedThrough(char(0xF8)));
                  MidiSetupWindow& w = openSetup();
                  EXPECT_EQ(channelShown(w.channelField()), QStringList{"Channel 3"});
                  EXPECT_EQ(MidiSetupWindow::selectedRow(w.inputList()), 0);
                  EXPECT_EQ(MidiSetupWindow::selectedRow(w.outputList()), 0);
                  QTest::mouseClick(w.viewKeyboardButton(), Qt::LeftButton, {}, QPoint(20, 8));
                  EXPECT_EQ(MidiSetupWindow::selectedRow(w.keyboardList()), 1);
                  EXPECT_TRUE(ledShows(w.keyboardSwitch(), true));
                  EXPECT_TRUE(ledShows(w.clockThruSwitch(), true));

                  QTest::mouseClick(w.clockThruSwitch(), Qt::LeftButton);
                  EXPECT_TRUE(ledShows(w.clockThruSwitch(), false));
                  EXPECT_FALSE(running_->midi.switches().clockThru());
                  EXPECT_FALSE(passedThrough(char(0xF8)));
                  EXPECT_TRUE(ledShows(w.keyboardSwitch(), true)) << "the controller keyboard stays on";
                  quit(answers);
              }),
              0);
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(linesOf(readFile(appPath("vazadidid2.ini"))).value(6), "off");
    clearFolder(platform::appFolder());
}

} // namespace
