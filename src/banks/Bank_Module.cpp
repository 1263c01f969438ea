/*
 * Provides the bank browser's slot exchange, grid fills and row captions over an EditSession's
 * bank image. The exchange state is session.slotExchange(): exchangeDrag's callbacks record slot A
 * when a drag starts and slot B when it passes over a row, then call Exchange_Execute on drop,
 * which swaps the two programs in the image and sends both to the instrument. The fills give a
 * QrvGridContModel two parallel vectors through setRows, where row i stands for (banks[i],
 * programs[i]). Every part filters slots through usable(), so a missing or not-OK() program is
 * never swapped, listed by a filtered fill, or captioned.
 */
#include "banks/Bank_Module.h"

#include "commands/ModPop.h"
#include "controls/QrvGridContModel.h"
#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "model/ZZZZZ_programs.h"

#include <optional>

namespace Bank_Module {

namespace {

using Declaration_Module::InstrumentBanks;
using Declaration_Module::SlotsPerBank;

// The program of a slot when it is usable, else null.
P2_programPtr usable(BankImage& image, int bank, int program)
{
    P2_programPtr p = image.slot(bank, program);
    // A null slot and a slot whose OK() is false are both treated as "no program".
    return p && p->OK() ? p : nullptr;
}

P2_programPtr copyOf(const P2_program& source)
{
    // This makes a separate program filled by CopyFrom, so a taken copy no longer shares an object
    // with its image slot.
    auto copy = std::make_shared<P2_program>();
    copy->CopyFrom(source);
    return copy;
}

// Rows of every usable slot of banks 0-7 that `take` accepts, in bank and program order.
template <typename Test>
void populateWhere(BankImage& image, QrvGridContModel& grid, Test take)
{
    // The two vectors always grow together, one pair per accepted slot. Only banks 0 to
    // InstrumentBanks-1 are scanned.
    std::vector<int> banks, programs;
    for (int b = 0; b < InstrumentBanks; ++b)
        for (int p = 0; p < SlotsPerBank; ++p)
            if (const P2_programPtr program = usable(image, b, p); program && take(*program)) {
                banks.push_back(b);
                programs.push_back(p);
            }
    grid.setRows(std::move(banks), std::move(programs));
}

// The mark of field 4: the arpeggiator wins over the sequencer.
QString marks(const P2_program& program, const QString& arpMark)
{
    // A program with both arpeggiator and sequencer on shows only the arp mark. The caller picks
    // the mark text, because the bank grid's mark has a leading space and the slot grid's does
    // not.
    if (program.Arp_ON())
        return arpMark;
    if (program.Seq_ON())
        return program.Seq_Type();
    return QString();
}

} // namespace

void Exchange_SetSource_A(SlotExchange& x, int bank, int program)
{
    x.bankA = bank;
    x.programA = program;
}

void Exchange_SetSource_B(SlotExchange& x, int bank, int program)
{
    x.bankB = bank;
    x.programB = program;
}

bool is_Exchange_Ready(const SlotExchange& x)
{
    if (!BankImage::isInstrumentSlot(x.bankA, x.programA) || !BankImage::isInstrumentSlot(x.bankB, x.programB))
        return false;
    // A drag back onto its own slot is not ready: A = (2, 5) and B = (2, 5) gives false, while B =
    // (3, 5) gives true.
    return x.bankA != x.bankB || x.programA != x.programB;
}

void Exchange_Execute(EditSession& session)
{
    SlotExchange& x = session.slotExchange();
    if (!is_Exchange_Ready(x)) {
        // Only the same-slot case resets ran; other not-ready states leave it as it was. The bankA
        // >= 0 test leaves the cleared state, where every field is -1, alone.
        if (x.bankA >= 0 && x.bankA == x.bankB && x.programA == x.programB)
            x.ran = false;
        return;
    }
    // The positions are copied into locals because the slot fields are reset to -1 at the end,
    // after the writes that still need them.
    const int bankA = x.bankA, progA = x.programA, bankB = x.bankB, progB = x.programB;
    const P2_programPtr a = usable(session.bankImage(), bankA, progA);
    const P2_programPtr b = usable(session.bankImage(), bankB, progB);
    // On this return the slot fields are not reset, so A and B stay recorded.
    if (!a || !b)
        return; // a slot without a program is never written to the instrument
    // Both copies are taken before either slot is overwritten. Without them, a->CopyFrom(*b)
    // followed by b->CopyFrom(*a) would leave both slots holding B's program.
    x.takenA = copyOf(*a);
    x.takenB = copyOf(*b);
    a->CopyFrom(*x.takenB);
    b->CopyFrom(*x.takenA);
    x.ran = true;
    // takenA, which is A's former program, goes to B's position first, then takenB goes to A's.
    ZZZZZ::Send_Write_Program(session, *x.takenA, bankB, progB);
    ZZZZZ::Send_Write_Program(session, *x.takenB, bankA, progA);
    // Once reset, the exchange stays not ready until a new drag sets both slots again.
    x.bankA = x.programA = x.bankB = x.programB = -1;
}

bool IsDraggableSlot(BankImage& image, int bank, int program) { return usable(image, bank, program) != nullptr; }

GridSlotDrag exchangeDrag(EditSession& session)
{
    GridSlotDrag drag;
    drag.mimeType = DragMimeType;
    drag.text = ExchangeDragText;
    // The bank image is read when each drag starts, not when the drag object is built, so later
    // changes to a slot are seen.
    drag.canStart = [&session](int bank, int program) { return IsDraggableSlot(session.bankImage(), bank, program); };
    drag.setSource = [&session](int bank, int program) { Exchange_SetSource_A(session.slotExchange(), bank, program); };
    drag.setTarget = [&session](int bank, int program) { Exchange_SetSource_B(session.slotExchange(), bank, program); };
    drag.started = [&session](QObject* object) {
        // This is a reference into the session's exchange, so the assignment below replaces the
        // drag that the session keeps.
        QPointer<QObject>& current = session.slotExchange().drag;
        // A drag that ended elsewhere: its object is no longer in use.
        if (current)
            current->deleteLater();
        current = object;
    };
    drag.dropped = [&session] {
        QPointer<QObject>& current = session.slotExchange().drag;
        // A drop with no recorded drag object, for example after an earlier drop cleared it, runs
        // no exchange.
        if (!current)
            return;
        Exchange_Execute(session);
        // This clears the pointer without deleting the object, unlike the deleteLater in started.
        current.clear();
    };
    return drag;
}

void Populate_Bank(int bank, QrvGridContModel& grid)
{
    // There are 99 copies of bank and programs 0-98, so every slot is listed, including ones
    // without a usable program, which then show empty captions.
    std::vector<int> banks(std::size_t(SlotsPerBank), bank), programs;
    for (int p = 0; p < SlotsPerBank; ++p)
        programs.push_back(p);
    grid.setRows(std::move(banks), std::move(programs));
}

void Populate_Cat(BankImage& image, int category, QrvGridContModel& grid)
{
    // Rows are kept only where Cat() equals the number asked for.
    populateWhere(image, grid, [category](P2_program& p) { return p.Cat() == category; });
}

void Populate_Arp(BankImage& image, QrvGridContModel& grid)
{
    populateWhere(image, grid, [](P2_program& p) { return p.Arp_ON(); });
}

void Populate_Cat_Menu(EditSession& session, ModPop::MenuPresenter& menus, QrvGridContModel& grid)
{
    // A negative result means the menu was dismissed, and the grid keeps its rows.
    const int chosen = ModPop::SetCategory(menus, session);
    if (chosen >= 0)
        Populate_Cat(session.bankImage(), chosen, grid);
}

void Populate_FromKids(BankImage& image, std::span<const P2_programPtr> kids, QrvGridContModel& grid)
{
    // With no offspring, or a null first one, neither the holding bank nor the grid is touched.
    if (kids.empty() || !kids[0])
        return;
    for (int j = 0; j < SlotsPerBank; ++j) {
        auto slot = std::make_shared<P2_program>();
        // Past the end of kids, or at a null kid, the slot keeps a default-constructed program;
        // kids after the 99th are ignored.
        if (const P2_programPtr kid = std::size_t(j) < kids.size() ? kids[std::size_t(j)] : nullptr)
            slot->CopyFrom(*kid);
        // The holding bank's slots are replaced with new objects rather than copied into, so any
        // pointer still held to an old slot no longer reaches the image.
        image.setSlot(Declaration_Module::HoldingBank, j, std::move(slot));
    }
    Populate_Bank(Declaration_Module::HoldingBank, grid);
}

QString BankRowCaption(EditSession& session, int bank, int row, int column)
{
    const P2_programPtr p = usable(session.bankImage(), bank, row);
    if (!p)
        return QString();
    switch (column) {
    // Rows count from 0 but are shown from 1: row 0 shows "P 1" and row 98 shows "P 99".
    case 0: return QStringLiteral("P ") + QString::number(row + 1);
    case 1: return QString::fromLatin1(p->Name());
    case 2: return p->Category(session.categoryNames());
    // Column 3 and any column above 4 fall through to the empty default.
    case 4: return marks(*p, QStringLiteral(" (A)"));
    default: return QString();
    }
}

QString SlotCaption(EditSession& session, int bank, int program, int column)
{
    const P2_programPtr p = usable(session.bankImage(), bank, program);
    if (!p)
        return QString();
    switch (column) {
    case 0: return Declaration_Module::FormatPrg(bank, program);
    case 1: return QString::fromLatin1(p->Name());
    case 2: return p->Category(session.categoryNames());
    case 4: return marks(*p, QStringLiteral("(A)"));
    default: return QString();
    }
}

} // namespace Bank_Module
