/*
 * Moves programs between the bank shown in the bank pane and the library, in one of three
 * directions chosen by an arrow index. Bank-to-library filing copies each usable slot into a
 * scratch Program and files it under either the program's own category or the library's shown
 * category. It stops at the first program that cannot be filed, and a scope guard hides the
 * library grid for the run and shows it again afterwards. Library-to-bank moves gather library
 * programs, work out a slot run that starts at a bank row, and hand it with a replace question to
 * the bank pane's writeRun. The library, both panes, and the edit session's bank image and
 * clipboards are shared by all of these methods.
 */
#include "banks/ui/BankManagerWindow.h"

#include "banks/ui/BankManagerGrid.h"
#include "banks/ui/BankPane.h"
#include "banks/ui/LibraryPane.h"
#include "commands/ProgramCommands.h"
#include "model/EditSession.h"
#include "model/Library.h"
#include "model/ProgramList.h"
#include "model/SlotNames.h"
#include "platform/UserNotice.h"

void BankManagerWindow::arrowPressed(int index)
{
    // The library-to-library move needs a library selection; the other two a bank selection.
    if (index == 2) {
        // Index 2 is handed wholly to the library pane, so it skips the bank selection check
        // below.
        libraryPane_->moveTargetPressed();
        return;
    }
    // Indices 0 and 1 act only while some bank row is selected; any other index does nothing.
    if (bankPane_->grid()->firstSelectedRow() < 0)
        return;
    if (index == 0)
        moveFromBankToLibrary();
    else if (index == 1)
        moveFromLibraryToBank();
}

// --- bank to library ---

void BankManagerWindow::moveFromBankToLibrary()
{
    // Column 3 of a bank row holds its slot number, so these are slot numbers in top-down order,
    // not grid row indices.
    const QList<int> rows = bankPane_->grid()->selectedNumbers(3);
    if (rows.isEmpty())
        return;
    const int bank = bankPane_->bankOnShow();
    // A single slot is filed under its own category without asking, and that category is shown
    // only if filing succeeded.
    if (rows.size() == 1) {
        const ConstProgramPtr p = session_.bankImage().slot(bank, rows.first());
        if (!p || !p->isUsable())
            return;
        Program copy;
        copy.copyFrom(*p);
        const int category = copy.category();
        if (libraryPane_->fileInLibrary(copy, category))
            library_.showCategory(category);
        return;
    }
    // With several slots, Ok sorts each into its own category, No puts them all into the shown
    // category, and any other answer cancels.
    const platform::UserNotice::Answer answer =
        notices_.ask(QStringLiteral("Sort programs into corresponding library categories?"), platform::UserNotice::OkNoCancel);
    if (answer != platform::UserNotice::Ok && answer != platform::UserNotice::No)
        return;
    fileBankSlots(rows, answer == platform::UserNotice::Ok);
    // Counts are refreshed for every category, because sorted filing can add to any of them.
    library_.showAllCounts();
    library_.showCategory(library_.shownCategory());
}

void BankManagerWindow::fileBankInLibrary()
{
    const platform::UserNotice::Answer answer =
        notices_.ask(QStringLiteral("Sort bank programs into corresponding library categories?"), platform::UserNotice::OkNoCancel);
    if (answer != platform::UserNotice::Ok && answer != platform::UserNotice::No)
        return;
    QList<int> bankSlots;
    // Every slot of the bank is offered; empty or unusable ones are passed over later, in
    // fileBankSlots.
    for (int slot = 0; slot < BankImage::SlotsPerBank; ++slot)
        bankSlots << slot;
    fileBankSlots(bankSlots, answer == platform::UserNotice::Ok);
    // Only sorted filing can change categories other than the shown one, so No skips the full
    // count refresh; the shown category is redrawn either way.
    if (answer == platform::UserNotice::Ok)
        library_.showAllCounts();
    library_.showCategory(library_.shownCategory());
}

