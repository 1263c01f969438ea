#include "TestLibrary.h"
#include "ui/TestWindows.h"
#include "app/App.h"
#include "sim/CoreRoad.h"
#include "FreshCore.h"
#include "BankManagerFixture.h"
#include "TestMidi.h"
#include "Waits.h"
#include "commands/CommandTargets.h"
#include "commands/ProgramCommands.h"
#include "banks/ui/AddToLibraryDialog.h"
#include "banks/ui/BankManagerWindow.h"
#include "banks/ui/WriteProgramDialog.h"
#include "controls/ui/DrawHelpers.h"
#include "generator/ui/GenerationFilters.h"
#include "midisetup/ui/MidiSetupWindows.h"
#include "midisetup/ui/PianoStatusWindow.h"
#include "model/EditSession.h"
#include "model/SlotNames.h"
#include "model/ProgramCategories.h"
#include "model/Library.h"
#include "model/DragList.h"
#include "params/MenuItem.h"
#include "params/ParameterEntries.h"
#include "sim/SimulatedInstrument.h"
#include "ui/DrawnTexts.h"
#include "ui/ModalAnswerer.h"
#include "ui/ScreenPixels.h"
#include "ui/SlotChanges.h"
#include "ui/SelectedRowLook.h"
#include "ui/WindowActivation.h"
#include "Settle.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <optional>

namespace {

using namespace ProgramCategories;

// Answers every category menu of the session's parameter entries with one tag (or dismisses
// it) and keeps the tags offered.
class PickCategory final : public ParameterMap::ValueMenuPresenter {
public:
    explicit PickCategory(int answer) : answer(answer) { testCore().parameters.setValueMenuPresenter(this); }
    ~PickCategory() override { testCore().parameters.setValueMenuPresenter(nullptr); }
    int popUp(const ParameterMap::MenuItem& root, int) override
    {
        offered.clear();
        for (const auto& item : root.children)
            offered << item.tag;
        return answer;
    }
    int answer;
    QList<int> offered;
};

// The ink of a text in `area`: the pixel farthest from the ground (the colour of the area's
// right end, where the text does not reach).
QColor inkOf(const QImage& area)
{
    const QImage image = area.convertToFormat(QImage::Format_RGB32);
    const QColor ground = image.pixelColor(image.width() - 1, image.height() / 2);
    QColor ink = ground;
    int farthest = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int distance = std::abs(c.red() - ground.red()) + std::abs(c.green() - ground.green())
                                 + std::abs(c.blue() - ground.blue());
            if (distance > farthest) {
                farthest = distance;
                ink = c;
            }
        }
    return ink;
}

class WriteAndAddTo : public BankManagerTest {
protected:
    WriteAndAddTo()
    {
        App::loadParameterMap(testCore()); // the category menus pop up through its entries
        for (int b = 0; b < 8; ++b)
            for (int s = 0; s < 99; ++s)
                testCore().editSession.bankImage().setSlot(b, s, programOf(record(b * 99 + s, s % 26, "Slot" + QByteArray::number(s))));
        testCore().editSession.buffer().setRecord(record(7, 3, "Edit Sound"));
        SimulatedInstrument::connectEditor(midi.backend(), testRoad());
    }

    static int selectedSlot(const WriteProgramDialog* d)
    {
        const auto chosen = d->slotList()->selectedItems();
        return chosen.isEmpty() ? -1 : d->slotList()->indexOfTopLevelItem(chosen.first());
    }

    TestMidi midi;
};

