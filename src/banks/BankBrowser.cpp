/*
 * Fills program grids from the session's bank image and runs slot exchanges dragged between grid
 * rows. The fill functions build parallel lists of bank and program per row and hand them to the
 * grid; every listing except a whole bank keeps only usable slots. An exchange lives in the
 * session's SlotExchange: the drag source sets slot A, the drop target sets slot B, and the drop
 * runs executeExchange, which writes each slot's program into the other through ProgramTransfer.
 * The row text functions give each column's text for a slot, or an empty string for a slot without
 * a usable program.
 */
#include "banks/BankBrowser.h"

#include "commands/ProgramCommands.h"
#include "controls/ProgramGridModel.h"
#include "model/SlotNames.h"
#include "model/EditSession.h"
#include "model/ProgramTransfer.h"

#include <optional>

namespace BankBrowser {

namespace {

// The program of a slot when it is usable, else null.
ConstProgramPtr usable(BankImage& image, int bank, int program)
{
    ConstProgramPtr p = image.slot(bank, program);
    return p && p->isUsable() ? p : nullptr;
}

ProgramPtr copyOf(const Program& source)
{
    // The copy is a fresh program filled by copyFrom, so later changes to the slot do not reach
    // it.
    auto copy = std::make_shared<Program>();
    copy->copyFrom(source);
    return copy;
}

// Rows of every usable slot of banks 0-7 that `take` accepts, in bank and program order.
template <typename Test>
void populateWhere(BankImage& image, ProgramGridModel& grid, Test take)
{
    std::vector<int> banks, programs;
    for (int b = 0; b < BankImage::InstrumentBanks; ++b)
        for (int p = 0; p < BankImage::SlotsPerBank; ++p)
            if (const ConstProgramPtr program = usable(image, b, p); program && take(*program)) {
                banks.push_back(b);
                programs.push_back(p);
            }
    grid.setRows(std::move(banks), std::move(programs));
}

// The mark of field 4: the arpeggiator wins over the sequencer.
QString marks(const Program& program, const QString& arpMark)
{
    // A program with both the arpeggiator and the sequencer on shows only arpMark.
    if (program.arpeggiatorOn())
        return arpMark;
    if (program.sequencerOn())
        return program.sequencerTag();
    return QString();
}

} // namespace

void setExchangeSlotA(SlotExchange& x, int bank, int program)
{
    x.bankA = bank;
    x.programA = program;
}

void setExchangeSlotB(SlotExchange& x, int bank, int program)
{
    x.bankB = bank;
    x.programB = program;
}

bool exchangeReady(const SlotExchange& x)
{
    if (!BankImage::isInstrumentSlot(x.bankA, x.programA) || !BankImage::isInstrumentSlot(x.bankB, x.programB))
        return false;
    // Both slots have to be instrument slots and different from each other; dragging a slot onto
    // itself is not ready.
    return x.bankA != x.bankB || x.programA != x.programB;
}

void executeExchange(EditSession& session)
{
    SlotExchange& x = session.slotExchange();
    if (!exchangeReady(x)) {
        // Only a drop onto its own source marks the exchange as not run; any other unready case
        // leaves ran as it was.
        if (x.bankA >= 0 && x.bankA == x.bankB && x.programA == x.programB)
            x.ran = false;
        return;
    }
    const int bankA = x.bankA, progA = x.programA, bankB = x.bankB, progB = x.programB;
    const ConstProgramPtr a = usable(session.bankImage(), bankA, progA);
    const ConstProgramPtr b = usable(session.bankImage(), bankB, progB);
    if (!a || !b)
        return; // a slot without a program is never written to the instrument
    // Both copies are taken before either write, so each slot receives the other's program as it
    // was before the exchange.
    x.takenA = copyOf(*a);
    x.takenB = copyOf(*b);
    x.ran = true;
    ProgramTransfer::writeToSlot(session, *x.takenA, bankB, progB);
    ProgramTransfer::writeToSlot(session, *x.takenB, bankA, progA);
    // The slots are cleared so a later drop without a fresh source and target is not ready.
    x.bankA = x.programA = x.bankB = x.programB = -1;
}

bool isDraggableSlot(BankImage& image, int bank, int program) { return usable(image, bank, program) != nullptr; }

GridSlotDrag exchangeDrag(EditSession& session)
{
    GridSlotDrag drag;
    drag.mimeType = DragMimeType;
    drag.text = ExchangeDragText;
    // Every callback holds the session by reference, so the session has to outlive the drag.
    drag.canStart = [&session](int bank, int program) { return isDraggableSlot(session.bankImage(), bank, program); };
    drag.setSource = [&session](int bank, int program) { setExchangeSlotA(session.slotExchange(), bank, program); };
    drag.setTarget = [&session](int bank, int program) { setExchangeSlotB(session.slotExchange(), bank, program); };
    drag.started = [&session](QObject* object) {
        QPointer<QObject>& current = session.slotExchange().drag;
        // A drag that ended elsewhere: its object is no longer in use.
        if (current)
            current->deleteLater();
        current = object;
    };
    drag.dropped = [&session] {
        QPointer<QObject>& current = session.slotExchange().drag;
        // A drop with no current drag does nothing, and clearing the drag after the exchange makes
        // a second drop for the same drag do nothing too.
        if (!current)
            return;
        executeExchange(session);
        current.clear();
    };
    return drag;
}

void fillWithBank(int bank, ProgramGridModel& grid)
{
    // Every slot of the bank gets a row, unusable ones included: row j is program j of `bank`.
    std::vector<int> banks(std::size_t(BankImage::SlotsPerBank), bank), programs;
    for (int p = 0; p < BankImage::SlotsPerBank; ++p)
        programs.push_back(p);
    grid.setRows(std::move(banks), std::move(programs));
}

void fillWithCategory(BankImage& image, int category, ProgramGridModel& grid)
{
    // A stored category above 25 is mended to 0 through the image, so that the lists hear of it.
    for (int b = 0; b < BankImage::InstrumentBanks; ++b)
        for (int p = 0; p < BankImage::SlotsPerBank; ++p)
            if (const ConstProgramPtr program = usable(image, b, p);
                program && program->byteAt(Program::CategoryByte) != program->category())
                image.changeSlot(b, p, [](Program& mended) { mended.setCategory(0); });
    // The filter runs after the mending, so mended programs show under category 0.
    populateWhere(image, grid, [category](const Program& p) { return p.category() == category; });
}

void fillWithArpeggiated(BankImage& image, ProgramGridModel& grid)
{
    populateWhere(image, grid, [](const Program& p) { return p.arpeggiatorOn(); });
}

void fillFromCategoryMenu(EditSession& session, ProgramCommands::MenuPresenter& menus, ProgramGridModel& grid)
{
    const int chosen = ProgramCommands::popUpCategoryMenu(menus, session);
    // A negative pick leaves the grid as it was.
    if (chosen >= 0)
        fillWithCategory(session.bankImage(), chosen, grid);
}

void fillWithOffspring(BankImage& image, std::span<const ProgramPtr> kids, ProgramGridModel& grid)
{
    // When there are no offspring, or the first one is null, the holding bank and the grid are
    // left untouched.
    if (kids.empty() || !kids[0])
        return;
    // All slots are replaced inside one changeBank call; a slot past the end of the offspring, or
    // with a null kid, gets a default program.
    image.changeBank(BankImage::HoldingBank, [&image, kids] {
        for (int j = 0; j < BankImage::SlotsPerBank; ++j) {
            auto slot = std::make_shared<Program>();
            if (const ProgramPtr kid = std::size_t(j) < kids.size() ? kids[std::size_t(j)] : nullptr)
                slot->copyFrom(*kid);
            image.setSlot(BankImage::HoldingBank, j, std::move(slot));
        }
    });
    fillWithBank(BankImage::HoldingBank, grid);
}

void runSelectedRowMenu(EditSession& session, CommandRegistry& commands, platform::UserNotice& notices, int bank,
                        int program)
{
    // A negative bank or program means no row is selected.
    if (bank < 0 || program < 0)
        return;
    const ConstProgramPtr p = usable(session.bankImage(), bank, program);
    // An unusable slot still gets the row menu, with an empty name.
    ProgramCommands::runBankRowMenu(session, commands, notices, p ? QString::fromLatin1(p->nameBytes()) : QString(), bank,
                                    program);
}

QString bankRowText(EditSession& session, int bank, int row, int column)
{
    const ConstProgramPtr p = usable(session.bankImage(), bank, row);
    if (!p)
        return QString();
    // Column 0 numbers rows from 1, so row 0 gives "P 1"; column 3 and any other column are empty.
    switch (column) {
    case 0: return QStringLiteral("P ") + QString::number(row + 1);
    case 1: return QString::fromLatin1(p->nameBytes());
    case 2: return p->categoryName(session.categoryNames());
    case 4: return marks(*p, QStringLiteral(" (A)"));
    default: return QString();
    }
}

QString slotRowText(EditSession& session, int bank, int program, int column)
{
    const ConstProgramPtr p = usable(session.bankImage(), bank, program);
    if (!p)
        return QString();
    switch (column) {
    case 0: return SlotNames::slotLabel(bank, program);
    case 1: return QString::fromLatin1(p->nameBytes());
    case 2: return p->categoryName(session.categoryNames());
    // This is the same mark as bankRowText's, but without the leading space.
    case 4: return marks(*p, QStringLiteral("(A)"));
    default: return QString();
    }
}

} // namespace BankBrowser
