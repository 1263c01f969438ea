#pragma once
#include "params/MenuItem.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

// Program operations shared by menus, buttons and program lists all over the application:
// copying, pasting, writing, initialising, renaming, saving and loading programs on bank slot
// (bank, prog), the edit buffer or the program copy list; the category menu and the context
// menu of a bank row.
namespace ModPop {

// Appends a copy of the slot's program to the copy list (an empty slot or a full list adds
// nothing).
void copySlot(int bank, int prog);
// The edit buffer becomes the only copied program.
void copyEditBuffer();
// Pastes the first copied program into the edit buffer: it is shown and sent to the instrument
// as an edit-buffer dump. The bank image is not touched. Nothing happens while nothing is copied.
void pasteIntoEditBuffer();
// Writes the copied programs into consecutive slots of a user bank from (bank, prog) on, once
// WriteReplaceQuestion is answered OK.
void writeCopiesFrom(int bank, int prog);
// Saves the slot's program to a file.
void saveSlotToFile(int bank, int prog);
// Loads a single-program file into the edit buffer.
void loadProgramFile();
// Initialises an instrument slot, once WriteReplaceQuestion is answered OK.
void initialiseSlot(int bank, int prog);
// Initialises the edit buffer (shown and sent).
void initialiseEditBuffer();
// Renames the slot's program (user banks only).
void renameSlot(int bank, int prog);
// Sends the program of the current slot (the session flags' currentBank and currentProgram) to the edit buffer.
void editCurrentSlot();
// Saves the edit buffer to a file.
void saveEditBufferToFile();
// Appends a copy of a phantom-bank program (row, slot) to the copy list.
void copyPhantomProgram(int row, int slot);
// Appends a copy of a library program (category, position) to the copy list.
void copyLibraryProgram(int category, int position);

// The question asked before programs replace slots first to last of a bank: "Write/Replace
// Program: ", the slot label and " in the Bank?" on lines of their own; for several slots
// "Programs" and the first and last labels joined by "  . . . ".
QString WriteReplaceQuestion(int bank, int first, int last);

// The rename dialog for the edit buffer (the device display and the editor's menu open it).
void renameEditBuffer();

// Pops up the 26 category names at the mouse; the chosen category, or -1.
int SetCategory();

// The context menu of a program row of a bank grid: built, popped up at the mouse and acted on.
void ProgBankMenu(const QString& label, int bank, int prog);
// That menu as data (items tagged as ProgBankMenu acts on them; "-" separators).
Vir2Module::MenuItem BankRowMenu(const QString& label, int bank);

// Shows pop-up menus. Widgets implement it; without one every menu is dismissed.
class MenuPresenter {
public:
    virtual ~MenuPresenter() = default;
    // Pops `root` up at `at` (screen coordinates) or, without a position, at the mouse; items
    // with the text "-" are separators. Returns the chosen item's tag, or -1 when dismissed.
    virtual int popUp(const Vir2Module::MenuItem& root, std::optional<QPoint> at) = 0;
};
MenuPresenter& menuPresenter();
// Installs a presenter; nullptr restores the default. The caller keeps ownership.
void setMenuPresenter(MenuPresenter* presenter);

} // namespace ModPop

namespace Program_Module {
// Pops up a menu of `items` at screen position (x, y): "-" is a separator, an empty text adds
// nothing but keeps its place. Returns the chosen entry's index in `items`, or -1.
int PopMenu(const QStringList& items, int x, int y);
} // namespace Program_Module