TEST_F(WriteAndAddTo, WriteDialogPreselectsAUserBankAndTheCurrentSlot)
{
    struct Case {
        int curBank, curProgram;
        int bank, slot; // preselected; slot -1: none, and OK stays disabled
    };
    const Case cases[] = {
        {1, 6, 1, 6},
        {3, 98, 3, 98},
        {5, 20, 0, 20},  // a factory bank cannot be written: U1 with the same slot number
        {0, 120, 0, -1}, // a program number from outside the slots picks none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.curBank << "/" << c.curProgram);
        testCore().editSession.flags().setCurrentSlot(c.curBank, c.curProgram);
        ModalAnswerer answers;
        answers.handleModal([&](QWidget* box) {
            auto* d = qobject_cast<WriteProgramDialog*>(box);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->windowTitle(), "Write Program to Vir 2");
            EXPECT_EQ(d->bankChoice()->count(), 4);
            EXPECT_EQ(d->bankChoice()->currentIndex(), c.bank);
            ASSERT_EQ(d->slotList()->topLevelItemCount(), 99);
            EXPECT_EQ(d->slotList()->topLevelItem(6)->text(0), SlotNames::slotLabel(c.bank, 6));
            EXPECT_EQ(d->slotList()->topLevelItem(6)->text(1), QString::fromLatin1(testCore().editSession.bankImage().slot(c.bank, 6)->nameBytes()));
            EXPECT_EQ(selectedSlot(d), c.slot);
            if (c.slot >= 0)
                expectSelectedRowBlackOnTheHighlight(d->slotList());
            EXPECT_EQ(d->okButton()->isEnabled(), c.slot >= 0);
            // The name is offered without its padding, so that typing after it is kept.
            EXPECT_EQ(d->nameEdit()->text(), "Edit Sound");
            EXPECT_EQ(d->categoryLabel()->text(), testCore().editSession.categoryNames()[3]);
            // Without a slot, OK does nothing; with the selection cleared it is disabled again.
            d->slotList()->clearSelection();
            EXPECT_FALSE(d->okButton()->isEnabled());
            d->okPressed();
            EXPECT_TRUE(d->isVisible());
            d->cancelButton()->click();
        });
        testCore().commands.writeDialog();
        EXPECT_TRUE(answers.allAnswered());
    }
    midi.flush();
    EXPECT_TRUE(midi.sent().isEmpty());
    EXPECT_EQ(testWindows().writeProgram.get(), nullptr);
}

// The dialog's controls that name no font of their own ("Destination:", "New Name:", "Program
// Category:", the bank choice and the slot list) draw their texts in "Helvetica" (Liberation
// Sans) at 12 pixels, each text whole in its control, a slot's texts within its row and column.
TEST_F(WriteAndAddTo, WriteDialogControlsWithoutAFontOfTheirOwnDrawInHelvetica12)
{
    testCore().editSession.flags().setCurrentSlot(2, 40);
    ModalAnswerer answers;
    answers.handleModal([&](QWidget* box) {
        auto* d = qobject_cast<WriteProgramDialog*>(box);
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
        QCoreApplication::processEvents();
        const auto labelSaying = [d](const QString& text) -> QWidget* {
            for (QLabel* label : d->findChildren<QLabel*>())
                if (label->text() == text)
                    return label;
            return nullptr;
        };
        QTreeWidget* list = d->slotList();
        const struct {
            QString what;
            QWidget* widget;
        } cases[] = {
            {"Destination:", labelSaying(QStringLiteral("Destination:"))},
            {"New Name:", labelSaying(QStringLiteral("New Name:"))},
            {"Program Category:", labelSaying(QStringLiteral("Program Category:"))},
            {"bank choice", d->bankChoice()},
            {"slot list", list->viewport()},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what.toStdString());
            ASSERT_NE(c.widget, nullptr);
            const QList<DrawnText> texts = textsDrawnBy(c.widget);
            ASSERT_FALSE(texts.isEmpty());
            for (const DrawnText& t : texts) {
                SCOPED_TRACE(t.text.toStdString());
                const QFontInfo font(t.font);
                EXPECT_EQ(font.family().toStdString(), "Liberation Sans");
                EXPECT_EQ(font.pixelSize(), 12);
                if (c.widget != list->viewport()) { // rows run on past the list's edges: it scrolls
                    EXPECT_TRUE(QRectF(c.widget->rect()).adjusted(-1, -1, 1, 1).contains(t.ink)) << "cut by its control";
                    continue;
                }
                const QModelIndex cell = list->indexAt(t.baseline.toPoint());
                ASSERT_TRUE(cell.isValid());
                EXPECT_EQ(t.text, cell.data().toString()) << "the slot's whole text";
                EXPECT_TRUE(QRectF(list->visualRect(cell)).adjusted(-1, -1, 1, 1).contains(t.ink)) << "cut by its row";
            }
        }
        EXPECT_EQ(d->bankChoice()->currentText(), QStringLiteral("BANK U3"));
        d->cancelButton()->click();
    });
    testCore().commands.writeDialog();
    EXPECT_TRUE(answers.allAnswered());
}

