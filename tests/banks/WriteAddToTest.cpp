#include "TestLibrary.h"
#include "app/App.h"
#include "sim/CoreRoad.h"
#include "FreshCore.h"
#include "MBANKFixture.h"
#include "TestMidi.h"
#include "commands/CommandTargets.h"
#include "commands/ModPop.h"
#include "banks/AddToWin.h"
#include "banks/MBANK.h"
#include "banks/renwin.h"
#include "banks/writesnd.h"
#include "generator/ui/GenFilters_cont.h"
#include "model/Declaration_Module.h"
#include "model/PROG_Lib_Module.h"
#include "model/Library.h"
#include "model/Program_Module.h"
#include "params/MenuItem.h"
#include "params/ParameterEntries.h"
#include "sim/SimulatedInstrument.h"
#include "ui/ModalAnswerer.h"
#include "ui/SelectedRowLook.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <optional>

namespace {

using namespace Declaration_Module;
using namespace PROG_Lib_Module;

// Answers every category menu of the session's parameter entries with one tag (or dismisses
// it) and keeps the tags offered.
class PickCategory final : public Vir2Module::ValueMenuPresenter {
public:
    explicit PickCategory(int answer) : answer(answer) { testCore().parameters.setValueMenuPresenter(this); }
    ~PickCategory() override { testCore().parameters.setValueMenuPresenter(nullptr); }
    int popUp(const Vir2Module::MenuItem& root, int) override
    {
        offered.clear();
        for (const auto& item : root.children)
            offered << item.tag;
        return answer;
    }
    int answer;
    QList<int> offered;
};

class WriteAndAddTo : public BankManagerTest {
protected:
    WriteAndAddTo()
    {
        App::loadParameterMap(testCore()); // the category menus pop up through its entries
        for (int b = 0; b < 8; ++b)
            for (int s = 0; s < 99; ++s)
                testCore().editSession.bankImage().setSlot(b, s, programOf(record(b * 99 + s, s % 26, "Slot" + QByteArray::number(s))));
        testCore().editSession.buffer().SetData(record(7, 3, "Edit Sound"));
        SimulatedInstrument::connectEditor(midi.backend(), testRoad());
    }
    ~WriteAndAddTo() override
    {
        if (AddToWin* w = AddToWin::existing())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static int selectedSlot(const writesnd* d)
    {
        const auto chosen = d->BankCombo->selectedItems();
        return chosen.isEmpty() ? -1 : d->BankCombo->indexOfTopLevelItem(chosen.first());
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
        testCore().editSession.flags().currentBank = c.curBank;
        testCore().editSession.flags().currentProgram = c.curProgram;
        ModalAnswerer answers;
        answers.handleModal([&](QWidget* box) {
            auto* d = qobject_cast<writesnd*>(box);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->windowTitle(), "Write Program to Vir 2");
            EXPECT_EQ(d->Combo2->count(), 4);
            EXPECT_EQ(d->Combo2->currentIndex(), c.bank);
            ASSERT_EQ(d->BankCombo->topLevelItemCount(), 99);
            EXPECT_EQ(d->BankCombo->topLevelItem(6)->text(0), FormatPrg(c.bank, 6));
            EXPECT_EQ(d->BankCombo->topLevelItem(6)->text(1), QString::fromLatin1(testCore().editSession.bankImage().slot(c.bank, 6)->Name()));
            EXPECT_EQ(selectedSlot(d), c.slot);
            if (c.slot >= 0)
                expectSelectedRowBlackOnTheHighlight(d->BankCombo);
            EXPECT_EQ(d->oks->isEnabled(), c.slot >= 0);
            // The name is offered without its padding, so that typing after it is kept.
            EXPECT_EQ(d->sper->text(), "Edit Sound");
            EXPECT_EQ(d->Categ->text(), testCore().editSession.categoryNames()[3]);
            // Without a slot, OK does nothing; with the selection cleared it is disabled again.
            d->BankCombo->clearSelection();
            EXPECT_FALSE(d->oks->isEnabled());
            d->oks_Action();
            EXPECT_TRUE(d->isVisible());
            d->scl->click();
        });
        testCore().commands.invoke(CommandTargets::Target::WriteDialog);
        EXPECT_TRUE(answers.allAnswered());
    }
    midi.flush();
    EXPECT_TRUE(midi.sent().isEmpty());
    EXPECT_EQ(writesnd::existing(), nullptr);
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
        testCore().editSession.buffer().SetData(record(7, 3, "Edit Sound"));
        testCore().editSession.flags().currentBank = 1;
        testCore().editSession.flags().currentProgram = 12;
        const QByteArray otherSlot = testCore().editSession.bankImage().slot(1, 12)->GetData();
        midi.clear();
        sim.received.clear();
        PickCategory pick(c.category);
        ModalAnswerer answers;
        answers.handleModal([&](QWidget* box) {
            auto* d = qobject_cast<writesnd*>(box);
            ASSERT_NE(d, nullptr);
            d->Categ_MouseDown();
            d->Combo2->setCurrentIndex(c.bank);
            EXPECT_EQ(selectedSlot(d), 12); // another bank: the current slot number again
            d->BankCombo->setCurrentItem(d->BankCombo->topLevelItem(c.slot));
            d->sper->clear();
            d->sper->insert(c.typed);
            d->oks->click();
        });
        testCore().commands.invoke(CommandTargets::Target::WriteDialog);
        EXPECT_TRUE(answers.allAnswered());
        midi.flush();
        sim.deliverDue();

