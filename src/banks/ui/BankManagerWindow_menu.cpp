/*
 * Carries out the bank manager's menu commands for the bank on show and for the library. Loading,
 * receiving and importing open dialogs and windows through the command registry, passing the bank
 * number bankOnShow. Emptying the bank and reloading a factory bank write into the edit session's
 * bank image and then call showBank to redraw. Filing the bank into the library goes through
 * fileBankSlots.
 */
#include "banks/ui/BankManagerWindow.h"

#include "commands/CommandRegistry.h"
#include "controls/ui/QuestionBox.h"
#include "files/FileSession.h"
#include "files/DataFiles.h"
#include "midi/MidiTraffic.h"
#include "model/EditSession.h"
#include "model/Library.h"
#include "platform/UserNotice.h"
#include "midi/MidiSession.h"

void BankManagerWindow::loadBankFromFile() { commands_.loadBankDialog(int(bankOnShow)); }

void BankManagerWindow::receiveBank() { commands_.receiveWindow(transferOfBank(int(bankOnShow))); }

void BankManagerWindow::transmitBank()
{
    BankTransfer& transfer = midi_.transfer();
    transfer.choose(transferOfBank(int(bankOnShow)));
    transfer.sendQueue().queueBank(session_, int(bankOnShow), true);
    commands_.transmitWindow(nullptr); // nothing waits for the end
}

void BankManagerWindow::importIntoLibrary() { commands_.importLibraryDialog(); }

bool BankManagerWindow::saveLibraryToFile() { return commands_.saveLibraryDialog(); }

void BankManagerWindow::newLibrary()
{
    // The library is emptied only once the save offered first has written it.
    library_.startNew([this] { return saveLibraryToFile(); });
}

void BankManagerWindow::fileBankInLibrary()
{
    const int answer =
        QuestionBox::ask(QStringLiteral("Sort bank programs into corresponding library categories?"), true, true, true);
    // Ok files each program under its own category and No files all under the shown category; any
    // other answer stops here.
    if (answer != platform::UserNotice::Ok && answer != platform::UserNotice::No)
        return;
    QList<int> bankSlots;
    for (int slot = 0; slot < 99; ++slot)
        bankSlots << slot;
    fileBankSlots(bankSlots, answer == platform::UserNotice::Ok);
    // Only filing into each program's own category changes other categories, so only then are all
    // count labels redrawn.
    if (answer == platform::UserNotice::Ok)
        library_.showAllCounts();
    library_.showCategory(library_.shownCategory());
}

void BankManagerWindow::newBank()
{
    // The bank is cleared only when askToSaveBank returns true for the answer given.
    if (!askToSaveBank(
            QuestionBox::ask(QStringLiteral("Would you like to save changes to the Vir 2 Bank?"), true, true, true)))
        return;
    for (int slot = 0; slot < 99; ++slot) {
        // Each slot gets its own Program object, so no two slots share one.
        auto initial = std::make_shared<Program>();
        initial->initialise();
        session_.bankImage().setSlot(int(bankOnShow), slot, initial);
    }
    showBank();
}

bool BankManagerWindow::reloadFactoryBank(int block)
{
    // The factory data between the DataStart and DataEnd markers holds blocks of BankBytes each.
    // Block 2, for example, needs at least 3 × BankBytes bytes.
    const QByteArray section = DataFiles::sectionBetween(
        QByteArray(DataFiles::DataStart), QByteArray(DataFiles::DataEnd), DataFiles::builtInFactoryContent());
    // Only a whole bank replaces the bank on show.
    if (block < 0 || block > 3 || section.size() < (block + 1) * DataFiles::BankBytes) {
        notices_.tell(QStringLiteral("The factory bank data is not complete: the bank was not changed."));
        return false;
    }
    // A user bank holds the user's own programs: they are replaced only once the user agrees.
    if (bankOnShow <= 3 && !allowedToReplace(0, BankImage::SlotsPerBank - 1))
        return false;
    // Block n's bytes, taken from offset n × BankBytes, are loaded into the bank on show, not into
    // bank n.
    DataFiles::loadBankData(files_.session(), int(bankOnShow),
                                           section.mid(block * DataFiles::BankBytes, DataFiles::BankBytes));
    DataFiles::redrawBank(files_.session(), int(bankOnShow));
    showBank();
    return true;
}