// While the dialog shows, the instrument sends programs for slots: the row of a slot of the bank
// on show names the program it now holds, on screen, before OK writes over it.
TEST_F(WriteAndAddTo, WriteDialogNamesASlotTheInstrumentReplacesWhileItShows)
{
    SimulatedInstrument sim(midi.backend(), midi.clock());
    testCore().editSession.flags().setCurrentSlot(1, 6);
    ModalAnswerer answers;
    answers.handleModal([&](QWidget* box) {
        auto* d = qobject_cast<WriteProgramDialog*>(box);
        ASSERT_NE(d, nullptr);
        QWidget* rows = d->slotList()->viewport();
        const auto onScreen = [rows] {
            EXPECT_TRUE(screenCaughtUp(rows)) << "the list never repainted";
            QStringList texts;
            for (const DrawnText& t : textsDrawnBy(rows))
                texts << t.text.trimmed();
            return texts;
        };
        ASSERT_TRUE(onScreen().contains("Slot6"));
        sendFromInstrument(midi, sim, 1, 6, record(900, 4, "FROM THE PANEL"));
        sendFromInstrument(midi, sim, 2, 7, record(901, 4, "IN ANOTHER BANK"));
        EXPECT_EQ(d->slotList()->topLevelItem(6)->text(1), "FROM THE PANEL      ");
        EXPECT_EQ(d->slotList()->topLevelItem(7)->text(1), "Slot7               ");
        const QStringList shown = onScreen();
        EXPECT_TRUE(shown.contains("FROM THE PANEL"));
        EXPECT_FALSE(shown.contains("Slot6"));
        EXPECT_FALSE(shown.contains("IN ANOTHER BANK"));
        d->cancelButton()->click();
    });
    testCore().commands.writeDialog();
    EXPECT_TRUE(answers.allAnswered());
}