        EXPECT_EQ(testCore().editSession.buffer().Name(), c.name);
        EXPECT_EQ(testCore().editSession.buffer().Cat(), c.storedCategory);
        EXPECT_EQ(testCore().editSession.bankImage().slot(c.bank, c.slot)->Data(), testCore().editSession.buffer().Data());
        // One dump, no parameter messages: the named slot of the instrument holds the program.
        ASSERT_EQ(sim.received.size(), 1);
        EXPECT_EQ(sim.received[0], SimulatedInstrument::programDump(c.bank, c.slot, testCore().editSession.buffer().Data()));
        EXPECT_EQ(sim.banks[std::size_t(c.bank)][std::size_t(c.slot)], testCore().editSession.buffer().Data());
        // The current slot stays where it was.
        EXPECT_EQ(testCore().editSession.flags().currentBank, 1);
        EXPECT_EQ(testCore().editSession.flags().currentProgram, 12);
        EXPECT_EQ(testCore().editSession.bankImage().slot(1, 12)->GetData(), otherSlot);
    }
}

TEST_F(WriteAndAddTo, AddToFilesACopyUnderEveryCategoryTheLibraryKeeps)
{
    MBANK* w = open();
    ASSERT_NE(w, nullptr);
    // The program arrives with a category byte outside the categories: it opens under 0.
    const P2_programPtr source = programOf(record(9, 40, "Pad One"));
    for (int c = 0; c < P2_program::CategoryCount; ++c) {
        SCOPED_TRACE(c);
        const int before = testLibrary().LIB_SIZE(c);
        PickCategory pick(c);
        AddToWin::AddToLib(testLibrary(), testCore().editSession, testCore().notices, *source);
        AddToWin* d = AddToWin::existing();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->categX, 0);
        EXPECT_EQ(d->Categ->text(), testCore().editSession.categoryNames()[0]);
        EXPECT_EQ(d->EText->text(), "Pad One");
        d->PopCatAP();
        // Only the categories shown, counted and saved are offered.
        QList<int> all;
        for (int k = 0; k < P2_program::CategoryCount; ++k)
            all << k;
        EXPECT_EQ(pick.offered, all);
        EXPECT_EQ(d->Categ->text(), testCore().editSession.categoryNames()[std::size_t(c)]);
        d->PushButton2->click();
        ASSERT_EQ(testLibrary().LIB_SIZE(c), before + 1);
        const P2_programPtr filed = testLibrary().LIB_PRG(c, before);
        EXPECT_EQ(filed->Name(), "Pad One             ");
        EXPECT_EQ(filed->Cat(), c);
        EXPECT_EQ(testLibrary().Cur_Cat, c); // the bank manager shows the category
        EXPECT_EQ(AddToWin::existing(), nullptr);
    }
    for (int k = 26; k < 32; ++k)
        EXPECT_EQ(testLibrary().LIB_SIZE(k), 0);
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
        P2_program& edit = testCore().editSession.buffer();
        edit.SetData(record(11, 7, "Eight Ch"));
        const QByteArray original = edit.GetData();
        PickCategory pick(c.pick);
        AddToWin::AddToLib(testLibrary(), testCore().editSession, testCore().notices, edit);
        AddToWin* d = AddToWin::existing();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->EText->text(), "Eight Ch");
        edit.SetNameA(QStringLiteral("Changed later"));
        edit.SetCat(1);
        d->PopCatAP();
        EXPECT_FALSE(pick.offered.contains(10));
        EXPECT_EQ(pick.offered.size(), 25);
        d->EText->clear();
        d->EText->insert(c.typed);
        (c.ok ? d->PushButton2 : d->PushButton1)->click();
        EXPECT_EQ(AddToWin::existing(), nullptr);
        if (!c.ok) {
            for (int k = 0; k < 32; ++k)
                EXPECT_EQ(testLibrary().LIB_SIZE(k), 0);
            continue;
        }
        ASSERT_EQ(testLibrary().LIB_SIZE(c.category), 1);
        const P2_programPtr filed = testLibrary().LIB_PRG(c.category, 0);
        EXPECT_EQ(filed->Name(), c.name);
        EXPECT_EQ(filed->Cat(), c.category);
        // Apart from name and category, the program as it was when the dialog opened.
        EXPECT_EQ(filed->Data().left(377), original.left(377));
        EXPECT_EQ(filed->Data().mid(398), original.mid(398));
    }
}

