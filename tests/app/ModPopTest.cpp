/*
 * Tests ProgramCommands on bank slots, the edit buffer and the copy list without real windows.
 * ScriptedPresenter answers menus by item text and records what each showed and where. CommandSpy
 * replaces the command handlers, so routes to other windows record their target and arguments
 * instead of opening. Dialog handlers supply phantom and library programs. The fixture fills banks
 * 0 and 4 with programs named after their slots, so a name shows where a copy came from, and
 * sent() flushes the MIDI link before reading it.
 */
#include "AppFixture.h"
#include "CommandSpy.h"
#include "FreshCore.h"

#include "model/EditSession.h"
#include "model/ProgramList.h"
#include "params/MenuItem.h"
#include "model/ProgramTransfer.h"
#include "protocol/SysexProtocol.h"

#include <functional>

namespace {

using CommandTargets::Target;
using ParameterMap::MenuItem;

// Answers pop-up menus by item text, and remembers what each menu showed.
class ScriptedPresenter final : public ProgramCommands::MenuPresenter {
public:
    // Only the root's direct children are offered; the chosen item's tag is returned, or -1 when
    // no text matches the choice, which callers take as a dismissal.
    int popUp(const MenuItem& root, std::optional<QPoint> at) override
    {
        const MenuItem* chosen = remember(root.children, at);
        return chosen ? chosen->tag : -1;
    }
    // Hands back the chosen item's action without running it; an empty function stands for a
    // dismissed menu, and the last test shows run carrying out what this returns.
    std::function<void()> choose(const CommandMenu& menu, std::optional<QPoint> at) override
    {
        const CommandMenuItem* chosen = remember(menu, at);
        return chosen ? chosen->run : std::function<void()>();
    }
    // Cleared, it matches no item that has text, so the menu counts as dismissed.
    QString choice; // empty: dismiss
    // One entry per menu shown, in order; positions runs parallel, and an empty position means the
    // menu opened at the mouse.
    QList<QStringList> shown;
    QList<std::optional<QPoint>> positions;

private:
    // Keeps the texts and the position of a menu; the item whose text is the choice, if any.
    template <class Item>
    const Item* remember(const std::vector<Item>& items, std::optional<QPoint> at)
    {
        QStringList texts;
        const Item* chosen = nullptr;
        for (const Item& item : items) {
            texts << item.text;
            // When several items share the choice's text, the last one wins because the loop keeps
            // overwriting chosen.
            if (item.text == choice)
                chosen = &item;
        }
        shown << texts;
        positions << at;
        return chosen;
    }
};

// Each program is initialised before naming, so two of them differ only in their names.
std::shared_ptr<Program> named(const QString& name)
{
    auto p = std::make_shared<Program>();
    p->initialise();
    p->setName(name);
    return p;
}

// Trims the blanks that pad the stored name bytes, so comparisons ignore padding.
QString nameOf(const Program& p) { return QString::fromLatin1(p.nameBytes()).trimmed(); }

class ProgramCommandsTest : public AppTest {
protected:
    ProgramCommandsTest()
    {
        commands.setMenuPresenter(&presenter);
        // Replace puts the spy in place of the real handlers, so reaching a route only records its
        // target and arguments.
        CommandSpy::watch(
            commands,
            [this](Target target, const QStringList& arguments) {
                reached << target;
                lastArguments = arguments;
            },
            CommandSpy::Handlers::Replace);
        commands.saveProgramDialog.setHandler([this](const QByteArray& editBufferDump, const QString& suggestedName) {
            reached << Target::SaveProgramDialog;
            savedDump = editBufferDump;
            // The size of the dump stands first and the suggested name second, so value(1) is the
            // name here as in the spy's arguments.
            lastArguments = QStringList{QString::number(editBufferDump.size()), suggestedName};
        });
        // The first argument is ignored; the names show which slot or position was asked for.
        commands.phantomProgram.setHandler([](int, int slot) { return named(QStringLiteral("Phantom %1").arg(slot)); });
        commands.libraryProgram.setHandler([](int, int position) { return named(QStringLiteral("Library %1").arg(position)); });
        // Only banks 0 and 4 are filled, all 99 slots each, which leaves bank 2 empty unless a
        // test sets a slot there.
        for (int p = 0; p < 99; ++p) {
            testCore().editSession.bankImage().setSlot(0, p, named(QStringLiteral("U1 %1").arg(p)));
            testCore().editSession.bankImage().setSlot(4, p, named(QStringLiteral("F1 %1").arg(p)));
        }
    }