TEST_F(WriteAndAddTo, WriteDialogStoresTheEditBufferInTheChosenSlotOfTheInstrument)
{
    SimulatedInstrument sim(midi.backend(), midi.clock());
    struct Case {
        QString typed;
        int category; // picked from the category menu; -1: menu dismissed
        int bank, slot;
        QByteArray name;
        int storedCategory;
    };
    const Case cases[] = {
        {"Brass Stab", 24, 2, 40, "Brass Stab          ", 24},
        {"A name well over twenty letters", -1, 0, 0, "A name well over twe", 3},
        {QString::fromUtf8("Caf\u00e9"), 5, 3, 98, "Caf?                ", 5},
        {"", -1, 1, 7, "                    ", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        testCore().editSession.buffer().setRecord(record(7, 3, "Edit Sound"));
        testCore().editSession.flags().setCurrentSlot(1, 12);
        const QByteArray otherSlot = testCore().editSession.bankImage().slot(1, 12)->recordCopy();
        midi.clear();
        sim.received.clear();
        PickCategory pick(c.category);
        ModalAnswerer answers;
        answers.handleModal([&](QWidget* box) {
            auto* d = qobject_cast<WriteProgramDialog*>(box);
            ASSERT_NE(d, nullptr);
            d->popUpCategoryMenu();
            d->bankChoice()->setCurrentIndex(c.bank);
            EXPECT_EQ(selectedSlot(d), 12); // another bank: the current slot number again
            d->slotList()->setCurrentItem(d->slotList()->topLevelItem(c.slot));
            d->nameEdit()->clear();
            d->nameEdit()->insert(c.typed);
            d->okButton()->click();
        });
        testCore().commands.writeDialog();
        EXPECT_TRUE(answers.allAnswered());
        midi.flush();
        sim.deliverDue();

        EXPECT_EQ(testCore().editSession.buffer().nameBytes(), c.name);
        EXPECT_EQ(testCore().editSession.buffer().category(), c.storedCategory);
        EXPECT_EQ(testCore().editSession.bankImage().slot(c.bank, c.slot)->record(), testCore().editSession.buffer().record());
        // One dump, no parameter messages: the named slot of the instrument holds the program.
        ASSERT_EQ(sim.received.size(), 1);
        EXPECT_EQ(sim.received[0], SimulatedInstrument::programDump(c.bank, c.slot, testCore().editSession.buffer().record()));
        EXPECT_EQ(sim.banks[std::size_t(c.bank)][std::size_t(c.slot)], testCore().editSession.buffer().record());
        // The current slot stays where it was.
        EXPECT_EQ(testCore().editSession.flags().currentBank(), 1);
        EXPECT_EQ(testCore().editSession.flags().currentProgram(), 12);
        EXPECT_EQ(testCore().editSession.bankImage().slot(1, 12)->recordCopy(), otherSlot);
    }
}

// Keys typed in the write dialog play the computer-keyboard piano, except in the name field; a
// typed letter never moves the bank or the slot that OK writes into. The piano's status window
// has the keyboard while it shows, and gives it back to the dialog when it goes.
TEST_F(WriteAndAddTo, KeysTypedInTheWriteDialogPlayThePianoExceptInTheNameField)
{
    MidiSetupWindows::install(testWindows().midiSetup, testWindows().piano, testCore().midi, testCore().commands);
    SimulatedInstrument sim(midi.backend(), midi.clock());
    testCore().editSession.flags().setCurrentSlot(1, 12);
    // What the instrument received since the last look.
    const auto received = [&] {
        EXPECT_TRUE(settleLink(midi, sim));
        QStringList messages;
        for (const QByteArray& m : sim.received)
            messages << hex(m);
        sim.received.clear();
        return messages;
    };
    // A key pressed or let go where the keyboard is, as the desktop delivers it.
    const auto press = [](char key) { QTest::keyPress(QGuiApplication::focusWindow(), key); };
    const auto letGo = [](char key) { QTest::keyRelease(QGuiApplication::focusWindow(), key); };
    const auto silent = [](char key) {
        return QTest::qWaitFor([key] { return !testCore().midi.keyboardPiano().sounds(key); }, GenerousWaitMs);
    };
    const auto statusWindow = [] { return testWindows().pianoStatus.get(); };

    ModalAnswerer answers;
    answers.handleModal([&](QWidget* box) {
        auto* d = qobject_cast<WriteProgramDialog*>(box);
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(d, GenerousWaitMs));
        ASSERT_EQ(QApplication::focusWidget(), d->nameEdit());
        received();

        // In the name field the keys are the name.
        for (const char key : {'z', 'x', ' ', 'p'}) {
            press(key);
            letGo(key);
        }
        EXPECT_EQ(d->nameEdit()->text(), "zx p");
        EXPECT_EQ(received(), QStringList{});
        EXPECT_EQ(statusWindow(), nullptr);

        // On the bank choice and the slot list they play, and the bank and slot stay.
        for (QWidget* control : {static_cast<QWidget*>(d->bankChoice()), static_cast<QWidget*>(d->slotList())}) {
            SCOPED_TRACE(control->metaObject()->className());
            control->setFocus(Qt::MouseFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), control);
            press('z');
            press('z'); // the key repeats while held: no second note
            EXPECT_EQ(received(), QStringList{"90 24 64"});
            letGo('z');
            ASSERT_TRUE(silent('z'));
            EXPECT_EQ(received(), QStringList{"80 24 64"});
            press(' ');
            letGo(' ');
            const QStringList silence = received();
            ASSERT_EQ(silence.size(), 16);
            EXPECT_EQ(silence.first(), "B0 7B 00");
            EXPECT_EQ(silence.last(), "BF 7B 00");
            for (const char key : {'b', 'B', '1'}) {
                press(key);
                letGo(key);
                ASSERT_TRUE(silent(key));
            }
            EXPECT_EQ(received(), (QStringList{"90 2B 64", "80 2B 64"}));
            EXPECT_EQ(d->bankChoice()->currentIndex(), 1);
            EXPECT_EQ(selectedSlot(d), 12);
        }
        EXPECT_EQ(d->nameEdit()->text(), "zx p");

        // "u" on the slot list shows the velocity in the status window, which takes the keyboard:
        // the keys typed then play through it, and a note held on goes on sounding when the
        // window gives the keyboard back.
        press('x');
        press('u');
        letGo('u');
        EXPECT_EQ(selectedSlot(d), 12);
        ASSERT_NE(statusWindow(), nullptr);
        EXPECT_EQ(statusWindow()->statusLabel()->text(), "Note Velocity: 95");
        ASSERT_TRUE(QTest::qWaitForWindowActive(statusWindow(), GenerousWaitMs));
        EXPECT_EQ(QApplication::focusWidget(), statusWindow());
        press('p');
        letGo('p');
        EXPECT_EQ(statusWindow()->statusLabel()->text(), "Octave 2");
        press('c');
        letGo('c');
        ASSERT_TRUE(silent('c'));
        EXPECT_EQ(received(), (QStringList{"90 26 64", "90 34 5F", "80 34 5F"}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !statusWindow()->isVisible(); }, GenerousWaitMs));
        EXPECT_TRUE(QTest::qWaitFor([d] { return QApplication::focusWidget() == d->slotList(); }, GenerousWaitMs));
        EXPECT_TRUE(testCore().midi.keyboardPiano().sounds('x')) << "x is still held";
        letGo('x');
        ASSERT_TRUE(silent('x'));
        EXPECT_EQ(received(), QStringList{"80 26 5F"});
        EXPECT_EQ(d->bankChoice()->currentIndex(), 1);
        EXPECT_EQ(selectedSlot(d), 12);
        d->cancelButton()->click();
    });
    testCore().commands.writeDialog();
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(testCore().editSession.bankImage().slot(1, 12)->nameBytes(), "Slot12              ");
}