TEST_F(WriteAndAddTo, AddToAFullCategoryKeepsTheDialogOpenAndTellsTheUser)
{
    const P2_programPtr p = programOf(record(3, 6, "Filler"));
    for (int k = 0; k < Library::PlacesPerCategory; ++k)
        ASSERT_TRUE(testLibrary().AddPresetToLibLg(*p, 6));
    PickCategory pick(6);
    AddToWin::AddToLib(testLibrary(), testCore().editSession, testCore().notices, *p);
    AddToWin* d = AddToWin::existing();
    ASSERT_NE(d, nullptr);
    d->PopCatAP();
    d->PushButton2->click();
    EXPECT_EQ(testLibrary().LIB_SIZE(6), Library::PlacesPerCategory);
    EXPECT_EQ(AddToWin::existing(), d);
    EXPECT_EQ(notice.notices, QStringList({"The category is full: the program was not added."}));
}

TEST_F(WriteAndAddTo, RenamesFromTheEditorAndTheProgramListsSendDumpsOnly)
{
    SimulatedInstrument sim(midi.backend(), midi.clock());
    auto answerRename = [](ModalAnswerer& answers, const QString& typed) {
        answers.handleModal([typed](QWidget* box) {
            auto* dialog = qobject_cast<renwin*>(box);
            ASSERT_NE(dialog, nullptr);
            dialog->EText->clear();
            dialog->EText->insert(typed);
            dialog->PushButton2->click();
        });
    };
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
        testCore().editSession.buffer().SetData(record(7, 3, "Edit Sound"));
        sim.received.clear();
        {
            ModalAnswerer answers;
            answerRename(answers, c.typed);
            ASSERT_TRUE(testCore().commands.hasHandler(CommandTargets::Target::Set_Rename));
            CommandTargets::Call call;
            call.subject = &testCore().editSession.buffer();
            call.text = QStringLiteral("ED");
            testCore().commands.invoke(CommandTargets::Target::Set_Rename, call);
            EXPECT_TRUE(answers.allAnswered());
        }
        midi.flush();
        sim.deliverDue();
        EXPECT_EQ(testCore().editSession.buffer().Name(), c.stored);
        // Name characters never travel as parameter messages.
        ASSERT_EQ(sim.received.size(), 1);
        EXPECT_EQ(sim.received[0], SimulatedInstrument::editBufferDump(testCore().editSession.buffer().Data()));
        EXPECT_EQ(sim.editBuffer, testCore().editSession.buffer().Data());

        // A slot of a user bank, from a program list: the instrument's slot holds the new name.
        sim.received.clear();
        {
            ModalAnswerer answers;
            answerRename(answers, c.typed);
            testCore().commands.invoke(CommandTargets::Target::RenameDialog, 1, 9);
            EXPECT_TRUE(answers.allAnswered());
        }
        midi.flush();
        sim.deliverDue();
        EXPECT_EQ(testCore().editSession.bankImage().slot(1, 9)->Name(), c.stored);
        ASSERT_EQ(sim.received.size(), 1);
        EXPECT_EQ(sim.banks[1][9], testCore().editSession.bankImage().slot(1, 9)->Data());
    }
    // A program number outside the slots, or an unusable slot, opens nothing and sends nothing.
    testCore().editSession.bankImage().setSlot(2, 4, programOf(QByteArray(10, 'x')));
    sim.received.clear();
    testCore().commands.invoke(CommandTargets::Target::RenameDialog, 0, 120);
    testCore().commands.invoke(CommandTargets::Target::RenameDialog, 2, 4);
    midi.flush();
    EXPECT_EQ(renwin::existing(), nullptr);
    EXPECT_TRUE(sim.received.isEmpty());
}

} // namespace