    QList<QByteArray> sent()
    {
        // Flushing first makes messages still queued on the link count.
        midi.flush();
        return midi.sent();
    }

    EditSession& session = testCore().editSession;
    CommandRegistry& commands = testCore().commands;
    platform::UserNotice& notices = testCore().notices;
    ScriptedPresenter presenter;
    QList<Target> reached;
    QStringList lastArguments; // of the last route reached, as CommandSpy tells them
    QByteArray savedDump;      // the last program handed to the save dialog
};

TEST_F(ProgramCommandsTest, CopyAppendsAndTheEditBufferCopyReplaces)
{
    ProgramCommands::copySlot(session, 0, 5);
    ProgramCommands::copySlot(session, 4, 7);
    // copySlot appends, so two copies make two entries in their order.
    ASSERT_EQ(testCore().editSession.clipboards().programCount, 2);
    EXPECT_EQ(nameOf(*ProgramList::at(testCore().editSession.clipboards().programs, 1)), "F1 7");
    // A copy, not the slot's own program.
    EXPECT_NE(ProgramList::at(testCore().editSession.clipboards().programs, 0), testCore().editSession.bankImage().slot(0, 5));

    // Bank 2 slot 5 was never filled, so this copy is skipped.
    ProgramCommands::copySlot(session, 2, 5); // an empty slot adds nothing
    EXPECT_EQ(testCore().editSession.clipboards().programCount, 2);

    testCore().editSession.buffer().setName("Edit Buffer");
    // Copying the edit buffer replaces the whole list with that one program.
    ProgramCommands::copyEditBuffer(session);
    ASSERT_EQ(testCore().editSession.clipboards().programCount, 1);
    EXPECT_EQ(nameOf(*ProgramList::at(testCore().editSession.clipboards().programs, 0)), "Edit Buffer");
}

TEST_F(ProgramCommandsTest, CopyListHoldsAtMost10001Programs)
{
    testCore().editSession.clipboards().programCount = 10001;
    // At the cap of 10001 the copy is refused and the count stays put.
    ProgramCommands::copySlot(session, 0, 0);
    EXPECT_EQ(testCore().editSession.clipboards().programCount, 10001);
}

TEST_F(ProgramCommandsTest, PasteWritesFromTheSlotOnAndStopsAtTheLastProgram)
{
    testCore().editSession.clipboards().programCount = 0;
    for (int i = 0; i < 5; ++i)
        ProgramCommands::copySlot(session, 4, i);
    // Asked first, naming the slots that would be replaced; anything but OK writes nothing.
    testCore().editSession.bankImage().setSlot(1, 97, named("U2 97"));
    // Before the answer is set to Ok the question is asked, and nothing is written or sent.
    ProgramCommands::writeCopiesFrom(session, notices, 1, 97);
    // Slots are shown one-based: indexes 97 and 98 read as P 98 and P 99.
    EXPECT_EQ(notice.questions, QStringList{"Write/Replace Programs: \nU2 P 98  . . . U2 P 99\n in the Bank?"});
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(nameOf(*testCore().editSession.bankImage().slot(1, 97)), "U2 97");
    notice.answer = platform::UserNotice::Ok;
    // Starting at slot 97 leaves room for two of the five copies, so only the first two are
    // written, one dump per slot in slot order.
    ProgramCommands::writeCopiesFrom(session, notices, 1, 97);
    EXPECT_EQ(nameOf(*testCore().editSession.bankImage().slot(1, 97)), "F1 0");
    EXPECT_EQ(nameOf(*testCore().editSession.bankImage().slot(1, 98)), "F1 1");
    const QList<QByteArray> out = sent();
    ASSERT_EQ(out.size(), 2);
    EXPECT_EQ(out[0].left(6), bytesFromHex("F0012C020161"));
    EXPECT_EQ(out[1].left(6), bytesFromHex("F0012C020162"));

    // Factory banks are never pasted into, and nothing is asked.
    midi.clear();
    notice.questions.clear();
    // Bank 5 is refused before any question is asked.
    ProgramCommands::writeCopiesFrom(session, notices, 5, 0);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(notice.questions.isEmpty());
    EXPECT_EQ(testCore().editSession.clipboards().programCount, 5); // pasting keeps the list
}

TEST_F(ProgramCommandsTest, PasteProgramGoesToTheEditBufferOnly)
{
    ProgramCommands::pasteIntoEditBuffer(session); // nothing copied: nothing happens
    EXPECT_TRUE(sent().isEmpty());

    ProgramCommands::copySlot(session, 4, 9);
    // The current slot is set to show that pasting leaves it unchanged.
    testCore().editSession.flags().setCurrentSlot(0, 3);
    ProgramCommands::pasteIntoEditBuffer(session);
    EXPECT_EQ(nameOf(testCore().editSession.buffer()), "F1 9");
    EXPECT_EQ(nameOf(*testCore().editSession.bankImage().slot(0, 3)), "U1 3");
    const QList<QByteArray> out = sent();
    ASSERT_EQ(out.size(), 1);
    // A single message is sent, whose start differs from the slot dumps above.
    EXPECT_EQ(out[0].left(4), bytesFromHex("F0012C03"));
}

TEST_F(ProgramCommandsTest, InitialiseSlotAndEditBuffer)
{
    Program fresh;
    fresh.initialise();
    testCore().editSession.bankImage().setSlot(2, 10, named("U3 10"));
    // The notice's answer is not yet Ok, so the slot stays as it was.
    ProgramCommands::initialiseSlot(session, notices, 2, 10); // Cancel: the slot keeps its program
    EXPECT_EQ(notice.questions, QStringList{"Write/Replace Program: \nU3 P 11\n in the Bank?"});
    EXPECT_EQ(nameOf(*testCore().editSession.bankImage().slot(2, 10)), "U3 10");
    EXPECT_TRUE(sent().isEmpty());
    notice.answer = platform::UserNotice::Ok;
    ProgramCommands::initialiseSlot(session, notices, 2, 10);
    ASSERT_TRUE(testCore().editSession.bankImage().slot(2, 10));
    // An initialised slot's record equals a freshly initialised program's.
    EXPECT_EQ(testCore().editSession.bankImage().slot(2, 10)->record(), fresh.record());
    ProgramCommands::initialiseEditBuffer(session);
    EXPECT_EQ(testCore().editSession.buffer().record(), fresh.record());
    const QList<QByteArray> out = sent();
    ASSERT_EQ(out.size(), 2);
    EXPECT_EQ(out[0].left(6), bytesFromHex("F0012C02020A"));
    EXPECT_EQ(out[1].left(4), bytesFromHex("F0012C03"));
}

TEST_F(ProgramCommandsTest, OperationsThatReachOtherWindows)
{
    ProgramCommands::saveSlotToFile(session, commands, 0, 4);
    ASSERT_EQ(reached, QList<Target>{Target::SaveProgramDialog});
    EXPECT_EQ(lastArguments.value(1).trimmed(), "U1 4");
    // The saved dump is the edit-buffer form of the slot's record, not the slot's own dump.
    EXPECT_EQ(savedDump, protocol::SysexProtocol::editBufferDump(testCore().editSession.bankImage().slot(0, 4)->record()));

    reached.clear();
    testCore().editSession.buffer().setName("Mine");
    ProgramCommands::saveEditBufferToFile(session, commands);
    EXPECT_EQ(lastArguments.value(1).trimmed(), "Mine");

    reached.clear();
    ProgramCommands::loadProgramFile(commands);
    EXPECT_EQ(reached, QList<Target>{Target::LoadProgramDialog});

    reached.clear();
    // Bank 4 is a factory bank here, so this call reaches no route and only the second rename is
    // recorded.
    ProgramCommands::renameSlot(session, commands, 4, 0); // factory: no rename
    ProgramCommands::renameSlot(session, commands, 0, 8);
    ASSERT_EQ(reached, QList<Target>{Target::RenameDialog});
    // The rename route receives the bank and slot indexes as text.
    EXPECT_EQ(lastArguments, (QStringList{"0", "8"}));

}

TEST_F(ProgramCommandsTest, PhantomAndLibraryCopiesAndTheCurrentSlot)
{
    // Both copies go through the handlers and append; the names show that the second argument
    // picks the program.
    ProgramCommands::copyPhantomProgram(session, commands, 2, 6);
    ProgramCommands::copyLibraryProgram(session, commands, 3, 1);
    ASSERT_EQ(testCore().editSession.clipboards().programCount, 2);
    EXPECT_EQ(nameOf(*ProgramList::at(testCore().editSession.clipboards().programs, 0)), "Phantom 6");
    EXPECT_EQ(nameOf(*ProgramList::at(testCore().editSession.clipboards().programs, 1)), "Library 1");

    testCore().editSession.flags().setCurrentSlot(4, 20);
    // The program in the current slot, bank 4 slot 20, is loaded into the edit buffer.
    ProgramCommands::editCurrentSlot(session);
    EXPECT_EQ(nameOf(testCore().editSession.buffer()), "F1 20");
}

TEST_F(ProgramCommandsTest, BankRowMenuItems)
{
    presenter.choice.clear();
    // The row name is shown trimmed, and a factory row offers only Copy.
    ProgramCommands::runBankRowMenu(session, commands, notices, "  F1 3  ", 4, 3);
    ASSERT_EQ(presenter.shown.size(), 1);
    EXPECT_EQ(presenter.shown[0], QStringList{"Copy F1 3"});

    ProgramCommands::runBankRowMenu(session, commands, notices, " U1 2 ", 0, 2);
    // A user row adds paste, rename, save, load and initialise, with separators; Initialize keeps
    // its trailing blank.
    EXPECT_EQ(presenter.shown[1], (QStringList{"Copy U1 2", "Paste Program", "Rename U1 2", "-", "Save U1 2",
                                               "Load Program", "-", "Initialize "}));
    EXPECT_FALSE(presenter.positions[1].has_value()); // at the mouse

    // The paste item names the first copied program; while nothing is copied, it says so.
    ProgramCommands::copySlot(session, 4, 50);
    // Item 1 is the paste item, named after the first copied program.
    EXPECT_EQ(ProgramCommands::bankRowMenu(session, commands, notices, "x", 0, 0)[1].text, "Paste F1 50");
    testCore().editSession.clipboards().programCount = 0;
    EXPECT_EQ(ProgramCommands::bankRowMenu(session, commands, notices, "x", 0, 0)[1].text, "Paste Program");
}

TEST_F(ProgramCommandsTest, BankRowMenuChoices)
{
    ProgramCommands::copySlot(session, 4, 1);
    ProgramCommands::copySlot(session, 4, 2);
    presenter.choice = "Copy U1 7";
    ProgramCommands::runBankRowMenu(session, commands, notices, "U1 7", 0, 7);
    // Copy chosen from the menu replaces the two copies made above instead of appending.
    ASSERT_EQ(testCore().editSession.clipboards().programCount, 1); // the list holds this program alone
    EXPECT_EQ(nameOf(*ProgramList::at(testCore().editSession.clipboards().programs, 0)), "U1 7");

    presenter.choice = "Paste U1 7";
    notice.answer = platform::UserNotice::Ok; // the questions of Paste and Initialize
    // The paste item is named after U1 7, the only copy, and writes it into row 30.
    ProgramCommands::runBankRowMenu(session, commands, notices, "U1 30", 0, 30);
    EXPECT_EQ(nameOf(*testCore().editSession.bankImage().slot(0, 30)), "U1 7");

    presenter.choice = "Rename U1 30";
    ProgramCommands::runBankRowMenu(session, commands, notices, "U1 30", 0, 30);
    EXPECT_EQ(reached.last(), Target::RenameDialog);
    presenter.choice = "Save U1 30";
    ProgramCommands::runBankRowMenu(session, commands, notices, "U1 30", 0, 30);
    EXPECT_EQ(reached.last(), Target::SaveProgramDialog);
    presenter.choice = "Load Program";
    ProgramCommands::runBankRowMenu(session, commands, notices, "U1 30", 0, 30);
    EXPECT_EQ(reached.last(), Target::LoadProgramDialog);
    EXPECT_EQ(nameOf(*testCore().editSession.bankImage().slot(0, 30)), "U1 7"); // loading goes to the edit buffer, not the row

    // The trailing blank is part of the item's text and must match.
    presenter.choice = "Initialize ";
    ProgramCommands::runBankRowMenu(session, commands, notices, "U1 30", 0, 30);
    Program fresh;
    fresh.initialise();
    EXPECT_EQ(testCore().editSession.bankImage().slot(0, 30)->record(), fresh.record());

    // Dismissed: nothing.
    presenter.choice.clear();
    reached.clear();
    // Drains anything pending before clearing, so the dismissed menu's check starts from nothing.
    sent();
    midi.clear();
    ProgramCommands::runBankRowMenu(session, commands, notices, "U1 31", 0, 31);
    EXPECT_TRUE(reached.isEmpty());
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(ProgramCommandsTest, CategoryMenu)
{
    ProgramCategories::setDefaultNames(testCore().editSession.categoryNames());
    testCore().editSession.categoryNames()[25] = "Arpeggiator";
    presenter.choice = "Arpeggiator";
    // The default names fill 26 entries; renaming index 25 and choosing it returns its tag.
    EXPECT_EQ(ProgramCommands::popUpCategoryMenu(presenter, session), 25);
    ASSERT_EQ(presenter.shown.last().size(), 26);
    EXPECT_EQ(presenter.shown.last()[0], "- Not Assigned -");
    presenter.choice.clear();
    // A dismissed category menu returns -1.
    EXPECT_EQ(ProgramCommands::popUpCategoryMenu(presenter, session), -1);
}

TEST_F(ProgramCommandsTest, ACommandMenuRunsTheChosenItemAtItsPosition)
{
    QStringList ran;
    const CommandMenu menu = {{"First", [&ran] { ran << "First"; }},
                              CommandMenuItem::separator(),
                              {"Second", [&ran] { ran << "Second"; }}};
    presenter.choice = "Second";
    // run shows the menu through choose and runs the action it returns; the given point is
    // recorded as the position.
    presenter.run(menu, QPoint(300, 200));
    EXPECT_EQ(ran, QStringList{"Second"});
    EXPECT_EQ(presenter.shown.last(), (QStringList{"First", "-", "Second"}));
    EXPECT_EQ(presenter.positions.last(), QPoint(300, 200));
    presenter.choice.clear();
    presenter.run(menu, QPoint(0, 0));
    EXPECT_EQ(ran, QStringList{"Second"}) << "a dismissed menu runs nothing";
}

} // namespace
