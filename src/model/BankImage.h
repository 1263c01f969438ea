#pragma once
#include "model/BrowserSelectionAndPlayList.h"
#include "model/Program.h"

#include <array>
#include <functional>
#include <vector>

class BankSlotWatch;

// The editor's image of the instrument's eight banks, indexed (bank, program) with upper bounds
// (8, 99): banks 0-3 the user banks U1-U4, 4-7 the factory banks F1-F4, 8 the holding bank of the
// generator's offspring; programs 0-98 (element 99 of a bank is never used). Every change to a
// slot reaches the lists that name slots: each listens through a BankSlotWatch, and the image
// tells them itself whenever a slot or a whole bank changes.
class BankImage {
public:
    static constexpr int BankBound = 8;
    static constexpr int ProgramBound = 99;
    static constexpr int InstrumentBanks = 8; // banks 0-7 exist on the instrument
    static constexpr int HoldingBank = 8;
    static constexpr int SlotsPerBank = 99;   // programs 0-98

    BankImage() = default;
    BankImage(const BankImage&) = delete;
    BankImage& operator=(const BankImage&) = delete;

    // The program in a slot, to read only: a slot changes through setSlot, changeSlot or
    // changeBank, so that the watches hear of it. Null for an empty slot or indexes outside the
    // image.
    ConstProgramPtr slot(int bank, int program) const;
    // Puts a program into a slot, and the watches hear of (bank, program); indexes outside the
    // image change nothing and tell nobody. The image keeps the program: the caller hands it over.
    void setSlot(int bank, int program, ProgramPtr value);
    // Changes the program a slot holds where it is (an empty slot first gets a new program), and
    // the watches hear of (bank, program) once `change` has run; indexes outside the image
    // change nothing and tell nobody.
    void changeSlot(int bank, int program, const std::function<void(Program&)>& change);
    // Writes slots of one bank as one change: while `change` runs, the bank's slot writes
    // (setSlot, changeSlot) tell nobody; once it is over, also by an exception, the watches hear
    // once of the whole bank, as (bank, BankSlotWatch::WholeBank), if a slot of the bank was
    // written, and of nothing otherwise. `change` writes no other bank. Within a change of the
    // same bank it is part of that change, which tells.
    void changeBank(int bank, const std::function<void()>& change);
    // Empties every slot of the image; the watches hear once of each bank that held a program.
    void clear();
    // The watches hear of the whole bank as it is, so that every list draws it again (a window
    // that shows the banks anew as it closes); nothing changes.
    void redrawBank(int bank) const;
    // True for a slot of the instrument: bank 0-7, program 0-98.
    static bool isInstrumentSlot(int bank, int program)
    {
        return bank >= 0 && bank < InstrumentBanks && program >= 0 && program < SlotsPerBank;
    }

    // What core code asks of the program browser besides showing slots (the selection of its bank
    // grids, its play list); the default does nothing. nullptr puts the default back. The caller
    // keeps ownership.
    void setBrowser(BrowserSelectionAndPlayList* browser) { browser_ = browser; }
    BrowserSelectionAndPlayList& browser() { return browser_ ? *browser_ : defaultBrowser_; }

private:
    friend class BankSlotWatch;
    // A list adds its watch while it lives (BankSlotWatch does); watching changes nothing of the
    // image, so a watch may be added to a const one.
    void addWatch(const BankSlotWatch* watch) const;
    void removeWatch(const BankSlotWatch* watch) const;
    // Every watch hears of (bank, program) unless the bank's notices are held.
    void tell(int bank, int program) const;
    // A slot was written: its watches hear of it, or the held bank notes that it changed.
    void written(int bank, int program);

    std::array<std::array<ProgramPtr, ProgramBound + 1>, BankBound + 1> slots_;
    BrowserSelectionAndPlayList defaultBrowser_;
    BrowserSelectionAndPlayList* browser_ = nullptr;
    mutable std::vector<const BankSlotWatch*> watches_;
    // The bank whose slot writes wait for one notice of the whole bank (changeBank); -1 none.
    int heldBank_ = -1;
    // Whether a slot of the held bank was written while it was held.
    bool heldBankWritten_ = false;
};
