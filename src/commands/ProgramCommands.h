#pragma once
#include "commands/MenuPresenter.h"
#include "params/MenuItem.h"

#include <QString>
#include <QStringList>

#include <functional>

class CommandRegistry;
class EditSession;
namespace platform {
class UserNotice;
}

// Program operations shared by menus, buttons and program lists all over the application:
// copying, pasting, writing, initialising, renaming, saving and loading programs on bank slot
// (bank, prog), the edit buffer or the program copy list; the category menu and the context
// menu of a bank row. They work on the edit session handed (its bank image, edit buffer, copy
// list and flags), reach the dialogs and program sources through the command registry and ask
// the replace question through the notices.
namespace ProgramCommands {

// Appends a copy of the slot's program to the copy list (an empty slot or a full list adds
// nothing).
void copySlot(EditSession& session, int bank, int prog);
// The edit buffer becomes the only copied program.
void copyEditBuffer(EditSession& session);
// Pastes the first copied program into the edit buffer: it is shown and sent to the instrument
// as an edit-buffer dump. The bank image is not touched. Nothing happens while nothing is copied.
void pasteIntoEditBuffer(EditSession& session);
// Writes the copied programs into consecutive slots of a user bank from (bank, prog) on, once
// writeReplaceQuestion is answered OK.
void writeCopiesFrom(EditSession& session, platform::UserNotice& notices, int bank, int prog);
// Saves the slot's program to a file.
void saveSlotToFile(EditSession& session, CommandRegistry& commands, int bank, int prog);
// Loads a single-program file into the edit buffer.
void loadProgramFile(CommandRegistry& commands);
// Initialises an instrument slot, once writeReplaceQuestion is answered OK.
void initialiseSlot(EditSession& session, platform::UserNotice& notices, int bank, int prog);
// Initialises the edit buffer (shown and sent).
void initialiseEditBuffer(EditSession& session);
// Renames the slot's program (user banks only).
void renameSlot(EditSession& session, CommandRegistry& commands, int bank, int prog);
// Sends the program of the current slot (the session flags' currentBank and currentProgram) to the edit buffer.
void editCurrentSlot(EditSession& session);
// Saves the edit buffer to a file.
void saveEditBufferToFile(EditSession& session, CommandRegistry& commands);
// Appends a copy of a phantom-bank program (row, slot) to the copy list.
void copyPhantomProgram(EditSession& session, CommandRegistry& commands, int row, int slot);
// Appends a copy of a library program (category, position) to the copy list.
void copyLibraryProgram(EditSession& session, CommandRegistry& commands, int category, int position);

// The question asked before programs replace slots first to last of a bank: "Write/Replace
// Program: ", the slot label and " in the Bank?" on lines of their own; for several slots
// "Programs" and the first and last labels joined by "  . . . ".
QString writeReplaceQuestion(int bank, int first, int last);
// The same question for the slots of a list labelled first to last as its rows show them.
QString writeReplaceQuestion(const QString& first, const QString& last);
// Asks writeReplaceQuestion through notices ("&Cancel" and "&OK"); true for OK only.
bool allowedToReplace(platform::UserNotice& notices, int bank, int first, int last);
bool allowedToReplace(platform::UserNotice& notices, const QString& first, const QString& last);
// What a whole bank loaded into bank (0-7) from a file asks first: a user bank holds the user's
// own programs, so for U1-U4 a check that asks writeReplaceQuestion for all its slots (true for
// OK only); a factory bank asks nothing (empty).
std::function<bool()> wholeBankReplaceCheck(platform::UserNotice& notices, int bank);

// The rename dialog for the edit buffer (the device display and the editor's menu open it).
void renameEditBuffer(EditSession& session, CommandRegistry& commands);

// Pops up the session's 26 category names at the mouse; the chosen category, or -1.
int popUpCategoryMenu(MenuPresenter& menus, const EditSession& session);

// The context menu of a program row of a bank grid: built, popped up at the mouse through the
// registry's menu presenter, and the chosen item run.
void runBankRowMenu(EditSession& session, CommandRegistry& commands, platform::UserNotice& notices, const QString& label,
                  int bank, int prog);
// That menu, each item carrying its command on slot (bank, prog) named `label`.
CommandMenu bankRowMenu(EditSession& session, CommandRegistry& commands, platform::UserNotice& notices,
                        const QString& label, int bank, int prog);

} // namespace ProgramCommands
