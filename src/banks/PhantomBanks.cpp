// The store of the phantom banks' programs, the rows shown in the window, and the operations on a
// whole row.
#include "banks/PhantomBanks.h"

#include "model/EditSession.h"

#include <algorithm>
#include <vector>

bool PhantomBanks::isRow(int row) { return row >= 0 && row < Rows; }

bool PhantomBanks::usable(const ConstProgramPtr& program) { return program && program->isUsable(); }

PhantomBanks::PhantomBanks(MidiSession& midi, FileSession& files, platform::UserNotice& notices)
    : midi_(midi), files_(files), notices_(notices)
{
}

// The store spans 100 rows by 128 slots, wider than the 99 by 99 in use, so slots 99 to 127 pass
// this check too.
bool PhantomBanks::inStore(int row, int slot)
{
    return row >= 0 && row < StoreRows && slot >= 0 && slot < StoreSlots;
}

void PhantomBanks::showSlotIfShown(int row, int slot)
{
    if (row == shownRow_)
        view_->showSlot(slot);
}

void PhantomBanks::showRowIfShown(int row)
{
    if (row != shownRow_)
        return;
    for (int i = 0; i < Slots; ++i)
        view_->showSlot(i);
}

void PhantomBanks::emptySlots(int row)
{
    for (int i = 0; i < Slots; ++i) {
        // Slots get a program without data rather than null, and the changed mark is cleared after
        // the loop, so emptying leaves the row unmarked.
        setProgram(row, i, std::make_shared<Program>());
        showSlotIfShown(row, i);
    }
    changed_[std::size_t(row)] = false;
}

// The snapshot holds programs, changed mark, path and missing flag; restoreRow puts each back and
// redraws the path row and, when the row is shown, all 99 grid rows.
PhantomBanks::RowCopy PhantomBanks::keepRow(int row) const
{
    RowCopy copy;
    for (int i = 0; i < Slots; ++i)
        copy.programs.push_back(programAt(row, i));
    copy.changed = isChanged(row);
    copy.path = paths_[row];
    copy.missing = fileMissing_[std::size_t(row)];
    return copy;
}

void PhantomBanks::restoreRow(int row, const RowCopy& copy)
{
    for (int i = 0; i < Slots; ++i)
        setProgram(row, i, copy.programs[std::size_t(i)]);
    setChanged(row, copy.changed);
    paths_[row] = copy.path;
    fileMissing_[std::size_t(row)] = copy.missing;
    view_->showPathRow(row);
    showRowIfShown(row);
}

ProgramPtr PhantomBanks::programAt(int row, int slot) const
{
    // Row-major by StoreSlots: row 2, slot 5 lies at 2 × 128 + 5 = 261; before the store is made
    // every slot answers null.
    const auto at = std::size_t(row * StoreSlots + slot);
    return inStore(row, slot) && at < store_.size() ? store_[at] : nullptr;
}

void PhantomBanks::setProgram(int row, int slot, ProgramPtr program)
{
    // Setting null into a store not yet made does nothing, so only a real program allocates the
    // 12,800 entries.
    if (!inStore(row, slot) || (store_.empty() && !program))
        return;
    // The store is made with its first program: a run that uses no phantom bank keeps none.
    if (store_.empty())
        store_.resize(std::size_t(StoreRows * StoreSlots));
    store_[std::size_t(row * StoreSlots + slot)] = std::move(program);
}

// --- whole-bank operations ---

void PhantomBanks::clearRow(int row)
{
    if (!isRow(row))
        return;
    emptySlots(row);
    clearPathRow(row);
    if (row == shownRow_)
        shownPath_.clear();
}

int PhantomBanks::insertInitialPrograms(int row)
{
    if (!isRow(row))
        return 0;
    int filled = 0;
    for (int i = 0; i < Slots; ++i) {
        // Only slots without a usable program are replaced: a bank with 90 usable programs gets 9
        // initial ones, and 9 is returned.
        if (usable(programAt(row, i)))
            continue;
        auto program = std::make_shared<Program>();
        program->initialise();
        setProgram(row, i, program);
        showSlotIfShown(row, i);
        ++filled;
    }
    if (filled > 0)
        setChanged(row);
    return filled;
}

int PhantomBanks::insertInitialPrograms() { return insertInitialPrograms(selectedRow_); }

int PhantomBanks::usableCount(const std::vector<ProgramPtr>& programs, int count)
{
    // The count is clamped to the list: -1 counts none, and 50 against 10 programs looks at all
    // 10.
    const auto end = programs.begin() + std::clamp<std::ptrdiff_t>(count, 0, std::ptrdiff_t(programs.size()));
    return int(std::count_if(programs.begin(), end, &usable));
}

int PhantomBanks::fillFromTopOffspring(const std::vector<ProgramPtr>& kids, int count, int row, int start)
{
    if (!isRow(row) || start < 0)
        return 0;
    int copied = 0;
    int slot = start;
    for (int k = 0; k < count && slot < Slots; ++k) {
        if (std::size_t(k) >= kids.size())
            break;
        const ProgramPtr& kid = kids[std::size_t(k)];
        // An unusable kid is skipped without taking a slot, so the copies sit side by side: start
        // 97 with five usable kids fills 97 and 98 and returns 2.
        if (!usable(kid))
            continue;
        // Each slot gets its own copy of the kid rather than the generator's object.
        setProgram(row, slot, std::make_shared<Program>(*kid));
        showSlotIfShown(row, slot);
        ++slot;
        ++copied;
    }
    if (copied > 0)
        setChanged(row);
    return copied;
}
