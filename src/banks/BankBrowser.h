#pragma once
#include "controls/GridSlotDrag.h"
#include "model/Program.h"
#include "model/SlotExchange.h"

class BankImage;
class CommandRegistry;
class EditSession;
namespace platform {
class UserNotice;
}
namespace ProgramCommands {
class MenuPresenter;
}

#include <QObject>
#include <QPointer>
#include <QString>

#include <span>

class ProgramGridModel;

// The bank side of the program browser: the slot exchange that a row drag between bank grids
// performs, the fills that give a program grid its rows, and the row texts of the browser's
// grids. Everything runs on the UI thread.
namespace BankBrowser {

// --- slot exchange ---

// The exchange's state is the edit session's (SlotExchange): slot A, slot B, the copies the last
// exchange took and the drag under way; the slots are its bank image's.

// The text an exchange drag carries: the word Program between two double-quote characters.
inline const QString ExchangeDragText = QStringLiteral("\"Program\"");
// The drag data type of the application's own program drags (never offered by other programs).
inline const QString DragMimeType = QStringLiteral("application/x-vir2edit-program-drag");

void setExchangeSlotA(SlotExchange& exchange, int bank, int program);
void setExchangeSlotB(SlotExchange& exchange, int bank, int program);
// Both slots are instrument slots (bank 0-7, program 0-98) and they differ.
bool exchangeReady(const SlotExchange& exchange);
// Swaps the two slots in the bank image and writes both into the instrument: first slot A's
// former program into slot B, then slot B's former program into slot A; then clears both
// slots. Does nothing when not ready, or when either slot holds no usable program.
void executeExchange(EditSession& session);
// Whether a row drag may start from (bank, program): an instrument slot holding a usable
// program.
bool isDraggableSlot(BankImage& image, int bank, int program);
// The row drags of a program grid as slot exchanges: a drag starts from a draggable slot
// (slot A), passes over slot B, and its drop runs the exchange; its drag object is the
// exchange's drag. The drag works on the session's exchange and bank image.
GridSlotDrag exchangeDrag(EditSession& session);

// --- fills ---
// The fills and row texts read the slots of the bank image handed to them.

// The 99 slots of a bank, program 0 first.
void fillWithBank(int bank, ProgramGridModel& grid);
// Every usable slot of banks 0-7 whose category is the one asked for, user banks first, each
// bank in program order (a stored category above 25 counts, and is mended in the image, as 0).
void fillWithCategory(BankImage& image, int category, ProgramGridModel& grid);
// Every usable slot of banks 0-7 whose arpeggiator is on.
void fillWithArpeggiated(BankImage& image, ProgramGridModel& grid);
// Pops up the session's category menu through menus; a choice fills the grid as fillWithCategory
// with the session's bank image, a dismissed menu leaves it.
void fillFromCategoryMenu(EditSession& session, ProgramCommands::MenuPresenter& menus, ProgramGridModel& grid);
// Copies the generator's offspring (`kids`, the first 99 taken) into the holding bank 8 and lists
// it; nothing before the first breeding (no first offspring).
void fillWithOffspring(BankImage& image, std::span<const ProgramPtr> kids, ProgramGridModel& grid);

// --- the rows' pop-up menu ---

// The pop-up menu of a program grid's selected row, naming the program of (bank, program) and
// acting on that slot (ProgramCommands::runBankRowMenu); nothing without a selected row.
void runSelectedRowMenu(EditSession& session, CommandRegistry& commands, platform::UserNotice& notices, int bank,
                        int program);

// --- row texts ---
// The row texts read the slots of the session's bank image and name categories by its names.

// A row of a bank grid (row = program of that bank): "P 1".."P 99", name, category, nothing,
// " (A)" / "S-16" / "S-32". A slot without a usable program shows empty texts.
QString bankRowText(EditSession& session, int bank, int row, int column);
// A row of a filled grid naming (bank, program): slot label ("U1 P 01"), name, category,
// nothing, "(A)" / "S-16" / "S-32". Empty texts for a slot without a usable program.
QString slotRowText(EditSession& session, int bank, int program, int column);

} // namespace BankBrowser
