/*
 * Implements the shared program commands on the session's bank image, edit buffer and copy list.
 * Copying goes through appendCopy, which puts a new Program at place programCount of the copy list
 * and then raises the count. writeCopiesFrom walks that list into consecutive user-bank slots
 * after one replace question covering the range. Edits and initialisations reach the instrument
 * through ProgramTransfer, and files and dialogs go through the command registry. The bank-row
 * menu's items capture session, notices and commands by reference, so the menu must run while
 * those objects live.
 */
#include "commands/ProgramCommands.h"

#include "commands/CommandRegistry.h"
#include "model/CategoryChoice.h"
#include "model/ProgramList.h"
#include "model/SlotNames.h"
#include "model/InitialProgram.h"
#include "model/EditSession.h"
#include "model/ProgramCategories.h"
#include "model/DragList.h"
#include "model/ProgramTransfer.h"
#include "platform/UserNotice.h"
#include "protocol/SysexProtocol.h"

#include <algorithm>

namespace ProgramCommands {

namespace {

// Room of the program copy list: places 0-10000.
constexpr int CopyListPlaces = 10001;
// Banks 0-3 are user banks. Banks from 4 up are factory banks and only offer Copy in the row menu.
constexpr int FirstFactoryBank = 4;
// Highest program index of a bank, so a bank has slots 0-98 and the whole-bank question covers 0
// to 98.
constexpr int LastProgram = 98;

// A negative bank counts as neither a user bank nor a factory bank here, so the user-bank commands
// refuse it.
bool isUserBank(int bank) { return bank >= 0 && bank < FirstFactoryBank; }

// The usable program of a slot, or null.
ConstProgramPtr slotProgram(EditSession& session, int bank, int prog)
{
    // An empty slot and an unusable program both give null, so callers treat them alike.
    ConstProgramPtr p = session.bankImage().slot(bank, prog);
    return p && p->isUsable() ? p : nullptr;
}

// Appends a copy of program to the copy list; a full list or no program changes nothing.
void appendCopy(EditSession& session, const ConstProgramPtr& program)
{
    if (!program || !program->isUsable())
        return;
    // This is a reference into the session's clipboards, so the increment below updates the stored
    // count. A negative count, or one already at 10001, leaves the list unchanged.
    int& count = session.clipboards().programCount;
    if (count < 0 || count >= CopyListPlaces)
        return;
    // The list receives its own new Program filled by copyFrom, not the source pointer.
    auto copy = std::make_shared<Program>();
    copy->copyFrom(*program);
    ProgramList::put(session.clipboards().programs, count, copy);
    ++count;
}

void saveProgramToFile(CommandRegistry& commands, const Program& program)
{
    // The file holds an edit-buffer sysex dump of the program's record, and the program's name
    // bytes, read as Latin-1, go to the dialog as its name.
    commands.saveProgramDialog(protocol::SysexProtocol::editBufferDump(program.record()), QString::fromLatin1(program.nameBytes()));
}

ProgramPtr initialProgram()
{
    // Each call builds and initialises a new Program, so no caller shares another's initial
    // program.
    auto fresh = std::make_shared<Program>();
    fresh->initialise();
    return fresh;
}

} // namespace

QString writeReplaceQuestion(int bank, int first, int last)
{
    return writeReplaceQuestion(SlotNames::slotLabel(bank, first), SlotNames::slotLabel(bank, last));
}

QString writeReplaceQuestion(const QString& first, const QString& last)
{
    const QString tail = QStringLiteral("\n in the Bank?");
    // With first "A" and last "B" the text is "Write/Replace Programs: \nA  . . . B\n in the
    // Bank?". Equal labels give the singular form with one label.
    if (first == last)
        return QStringLiteral("Write/Replace Program: \n") + first + tail;
    return QStringLiteral("Write/Replace Programs: \n") + first + QStringLiteral("  . . . ") + last + tail;
}

bool allowedToReplace(platform::UserNotice& notices, int bank, int first, int last)
{
    return allowedToReplace(notices, SlotNames::slotLabel(bank, first), SlotNames::slotLabel(bank, last));
}

bool allowedToReplace(platform::UserNotice& notices, const QString& first, const QString& last)
{
    return notices.agrees(writeReplaceQuestion(first, last));
}

std::function<bool()> wholeBankReplaceCheck(platform::UserNotice& notices, int bank)
{
    // An empty function tells the caller there is nothing to ask, both for a factory bank and for
    // a bank out of range.
    if (!isUserBank(bank))
        return {};
    // The check holds notices by reference, so notices must outlive every call of the returned
    // function.
    return [&notices, bank] { return allowedToReplace(notices, bank, 0, LastProgram); };
}

void copySlot(EditSession& session, int bank, int prog) { appendCopy(session, slotProgram(session, bank, prog)); }

void copyEditBuffer(EditSession& session)
{
    auto copy = std::make_shared<Program>();
    copy->copyFrom(session.buffer());
    // Writing place 0 and setting the count to 1 makes the edit buffer the only program counted,
    // whatever came before.
    ProgramList::put(session.clipboards().programs, 0, copy);
    session.clipboards().programCount = 1;
}

void pasteIntoEditBuffer(EditSession& session)
{
    if (session.clipboards().programCount <= 0)
        return;
    // Nothing is pasted when place 0 is empty, even if the count is positive.
    if (const ProgramPtr p = ProgramList::at(session.clipboards().programs, 0))
        ProgramTransfer::sendToEditBuffer(session, *p, true);
}

void writeCopiesFrom(EditSession& session, platform::UserNotice& notices, int bank, int prog)
{
    ProgramClipboards& copies = session.clipboards();
    // Nothing is written and nothing asked for a factory bank, a slot outside 0-98, an empty copy
    // list or an empty place 0.
    if (!isUserBank(bank) || prog < 0 || prog > LastProgram || copies.programCount <= 0 || !ProgramList::at(copies.programs, 0))
        return;
    // The question covers only the slots that fit: from prog 95 with 10 copies it asks for 95 to
    // min(104, 98) = 98.
    if (!allowedToReplace(notices, bank, prog, std::min(prog + copies.programCount - 1, LastProgram)))
        return;
    // An empty place in the list is skipped, but it still uses up its slot offset i, so that slot
    // keeps its program.
    for (int i = 0; i < copies.programCount; ++i) {
        // writeToSlot refuses slots past program 98.
        if (const ProgramPtr p = ProgramList::at(copies.programs, i))
            ProgramTransfer::writeToSlot(session, *p, bank, prog + i);
    }
}

void saveSlotToFile(EditSession& session, CommandRegistry& commands, int bank, int prog)
{
    if (const ConstProgramPtr p = slotProgram(session, bank, prog))
        saveProgramToFile(commands, *p);
}

void loadProgramFile(CommandRegistry& commands) { commands.loadProgramDialog(); }

void initialiseSlot(EditSession& session, platform::UserNotice& notices, int bank, int prog)
{
    // Only an instrument slot gets the question; any other slot is left alone without asking.
    if (BankImage::isInstrumentSlot(bank, prog) && allowedToReplace(notices, bank, prog, prog))
        ProgramTransfer::writeToSlot(session, *initialProgram(), bank, prog);
}

// No replace question is asked for the edit buffer.
void initialiseEditBuffer(EditSession& session) { ProgramTransfer::sendToEditBuffer(session, *initialProgram(), true); }

void renameSlot(EditSession& session, CommandRegistry& commands, int bank, int prog)
{
    // A factory bank or an empty slot opens no rename dialog.
    if (isUserBank(bank) && slotProgram(session, bank, prog))
        commands.renameDialog(bank, prog);
}

void editCurrentSlot(EditSession& session)
{
    // The slot comes from the session flags at the moment of the call, and an empty current slot
    // does nothing.
    if (const ConstProgramPtr p = slotProgram(session, session.flags().currentBank(), session.flags().currentProgram()))
        ProgramTransfer::sendToEditBuffer(session, *p, true);
}

void saveEditBufferToFile(EditSession& session, CommandRegistry& commands) { saveProgramToFile(commands, session.buffer()); }

void copyPhantomProgram(EditSession& session, CommandRegistry& commands, int row, int slot)
{
    appendCopy(session, commands.phantomProgram(row, slot));
}

void copyLibraryProgram(EditSession& session, CommandRegistry& commands, int category, int position)
{
    appendCopy(session, commands.libraryProgram(category, position));
}

void renameEditBuffer(EditSession& session, CommandRegistry& commands)
{
    // The edit buffer has no slot, so it is passed as bank 0, program 0 with ListKind::EditBuffer.
    commands.renameProgram(session.buffer(), 0, 0, ListKind::EditBuffer);
}

int popUpCategoryMenu(MenuPresenter& menus, const EditSession& session)
{
    const int chosen = menus.popUp(CategoryChoice::menu(session.categoryNames()), std::nullopt);
    // Any value outside 0 to CategoryCount - 1 becomes -1, so callers test only for -1.
    return chosen >= 0 && chosen < Program::CategoryCount ? chosen : -1;
}

CommandMenu bankRowMenu(EditSession& session, CommandRegistry& commands, platform::UserNotice& notices,
                        const QString& label, int bank, int prog)
{
    const QString name = label.trimmed();
    CommandMenu menu = {{QStringLiteral("Copy ") + name, [&session, bank, prog] {
                             // Clearing the count first makes Copy replace the list with this one
                             // program instead of appending to it.
                             session.clipboards().programCount = 0;
                             copySlot(session, bank, prog);
                         }}};
    // A factory-bank row gets Copy alone.
    if (!isUserBank(bank))
        return menu;
    // Name the program a paste would write; while nothing is copied, say so plainly.
    const ProgramPtr first = ProgramList::at(session.clipboards().programs, 0);
    // The paste text is fixed when the menu is built, from the copy list as it is then.
    const QString paste = first && session.clipboards().programCount > 0
                              ? QStringLiteral("Paste ") + QString::fromLatin1(first->nameBytes()).trimmed()
                              : QStringLiteral("Paste Program");
    menu.push_back({paste, [&session, &notices, bank, prog] { writeCopiesFrom(session, notices, bank, prog); }});
    menu.push_back({QStringLiteral("Rename ") + name,
                    [&session, &commands, bank, prog] { renameSlot(session, commands, bank, prog); }});
    menu.push_back(CommandMenuItem::separator());
    menu.push_back({QStringLiteral("Save ") + name,
                    [&session, &commands, bank, prog] { saveSlotToFile(session, commands, bank, prog); }});
    menu.push_back({QStringLiteral("Load Program"), [&commands] { loadProgramFile(commands); }});
    menu.push_back(CommandMenuItem::separator());
    menu.push_back({QStringLiteral("Initialize "),
                    [&session, &notices, bank, prog] { initialiseSlot(session, notices, bank, prog); }});
    return menu;
}

void runBankRowMenu(EditSession& session, CommandRegistry& commands, platform::UserNotice& notices, const QString& label,
                  int bank, int prog)
{
    // The menu is built anew for each pop-up, so its texts reflect the copy list at that moment.
    commands.menuPresenter().run(bankRowMenu(session, commands, notices, label, bank, prog), std::nullopt);
}

} // namespace ProgramCommands