// The piano's status window takes the keyboard while it shows and gives it back as it goes; the
// keys coming back are no new activation of the dialog: the name typed and the bank and slot
// chosen stay, the control keeps the focus, and OK writes them into the slot chosen.
TEST_F(WriteAndAddTo, TheStatusWindowGivingTheKeysBackKeepsTheUsersChoice)
{
    MidiSetupWindows::install(testWindows().midiSetup, testWindows().piano, testCore().midi, testCore().commands);
    SimulatedInstrument sim(midi.backend(), midi.clock());
    const QByteArray typedName = "WA TARGET P05       ";
    struct Case {
        char key;
        bool onBankChoice; // else on the slot list
        int bank, slot;
        QString shown;
    };
    const Case cases[] = {
        {'u', false, 0, 4, "Note Velocity: 95"}, {'p', false, 2, 6, "Octave 2"},
        {'i', true, 2, 6, "Note Velocity: 100"},  {'o', true, 0, 4, "Octave 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << (c.onBankChoice ? " on the bank choice" : " on the slot list"));
        testCore().editSession.buffer().setRecord(record(7, 3, "Edit Sound"));
        testCore().editSession.flags().setCurrentSlot(1, 12);
        const QByteArray currentSlot = sim.banks[1][12];
        ModalAnswerer answers;
        answers.handleModal([&](QWidget* box) {
            auto* d = qobject_cast<WriteProgramDialog*>(box);
            ASSERT_NE(d, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowActive(d, GenerousWaitMs));
            // The user's choice: a name typed, a bank and a slot picked.
            d->nameEdit()->selectAll();
            QTest::keyClicks(d->nameEdit(), QString::fromLatin1(typedName.trimmed()));
            d->bankChoice()->setCurrentIndex(c.bank);
            QTreeWidgetItem* row = d->slotList()->topLevelItem(c.slot);
            d->slotList()->scrollToItem(row);
            QTest::mouseClick(d->slotList()->viewport(), Qt::LeftButton, {}, d->slotList()->visualItemRect(row).center());
            ASSERT_EQ(selectedSlot(d), c.slot);
            QWidget* control = c.onBankChoice ? static_cast<QWidget*>(d->bankChoice()) : d->slotList();
            control->setFocus(Qt::MouseFocusReason);

            QTest::keyClick(QGuiApplication::focusWindow(), c.key);
            PianoStatusWindow* status = testWindows().pianoStatus.get();
            ASSERT_NE(status, nullptr);
            EXPECT_EQ(status->statusLabel()->text(), c.shown);
            // The status window goes a second later, and the dialog has the keyboard again.
            ASSERT_TRUE(statusWindowCameAndWent(d));
            EXPECT_EQ(d->nameEdit()->text(), QString::fromLatin1(typedName.trimmed()));
            EXPECT_EQ(d->bankChoice()->currentIndex(), c.bank);
            EXPECT_EQ(selectedSlot(d), c.slot);
            EXPECT_EQ(QApplication::focusWidget(), control);
            d->okButton()->click();
        });
        testCore().commands.writeDialog();
        EXPECT_TRUE(answers.allAnswered());
        ASSERT_TRUE(settleLink(midi, sim));
        const QByteArray& written = sim.banks[std::size_t(c.bank)][std::size_t(c.slot)];
        EXPECT_EQ(written.mid(Program::NameFirstByte, Program::NameLength), typedName);
        EXPECT_EQ(sim.banks[1][12], currentSlot) << "the current slot is left alone";
    }
}

// The category name as the dialogs show it. The write dialog's has a dark blue of its own in the
// light appearance and the colour of the other labels in the dark one; the add-to dialog's is
// dark blue (0x000040), and black in the dark appearance.
TEST_F(WriteAndAddTo, TheCategoryNameHasTheColourOfTheAppearance)
{
    struct PaletteKept {
        QPalette original = QApplication::palette();
        ~PaletteKept() { QApplication::setPalette(original); }
    } kept;
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        if (dark) {
            QPalette p = kept.original;
            p.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
            p.setColor(QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
            QApplication::setPalette(p);
        }
        ASSERT_EQ(DrawHelpers::darkMode(), dark);
        const QColor labelText = QApplication::palette().color(QPalette::WindowText);

        QColor written;
        ModalAnswerer answers;
        answers.handleModal([&](QWidget* box) {
            auto* d = qobject_cast<WriteProgramDialog*>(box);
            ASSERT_NE(d, nullptr);
            ASSERT_EQ(d->categoryLabel()->text(), "Strings");
            written = inkOf(d->grab().toImage().copy(d->categoryLabel()->geometry()));
            d->cancelButton()->click();
        });
        testCore().commands.writeDialog();
        EXPECT_TRUE(answers.allAnswered());
        EXPECT_EQ(written.name(), (dark ? labelText : NameDialog::CategoryColour).name());

        AddToLibraryDialog::showFor(testWindows().addToLibrary, testCore().editSession.buffer());
        AddToLibraryDialog* d = testWindows().addToLibrary.get();
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(d->categoryLabel()->text(), "Strings");
        const QColor added = inkOf(d->grab().toImage().copy(d->categoryLabel()->geometry()));
        EXPECT_EQ(added.name(), dark ? "#000000" : "#000040");
        d->cancelButton()->click();
    }
}

TEST_F(WriteAndAddTo, AddToFilesACopyUnderEveryCategoryTheLibraryKeeps)
{
    BankManagerWindow* w = open();
    ASSERT_NE(w, nullptr);
    // The program arrives with a category byte outside the categories: it opens under 0.
    const ProgramPtr source = programOf(record(9, 40, "Pad One"));
    for (int c = 0; c < Program::CategoryCount; ++c) {
        SCOPED_TRACE(c);
        const int before = testLibrary().count(c);
        PickCategory pick(c);
        AddToLibraryDialog::showFor(testWindows().addToLibrary, *source);
        AddToLibraryDialog* d = testWindows().addToLibrary.get();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->category(), 0);
        EXPECT_EQ(d->categoryLabel()->text(), testCore().editSession.categoryNames()[0]);
        EXPECT_EQ(d->nameEdit()->text(), "Pad One");
        d->popUpCategoryMenu();
        // Only the categories shown, counted and saved are offered.
        QList<int> all;
        for (int k = 0; k < Program::CategoryCount; ++k)
            all << k;
        EXPECT_EQ(pick.offered, all);
        EXPECT_EQ(d->categoryLabel()->text(), testCore().editSession.categoryNames()[std::size_t(c)]);
        d->okButton()->click();
        ASSERT_EQ(testLibrary().count(c), before + 1);
        const ProgramPtr filed = testLibrary().programAt(c, before);
        EXPECT_EQ(filed->nameBytes(), "Pad One             ");
        EXPECT_EQ(filed->category(), c);
        EXPECT_EQ(testLibrary().shownCategory(), c); // the bank manager shows the category
        EXPECT_EQ(testWindows().addToLibrary.get(), nullptr);
    }
    for (int k = 26; k < 32; ++k)
        EXPECT_EQ(testLibrary().count(k), 0);
}