namespace {

// Shows the library grid again however the filing ends.
class HiddenGrid {
public:
    explicit HiddenGrid(QWidget* grid) : grid_(grid) { grid_->hide(); }
    ~HiddenGrid() { grid_->show(); }
    // Copying is deleted so that the grid is shown once, by the one guard that hid it.
    HiddenGrid(const HiddenGrid&) = delete;
    HiddenGrid& operator=(const HiddenGrid&) = delete;

private:
    QWidget* grid_;
};

} // namespace

void BankManagerWindow::fileBankSlots(const QList<int>& bankSlots, bool ownCategory)
{
    const HiddenGrid hidden(libraryPane_->grid());
    // One scratch Program is reused for every slot, and the library is given that copy rather than
    // the bank image's own program.
    Program work;
    for (int slot : bankSlots) {
        const ConstProgramPtr p = session_.bankImage().slot(bankPane_->bankOnShow(), slot);
        // A slot without a whole program would misalign the library file: it is passed over.
        if (!p || !p->isUsable())
            continue;
        work.copyFrom(*p);
        const int category = ownCategory ? work.category() : library_.shownCategory();
        // The first failure ends the run and leaves later slots unfiled; the guard still shows the
        // grid when the function returns.
        if (!libraryPane_->fileInLibrary(work, category))
            break;
    }
}

// --- library to bank ---

void BankManagerWindow::dropFromLibraryToBank(int first)
{
    std::vector<ProgramPtr> copies;
    // Column 2 of a library row holds its place in the shown category; places with no program are
    // dropped, and each kept program is deep-copied.
    for (int place : libraryPane_->grid()->selectedNumbers(2)) {
        if (const ProgramPtr p = library_.programAt(library_.shownCategory(), place)) {
            auto copy = std::make_shared<Program>();
            copy->copyFrom(*p);
            copies.push_back(copy);
        }
    }
    if (copies.empty())
        return;
    // The drop row must be a bank grid row; any other row only asks the user to pick a
    // destination.
    if (first < 0 || first >= bankPane_->grid()->rowCount()) {
        notices_.tell(QStringLiteral("Select destination"));
        return;
    }
    // Three copies dropped on row first give last = first + 2, unless that passes SlotsPerBank -
    // 1, where the run is cut and the extra copies are not written.
    const int last = std::min(first + int(copies.size()) - 1, BankImage::SlotsPerBank - 1);
    // A one-slot run writes the program on whose row the drag began.
    if (first == last && session_.clipboards().draggedCount > 0)
        copies = {ProgramList::at(session_.clipboards().dragged, 0)};
    // A one-slot run goes straight to its slot; a longer one shows its progress.
    bankPane_->writeRun(copies, first, last, ProgramCommands::writeReplaceQuestion(bankPane_->bankOnShow(), first, last),
                        first != last);
}

void BankManagerWindow::moveFromLibraryToBank()
{
    BankManagerGrid* libraryGrid = libraryPane_->grid();
    BankManagerGrid* bankGrid = bankPane_->grid();
    if (libraryGrid->rowCount() == 0 || libraryGrid->firstSelectedRow() < 0)
        return;
    const QList<int> places = libraryGrid->selectedNumbers(2);
    if (places.isEmpty())
        return;
    // With no bank selection the run starts at row 0. Last is cut at the grid's final row, e.g. 4
    // places from row 97 of a 99-row grid give last = min(100, 98) = 98.
    const int first = std::max(bankGrid->firstSelectedRow(), 0);
    const int last = std::min(first + int(places.size()) - 1, bankGrid->rowCount() - 1);
    const int bank = bankPane_->bankOnShow();
    const QString question = QStringLiteral("Write/Replace Program: \n") +
                             BankPane::slotRangeText(session_.bankImage(), bank, first, bank, last) +
                             QStringLiteral("\n in the ") + SlotNames::bankName(bank) + QStringLiteral(" Bank?");
    std::vector<ProgramPtr> programs;
    for (int place : places)
        programs.push_back(library_.programAt(library_.shownCategory(), place));
    // This run never asks for a status window, however many slots it covers.
    bankPane_->writeRun(programs, first, last, question, false);
}
