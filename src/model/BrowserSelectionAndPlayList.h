#pragma once

// What core code asks of the program browser besides showing slots, which its grids learn from
// the bank image like every list that names slots (BankSlotWatch): the selection of its bank
// grids and its play list. The application hands its implementation to the bank image at start-up
// (BankImage::setBrowser); until then, and in tests that hand none, a default that does nothing
// answers.
class BrowserSelectionAndPlayList {
public:
    virtual ~BrowserSelectionAndPlayList() = default;

    // The browser's bank grids (0-7): the selected row (-1 none) and selecting a row (-1 clears)
    // without raising any event.
    virtual int selectedRow(int bank) const { (void)bank; return -1; }
    virtual void selectRow(int bank, int row) { (void)bank; (void)row; }
    // The play lists were replaced: the play-list panel shows its list again.
    virtual void showPlayList() {}
};
