#pragma once
#include "commands/CommandCode.h"
#include "params/MenuItem.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

// Program operations and editor commands shared by menus, buttons and program lists all over
// the application: copying, pasting, writing, initialising, renaming, saving and loading
// programs; opening tool windows and switching panes; the category menu and the context menu
// of a bank row.
namespace ModPop {

// Operation `op` on bank slot (bank, prog), the edit buffer or the program copy list:
//  1 append a copy of the slot's program to the copy list    2 the edit buffer becomes the
//  only copied program   3 paste one copied program           4 write the copied programs into
//  consecutive slots of a user bank from (bank, prog) on      5 save the slot's program to a
//  file   6, 15 load a single-program file into the edit buffer   7 initialise the slot
//  (4 and 7 replace programs: they ask WriteReplaceQuestion first and act on OK only)
//  8 initialise the edit buffer   9 rename the slot's program (user banks)   11 send the current
//  slot's program to the edit buffer   12 save the edit buffer to a file   13 append a copy of a
//  phantom-bank program   14 append a copy of a library program. Anything else does nothing.
void ProgramListMenu(int op, int bank, int prog);

// The question asked before programs replace slots first to last of a bank: "Write/Replace
// Program: ", the slot label and " in the Bank?" on lines of their own; for several slots
// "Programs" and the first and last labels joined by "  . . . ".
QString WriteReplaceQuestion(int bank, int first, int last);

// Editor commands by name: "Receive", "Send", "Snap", "Write", "Layer A", "Controls", "Global",
// "Piano", "Pad", "MIDI", "Save All", "Load All", "Morpher", "Genetics", "Banks". Any other
// name does nothing.
void EditorsListMenu(const QString& name);

// Tool windows, panes and the snapshot by code (CommandCode): 501 bank manager, 503 generator
// pane, 505 morpher pane, 506 snapshot window, 508 phantom banks, 800 snapshot of the edit buffer.
void AccessPRO(int code, int a, int b);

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

namespace Window_Menus {
// Pastes the first copied program into the edit buffer: it is shown and sent to the instrument
// as an edit-buffer dump. The bank image is not touched. Nothing happens while nothing is copied.
void Menu_Paste_Program_Single();
} // namespace Window_Menus

namespace Program_Module {
// Pops up a menu of `items` at screen position (x, y): "-" is a separator, an empty text adds
// nothing but keeps its place. Returns the chosen entry's index in `items`, or -1.
int PopMenu(const QStringList& items, int x, int y);
} // namespace Program_Module