TEST_F(WriteAndAddTo, AddToKeepsItsOwnCopyAndTheConfirmedName)
{
    struct Case {
        QString typed;
        int pick; // -1: menu dismissed
        bool ok;
        QByteArray name;
        int category;
    };
    const Case cases[] = {
        {"Renamed", 24, true, "Renamed             ", 24},
        {"Over twenty characters long", -1, true, "Over twenty characte", 7},
        {"", 2, true, "                    ", 2},
        {QString::fromUtf8("\u00fcber"), -1, true, "?ber                ", 7},
        {"Dropped", 4, false, "", -1},
    };
    testCore().editSession.categoryNames()[10] = QString(); // a category without a name is not offered
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        emptyTestLibrary();
        Program& edit = testCore().editSession.buffer();
        edit.setRecord(record(11, 7, "Eight Ch"));
        const QByteArray original = edit.recordCopy();
        PickCategory pick(c.pick);
        AddToLibraryDialog::showFor(testWindows().addToLibrary, edit);
        AddToLibraryDialog* d = testWindows().addToLibrary.get();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->nameEdit()->text(), "Eight Ch");
        edit.setName(QStringLiteral("Changed later"));
        edit.setCategory(1);
        d->popUpCategoryMenu();
        EXPECT_FALSE(pick.offered.contains(10));
        EXPECT_EQ(pick.offered.size(), 25);
        d->nameEdit()->clear();
        d->nameEdit()->insert(c.typed);
        (c.ok ? d->okButton() : d->cancelButton())->click();
        EXPECT_EQ(testWindows().addToLibrary.get(), nullptr);
        if (!c.ok) {
            for (int k = 0; k < 32; ++k)
                EXPECT_EQ(testLibrary().count(k), 0);
            continue;
        }
        ASSERT_EQ(testLibrary().count(c.category), 1);
        const ProgramPtr filed = testLibrary().programAt(c.category, 0);
        EXPECT_EQ(filed->nameBytes(), c.name);
        EXPECT_EQ(filed->category(), c.category);
        // Apart from name and category, the program as it was when the dialog opened.
        EXPECT_EQ(filed->record().left(377), original.left(377));
        EXPECT_EQ(filed->record().mid(398), original.mid(398));
    }
}

