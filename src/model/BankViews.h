#pragma once

// What core code asks of the views that list bank slots (the browser's bank grids, the bank
// manager's list). The application installs its implementation at start-up; until then, and in
// tests that install none, a default that does nothing answers.
class BankViews {
public:
    virtual ~BankViews() = default;
    // The program in (bank, slot) of the bank image has changed: refresh whatever shows it.
    virtual void BankList(int bank, int slot) { (void)bank; (void)slot; }
    // The whole bank (0-7) has been replaced: redraw it wherever it is shown.
    virtual void UpdateBanks(int bank) { (void)bank; }

    // The views in use (never null).
    static BankViews& current();
    // Installs views; nullptr puts the do-nothing default back. The caller keeps ownership.
    static void install(BankViews* views);
};
