#pragma once

// What core code asks of the views that list bank slots (the browser's bank grids, the bank
// manager's list). The application hands its implementation to the bank image at start-up
// (BankImage::setViews); until then, and in tests that hand none, a default that does nothing
// answers.
class BankViews {
public:
    virtual ~BankViews() = default;
    // The program in (bank, slot) of the bank image has changed: refresh whatever shows it.
    virtual void showSlot(int bank, int slot) { (void)bank; (void)slot; }
    // The whole bank (0-7) has been replaced: redraw it wherever it is shown.
    virtual void repaintBank(int bank) { (void)bank; }

    // The browser's bank grids (0-7): the selected row (-1 none) and selecting a row (-1 clears)
    // without raising any event.
    virtual int selectedRow(int bank) const { (void)bank; return -1; }
    virtual void selectRow(int bank, int row) { (void)bank; (void)row; }
    // The play lists were replaced: the play-list panel shows its list again.
    virtual void showPlayList() {}
};