TEST_F(WriteAndAddTo, AddToAFullCategoryKeepsTheDialogOpenAndTellsTheUser)
{
    const ProgramPtr p = programOf(record(3, 6, "Filler"));
    for (int k = 0; k < Library::PlacesPerCategory; ++k)
        ASSERT_TRUE(testLibrary().addQuietly(*p, 6));
    PickCategory pick(6);
    AddToLibraryDialog::showFor(testWindows().addToLibrary, *p);
    AddToLibraryDialog* d = testWindows().addToLibrary.get();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(d, GenerousWaitMs));
    d->popUpCategoryMenu();
    QTest::mouseClick(d->okButton(), Qt::LeftButton);
    EXPECT_EQ(testLibrary().count(6), Library::PlacesPerCategory);
    EXPECT_EQ(testWindows().addToLibrary.get(), d);
    const QStringList told{"The category is full: the program was not added."};
    EXPECT_EQ(notice.notices, told);
    // The click leaves the keyboard in the name field: a new name typed at once replaces the
    // name there, and its blank presses OK no second time.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("my big pad"));
    EXPECT_EQ(d->nameEdit()->text(), "my big pad");
    EXPECT_EQ(notice.notices, told);
}

TEST_F(WriteAndAddTo, RenamesFromTheEditorAndTheProgramListsSendDumpsOnly)
{
    SimulatedInstrument sim(midi.backend(), midi.clock());
    struct Case {
        QString typed;
        QByteArray stored;
    };
    const Case cases[] = {
        {"Twenty-five letters long!", "Twenty-five letters "},
        {QString::fromUtf8("\u00c9t\u00e9"), "?t?                 "},
        {"", "                    "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // The edit buffer, from the editor: renamed and sent whole as an edit-buffer dump.
        testCore().editSession.buffer().setRecord(record(7, 3, "Edit Sound"));
        sim.received.clear();
        {
            ModalAnswerer answers;
            answerRename(answers, c.typed);
            ASSERT_TRUE(testCore().commands.renameProgram.hasHandler());
            testCore().commands.renameProgram(testCore().editSession.buffer(), 0, 0, ListKind::EditBuffer);
            EXPECT_TRUE(answers.allAnswered());
        }
        midi.flush();
        sim.deliverDue();
        EXPECT_EQ(testCore().editSession.buffer().nameBytes(), c.stored);
        // Name characters never travel as parameter messages.
        ASSERT_EQ(sim.received.size(), 1);
        EXPECT_EQ(sim.received[0], SimulatedInstrument::editBufferDump(testCore().editSession.buffer().record()));
        EXPECT_EQ(sim.editBuffer, testCore().editSession.buffer().record());

        // A slot of a user bank, from a program list: the instrument's slot holds the new name.
        sim.received.clear();
        {
            ModalAnswerer answers;
            answerRename(answers, c.typed);
            testCore().commands.renameDialog(1, 9);
            EXPECT_TRUE(answers.allAnswered());
        }
        midi.flush();
        sim.deliverDue();
        EXPECT_EQ(testCore().editSession.bankImage().slot(1, 9)->nameBytes(), c.stored);
        ASSERT_EQ(sim.received.size(), 1);
        EXPECT_EQ(sim.banks[1][9], testCore().editSession.bankImage().slot(1, 9)->record());
    }
    // A program number outside the slots, or an unusable slot, opens nothing and sends nothing.
    testCore().editSession.bankImage().setSlot(2, 4, programOf(QByteArray(10, 'x')));
    sim.received.clear();
    {
        ModalAnswerer none;
        testCore().commands.renameDialog(0, 120);
        testCore().commands.renameDialog(2, 4);
        EXPECT_TRUE(none.seen().isEmpty()) << "no rename dialog";
    }
    midi.flush();
    EXPECT_TRUE(sim.received.isEmpty());
}

} // namespace
