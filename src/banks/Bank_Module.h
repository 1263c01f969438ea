#pragma once
#include "controls/GridSlotDrag.h"
#include "model/P2_program.h"
#include "model/SlotExchange.h"

class BankImage;
class EditSession;
namespace ModPop {
class MenuPresenter;
}

#include <QObject>
#include <QPointer>
#include <QString>

#include <span>

class QrvGridContModel;

// The bank side of the program browser: the slot exchange that a row drag between bank grids
// performs, the fills that give a program grid its rows, and the row texts of the browser's
// grids. Everything runs on the UI thread.
namespace Bank_Module {

// --- slot exchange ---

// The exchange's state is the edit session's (SlotExchange): slot A, slot B, the copies the last
// exchange took and the drag under way; the slots are its bank image's.

// The text an exchange drag carries: the word Program between two double-quote characters.
inline const QString ExchangeDragText = QStringLiteral("\"Program\"");
// The drag data type of the application's own program drags (never offered by other programs).
inline const QString DragMimeType = QStringLiteral("application/x-vir2edit-program-drag");

void Exchange_SetSource_A(SlotExchange& exchange, int bank, int program);
void Exchange_SetSource_B(SlotExchange& exchange, int bank, int program);
// Both slots are instrument slots (bank 0-7, program 0-98) and they differ.
bool is_Exchange_Ready(const SlotExchange& exchange);
// Swaps the two slots in the bank image and writes both into the instrument: first slot A's
// former program into slot B, then slot B's former program into slot A; then clears both
// slots. Does nothing when not ready, or when either slot holds no usable program.
void Exchange_Execute(EditSession& session);
// Whether a row drag may start from (bank, program): an instrument slot holding a usable
// program.
bool IsDraggableSlot(BankImage& image, int bank, int program);
// The row drags of a program grid as slot exchanges: a drag starts from a draggable slot
// (slot A), passes over slot B, and its drop runs the exchange; its drag object is the
// exchange's drag. The drag works on the session's exchange and bank image.
GridSlotDrag exchangeDrag(EditSession& session);

// --- fills ---
// The fills and row texts read the slots of the bank image handed to them.

// The 99 slots of a bank, program 0 first.
void Populate_Bank(int bank, QrvGridContModel& grid);
// Every usable slot of banks 0-7 whose category is the one asked for, user banks first, each
// bank in program order (a stored category above 25 counts, and is mended, as 0).
void Populate_Cat(BankImage& image, int category, QrvGridContModel& grid);
// Every usable slot of banks 0-7 whose arpeggiator is on.
void Populate_Arp(BankImage& image, QrvGridContModel& grid);
// Pops up the session's category menu through menus; a choice fills the grid as Populate_Cat
// with the session's bank image, a dismissed menu leaves it.
void Populate_Cat_Menu(EditSession& session, ModPop::MenuPresenter& menus, QrvGridContModel& grid);
// Copies the generator's offspring (`kids`, the first 99 taken) into the holding bank 8 and lists
// it; nothing before the first breeding (no first offspring).
void Populate_FromKids(BankImage& image, std::span<const P2_programPtr> kids, QrvGridContModel& grid);

// --- row texts ---
// The row texts read the slots of the session's bank image and name categories by its names.

// A row of a bank grid (row = program of that bank): "P 1".."P 99", name, category, nothing,
// " (A)" / "S-16" / "S-32". A slot without a usable program shows empty texts.
QString BankRowCaption(EditSession& session, int bank, int row, int column);
// A row of a filled grid naming (bank, program): slot label ("U1 P 01"), name, category,
// nothing, "(A)" / "S-16" / "S-32". Empty texts for a slot without a usable program.
QString SlotCaption(EditSession& session, int bank, int program, int column);

} // namespace Bank_Module
