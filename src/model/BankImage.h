#pragma once
#include "model/BankManagerRows.h"
#include "model/BankViews.h"
#include "model/Program.h"

#include <array>
#include <vector>

class BankSlotWatch;

// The editor's image of the instrument's eight banks, indexed (bank, program) with upper bounds
// (8, 99): banks 0-3 the user banks U1-U4, 4-7 the factory banks F1-F4, 8 the holding bank of the
// generator's offspring; programs 0-98 (element 99 of a bank is never used). It also holds the
// views that show its slots, so a changed slot reaches them.
class BankImage {
public:
    static constexpr int BankBound = 8;
    static constexpr int ProgramBound = 99;
    static constexpr int InstrumentBanks = 8; // banks 0-7 exist on the instrument
    static constexpr int HoldingBank = 8;
    static constexpr int SlotsPerBank = 99;   // programs 0-98

    // The program in a slot; null for an empty slot or indexes outside the image.
    ProgramPtr slot(int bank, int program) const;
    // Puts a program into a slot (indexes outside the image are ignored).
    void setSlot(int bank, int program, ProgramPtr value);
    // True for a slot of the instrument: bank 0-7, program 0-98.
    static bool isInstrumentSlot(int bank, int program)
    {
        return bank >= 0 && bank < InstrumentBanks && program >= 0 && program < SlotsPerBank;
    }

    // The views that list bank slots; the default refreshes nothing. nullptr puts the default
    // back. The caller keeps ownership.
    void setViews(BankViews* views) { views_ = views; }
    BankViews& views() { return views_ ? *views_ : defaultViews_; }
    // The bank manager window's program list while the window is open (it registers its rows as
    // it opens and takes them back as it closes for good); the default refreshes nothing. nullptr
    // puts the default back. The caller keeps ownership.
    void setManagerRows(BankManagerRows* rows) { rows_ = rows; }
    BankManagerRows& managerRows() { return rows_ ? *rows_ : defaultRows_; }

    // After (bank, program) changed: while the bank manager's list shows that bank, the
    // program's row takes the new name and category, named from `names` (an empty slot or one
    // outside the instrument's banks changes no row).
    void refreshManagerRow(int bank, int program, const ProgramCategories::CategoryNames& names);

    // Every other list that names bank slots watches the image through a BankSlotWatch, which
    // adds itself here while it lives.
    void addWatch(const BankSlotWatch* watch) const;
    void removeWatch(const BankSlotWatch* watch) const;
    // After (bank, program) changed, or with program BankSlotWatch::WholeBank after the whole
    // bank was replaced: every watch hears of it.
    void tellWatches(int bank, int program) const;

private:
    std::array<std::array<ProgramPtr, ProgramBound + 1>, BankBound + 1> slots_;
    BankViews defaultViews_;
    BankViews* views_ = nullptr;
    BankManagerRows defaultRows_;
    BankManagerRows* rows_ = nullptr;
    // Watching changes nothing of the image, so a watch may be added to a const one.
    mutable std::vector<const BankSlotWatch*> watches_;
};
