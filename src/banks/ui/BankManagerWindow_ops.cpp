/*
 * Carries out the bank manager's copy, delete, paste, rename, edit and move commands on the bank
 * shown in the bank grid and the category shown in the library grid. Grids are read through
 * selectedNumbers, which turns the selected rows into row indices or into the integers of a given
 * column: 3 for a bank slot, 2 for a library place. All library filing goes through fileInLibrary,
 * whose false return tells each loop that a category is full and the run must stop. Question texts
 * come from slotRangeText and libraryRowsText, and answeredOk must confirm them before anything is
 * removed. The session's clipboards, flags and bank image, the library and the generator's
 * offspring list are the state these methods share.
 */
#include "banks/ui/BankManagerWindow.h"

#include "commands/CommandRegistry.h"
#include "commands/ProgramCommands.h"
#include "banks/ui/RenameDialog.h"
#include "controls/ui/CaptionedLedSwitch.h"
#include "controls/ui/QuestionBox.h"
#include "generator/Generator.h"
#include "midi/ControllerNames.h"
#include "midi/ProgramDumps.h"
#include "model/ProgramList.h"
#include "model/SlotNames.h"
#include "model/EditSession.h"
#include "model/Library.h"
#include "model/DragList.h"
#include "model/ProgramTransfer.h"
#include "platform/UserNotice.h"

#include <QMenuBar>

namespace {

// This is the highest program index; slot numbers are clamped to it or checked against it.
constexpr int LastSlot = 98;

// A null pointer gives an empty name; otherwise the name is the Latin-1 name bytes with their
// padding trimmed.
QString trimmedName(const ProgramPtr& p) { return p ? QString::fromLatin1(p->nameBytes()).trimmed() : QString(); }

// The slot label, two blanks and the name as stored.
QString slotText(BankImage& image, int bank, int program)
{
    const ProgramPtr p = image.slot(bank, program);
    // An unusable or missing slot shows 20 blanks where a stored name would be.
    return SlotNames::slotLabel(bank, program) + QStringLiteral("  ") +
           (p && p->isUsable() ? QString::fromLatin1(p->nameBytes()) : QString(20, QLatin1Char(' ')));
}

} // namespace

// --- slot ranges and their texts ---

QList<int> BankManagerWindow::selectedNumbers(const BankManagerGrid* grid, int column)
{
    QList<int> list;
    // A null grid, no selection or an empty grid yields an empty list.
    if (!grid || grid->firstSelectedRow() < 0 || grid->rowCount() == 0)
        return list;
    for (int row : grid->selectedRowsTopDown())
        list << (column < 0 ? row : grid->cellText(row, column).toInt());
    return list;
}

QString BankManagerWindow::slotRangeText(BankImage& image, int firstBank, int firstProgram, int lastBank, int lastProgram)
{
    auto clamp = [](int v, int top) { return std::clamp(v, 0, top); };
    // Banks are clamped to 0..7 and programs to 0..LastSlot, so out-of-range input names the
    // nearest slot instead of failing.
    firstBank = clamp(firstBank, 7);
    lastBank = clamp(lastBank, 7);
    firstProgram = clamp(firstProgram, LastSlot);
    lastProgram = clamp(lastProgram, LastSlot);
    const QString first = slotText(image, firstBank, firstProgram);
    const QString last = slotText(image, lastBank, lastProgram);
    // A single slot keeps its untrimmed text, padding and blank name included.
    if (firstBank == lastBank && firstProgram == lastProgram)
        return first;
    // Only the program numbers are compared, e.g. programs 4 and 5 give "A and B" while 4 and 7
    // give "A... to B".
    if (lastProgram == firstProgram + 1)
        return first.trimmed() + QStringLiteral(" and ") + last.trimmed();
    return first.trimmed() + QStringLiteral("... to ") + last.trimmed();
}

QString BankManagerWindow::copiedRangeText(const ProgramClipboards& copied, bool whole)
{
    const ProgramPtr first = ProgramList::at(copied.programs, 0);
    // The text is empty when the clipboard has no first program or a count below 1.
    if (!first || copied.programCount < 1)
        return {};
    // Unless the whole range is wanted, the first name stands for the clipboard. With whole set, a
    // count of 3 gives "first ... third".
    if (!whole || copied.programCount == 1)
        return trimmedName(first);
    const ProgramPtr last = ProgramList::at(copied.programs, copied.programCount - 1);
    if (copied.programCount == 2)
        return trimmedName(first) + QStringLiteral(" and ") + trimmedName(last);
    return trimmedName(first) + QStringLiteral(" ... ") + trimmedName(last);
}

QString BankManagerWindow::copyItemText() const
{
    // A selection with gaps is named by its first and last selected bankSlots, as it is copied.
    const QList<int> rows = selectedNumbers(bankGrid, -1);
    // With no selection both ends fall back to row 0, so the text names the shown bank's first
    // slot.
    const int first = rows.isEmpty() ? 0 : rows.first();
    const int last = rows.isEmpty() ? 0 : rows.last();
    return QStringLiteral("Copy: ") + slotRangeText(session_.bankImage(), int(bankOnShow), first, int(bankOnShow), last);
}

// --- selection and audition ---

void BankManagerWindow::bankSelectionChanged(int row)
{
    // Selection changes that arrive while the session is applying a program are ignored.
    if (row < 0 || bankGrid->rowCount() == 0 || session_.applying())
        return;
    // The slot comes from column 3, not from the row index; anything outside 0..LastSlot is
    // dropped.
    const int slot = bankGrid->cellText(row, 3).toInt();
    if (slot < 0 || slot > LastSlot)
        return;
    session_.flags().setCurrentProgram(slot);
    library_.setSelectedBankSlot(slot);
    // With useLoadedData off, the instrument is only told to select the slot. With it on, the
    // stored program goes to the edit buffer instead, and an unusable slot sends nothing.
    if (!useLoadedData->isOn()) {
        ProgramDumps::selectProgram(midi_, session_, int(bankOnShow), slot);
        return;
    }
    const ProgramPtr p = session_.bankImage().slot(int(bankOnShow), slot);
    if (p && p->isUsable()) {
        // The send runs under an Applying guard tagged Origin::Stored, which lasts until the block
        // ends.
        const EditSession::Applying guard(session_, Origin::Stored);
        ProgramTransfer::sendToEditBuffer(session_, *p, false);
    }
}

void BankManagerWindow::librarySelectionChanged(int row)
{
    if (row < 0 || libraryGrid->rowCount() == 0)
        return;
    // The place is read before the audition check but is used only when autoAuditionLibrary is on.
    const int place = libraryGrid->cellText(row, 2).toInt();
    if (!autoAuditionLibrary->isOn())
        return;
    const ProgramPtr p = library_.programAt(library_.shownCategory(), place);
    if (p && p->isUsable()) {
        const EditSession::Applying guard(session_, Origin::Stored);
        // The session's live-edit flag is passed through, whereas the bank audition always passes
        // false.
        ProgramTransfer::sendToEditBuffer(session_, *p, session_.flags().liveEdit());
    }
}

// --- copy and delete ---

void BankManagerWindow::copyFromLibrary()
{
    const QList<int> places = selectedNumbers(libraryGrid, 2);
    if (places.isEmpty())
        return;
    // Zeroing the count first drops whatever the clipboard counted before this selection's copies.
    session_.clipboards().programCount = 0;
    for (int place : places)
        ProgramCommands::copyLibraryProgram(session_, commands_, library_.shownCategory(), place);
}

QString BankManagerWindow::libraryRowText(int row) const
{
    if (row < 0 || row >= libraryGrid->rowCount())
        return {};
    // The text is column 0 and the trimmed column 1, joined by one space.
    return libraryGrid->cellText(row, 0) + QLatin1Char(' ') + libraryGrid->cellText(row, 1).trimmed();
}

QString BankManagerWindow::libraryRowsText() const
{
    const QList<int> rows = selectedNumbers(libraryGrid, -1);
    if (rows.isEmpty())
        return {};
    if (rows.size() == 1)
        return libraryRowText(rows.first());
    const QString first = libraryRowText(rows.first());
    const QString last = libraryRowText(rows.last());
    if (rows.size() == 2)
        return first + QStringLiteral(" and ") + last;
    // More than two rows give both ends and the count, e.g. five rows give "first ... last (5
    // programs)".
    return QStringLiteral("%1 ... %2 (%3 programs)").arg(first, last).arg(rows.size());
}

void BankManagerWindow::removeSelectedFromLibrary()
{
    const QList<int> places = selectedNumbers(libraryGrid, 2);
    if (places.isEmpty())
        return;
    // The places were read before removal, so they still name the rows the user picked; the shown
    // category is then redrawn.
    library_.removeMany(std::vector<int>(places.begin(), places.end()), library_.shownCategory());
    library_.showCategory(library_.shownCategory());
}

void BankManagerWindow::deleteFromLibrary()
{
    const QString rows = libraryRowsText();
    // Nothing is removed without a selection and an Ok answer.
    if (rows.isEmpty() || !answeredOk(QStringLiteral("Delete from the library: %1?").arg(rows)))
        return;
    removeSelectedFromLibrary();
}

void BankManagerWindow::cutFromLibrary()
{
    const QString rows = libraryRowsText();
    if (rows.isEmpty() || !answeredOk(QStringLiteral("Cut from the library: %1?").arg(rows)))
        return;
    // Copying must come before removal, while the selected places still hold the programs.
    copyFromLibrary();
    removeSelectedFromLibrary();
}

void BankManagerWindow::clearShownCategory()
{
    const int category = library_.shownCategory();
    const int count = library_.count(category);
    // An empty grid or an empty category asks nothing.
    if (libraryGrid->rowCount() == 0 || count == 0)
        return;
    // The category is clamped into the label array's range before its caption is read.
    const QString name = categoryLabels[std::size_t(std::clamp(category, 0, Categories - 1))]->text().trimmed();
    // The wording follows the count: 1 gives "the program" and 7 gives "all 7 programs".
    const QString programs = count == 1 ? QStringLiteral("the program") : QStringLiteral("all %1 programs").arg(count);
    if (!answeredOk(QStringLiteral("Clear Category: delete %1 of \"%2\" from the library?").arg(programs, name)))
        return;
    library_.clearCategory(category);
}

void BankManagerWindow::copyFromBank()
{
    session_.clipboards().programCount = 0;
    // Bank row indices, not column 3, are passed as the program numbers.
    for (int row : selectedNumbers(bankGrid, -1))
        ProgramCommands::copySlot(session_, int(bankOnShow), row);
    // Both paste menu items are enabled after copying; a menu item that is not found is passed
    // over.
    for (const char* name : {"BankPaste", "LibrarianPaste"}) {
        if (QAction* a = menuItem(QString::fromLatin1(name)))
            a->setEnabled(true);
    }
}

bool BankManagerWindow::fileInLibrary(const Program& program, int category)
{
    // Returning true lets filing loops carry on past a program that cannot be used.
    if (!program.isUsable())
        return true; // an unusable program is passed over
    if (library_.addQuietly(program, category))
        return true;
    // A refused add is reported as a full category, naming the category and the per-category
    // limit. The category index is clamped to 0..255 before the name list is indexed, and the
    // false return makes the caller stop its run.
    notices_.tell(QStringLiteral("The library category \"%1\" is full (%2 programs): not every program "
                                      "could be added.")
                           .arg(library_.categoryNames()[std::size_t(std::clamp(category, 0, 255))].trimmed())
                           .arg(Library::PlacesPerCategory));
    return false;
}

void BankManagerWindow::pasteToLibrary()
{
    const int category = library_.shownCategory();
    const ProgramClipboards& copied = session_.clipboards();
    // Null clipboard entries are skipped, and the first refused program ends the paste; the
    // category is redrawn either way.
    for (int i = 0; i < copied.programCount; ++i) {
        const ProgramPtr p = ProgramList::at(copied.programs, i);
        if (p && !fileInLibrary(*p, category))
            break;
    }
    library_.showCategory(category);
}

void BankManagerWindow::copyTopOffspringToLibrary()
{
    // Offspring are filed only once genetics has been opened and has produced at least one.
    if (!generator_.geneticsOpened || generator_.topOffspringCount <= 0) {
        notices_.tell(QStringLiteral("Nothing to paste!"));
        return;
    }
    const int category = library_.shownCategory();
    for (int i = 0; i < generator_.topOffspringCount; ++i) {
        const ProgramPtr kid = ProgramList::at(generator_.topOffspring, i);
        // Missing or unusable offspring are passed over without stopping the run.
        if (!kid || !kid->isUsable())
            continue;
        // The offspring takes the category it is filed under, in the list as in the library.
        kid->setCategory(category);
        if (!fileInLibrary(*kid, category))
            break;
    }
    library_.showCategory(category);
    commands_.bankManager();
}

// --- moves into and within the library ---

void BankManagerWindow::moveFromBankToLibrary()
{
    const QList<int> rows = selectedNumbers(bankGrid, 3);
    if (rows.isEmpty())
        return;
    const int bank = int(bankOnShow);
    // One slot is filed under the program's own category without a question, and that category is
    // shown on success.
    if (rows.size() == 1) {
        const ProgramPtr p = session_.bankImage().slot(bank, rows.first());
        if (!p || !p->isUsable())
            return;
        Program copy;
        copy.copyFrom(*p);
        const int category = copy.category();
        if (fileInLibrary(copy, category))
            library_.showCategory(category);
        return;
    }
    // QuestionBox's answer is compared with the UserNotice codes. Ok sorts into each program's own
    // category, No into the shown one, and anything else cancels.
    const int answer =
        QuestionBox::ask(QStringLiteral("Sort programs into corresponding library categories?"), true, true, true);
    if (answer != platform::UserNotice::Ok && answer != platform::UserNotice::No)
        return;
    fileBankSlots(rows, answer == platform::UserNotice::Ok);
    library_.showAllCounts();
    library_.showCategory(library_.shownCategory());
}

namespace {

// Shows the library grid again however the filing ends.
class HiddenGrid {
public:
    explicit HiddenGrid(QWidget* grid) : grid_(grid) { grid_->hide(); }
    ~HiddenGrid() { grid_->show(); }
    HiddenGrid(const HiddenGrid&) = delete;
    HiddenGrid& operator=(const HiddenGrid&) = delete;

private:
    QWidget* grid_;
};

} // namespace

void BankManagerWindow::fileBankSlots(const QList<int>& bankSlots, bool ownCategory)
{
    // The library grid stays hidden for the whole loop and reappears when hidden goes out of
    // scope, including after the break.
    const HiddenGrid hidden(libraryGrid);
    Program work;
    for (int slot : bankSlots) {
        const ProgramPtr p = session_.bankImage().slot(int(bankOnShow), slot);
        // A slot without a whole program would misalign the library file: it is passed over.
        if (!p || !p->isUsable())
            continue;
        work.copyFrom(*p);
        const int category = ownCategory ? work.category() : library_.shownCategory();
        // A full category stops all later slots as well, not just those bound for that category.
        if (!fileInLibrary(work, category))
            break;
    }
}

void BankManagerWindow::moveWithinLibrary()
{
    const int from = library_.shownCategory();
    const int to = int(moveTarget);
    // A move into the category already shown does nothing.
    if (from == to)
        return;
    const QList<int> places = selectedNumbers(libraryGrid, 2);
    if (places.isEmpty())
        return;
    std::vector<int> moved;
    Program work;
    for (int place : places) {
        const ProgramPtr p = library_.programAt(from, place);
        if (!p)
            continue;
        work.copyFrom(*p);
        // Each copy is set to the target category before filing, so the library holds it under its
        // new category.
        work.setCategory(to);
        if (!fileInLibrary(work, to))
            break;
        // Places are recorded only after filing succeeds, e.g. with five selected and room for
        // three, three are moved and two stay.
        moved.push_back(place);
    }
    // Removal from the source waits until all filing is done, so the places stay valid throughout
    // the loop.
    setCountLabel(to);
    // Only what reached the target leaves the current category.
    library_.removeMany(moved, from);
    library_.showCategory(from);
}

// --- buttons ---

void BankManagerWindow::arrowPressed(int index)
{
    // The library-to-library move needs a library selection; the other two a bank selection.
    if (index == 2) {
        // Index 2 acts only with a library selection, whatever the bank grid shows.
        if (libraryGrid->firstSelectedRow() >= 0)
            moveWithinLibrary();
        return;
    }
    if (bankGrid->firstSelectedRow() < 0)
        return;
    if (index == 0)
        moveFromBankToLibrary();
    else if (index == 1)
        moveFromLibraryToBank();
}

void BankManagerWindow::commandButtonPressed(int index)
{
    // Indices 5 and 8 both import into the library; unknown indices do nothing.
    switch (index) {
    case 0: library_.addEditBuffer(); break;
    case 1: loadBankFromFile(); break;
    case 2: saveBankToFile(); break;
    case 3: receiveBank(); break;
    case 4: transmitBank(); break;
    case 5:
    case 8: importIntoLibrary(); break;
    case 6: saveLibraryToFile(); break;
    case 7: newLibrary(); break;
    default: break;
    }
}

void BankManagerWindow::editFromBank() { ProgramCommands::editCurrentSlot(session_); }

bool BankManagerWindow::editFromLibrary()
{
    if (libraryGrid->rowCount() == 0 || libraryGrid->firstSelectedRow() < 0)
        return false;
    // Only the first selected row is edited, and its place comes from column 2.
    const ProgramPtr p = library_.programAt(library_.shownCategory(), libraryGrid->cellText(libraryGrid->firstSelectedRow(), 2).toInt());
    if (!p)
        return false;
    // The function returns false when there is nothing to edit, which keeps the window open in
    // editFromLibraryPressed.
    ProgramTransfer::sendToEditBuffer(session_, *p, true);
    return true;
}

void BankManagerWindow::editFromBankPressed()
{
    editFromBank();
    // Editing from the bank gives no result to check, so the window is always hidden and the main
    // window shown.
    hide();
    commands_.showMainWindow();
}

void BankManagerWindow::editFromLibraryPressed()
{
    if (!editFromLibrary())
        return;
    hide();
    commands_.showMainWindow();
}

// --- renaming ---

void BankManagerWindow::renameBankSlot()
{
    // The slot comes from the selected row itself; an unusable program is not offered.
    const int row = bankGrid->firstSelectedRow();
    if (row < 0 || bankGrid->rowCount() == 0)
        return;
    // The slot from column 3 must be an instrument slot of the shown bank that holds a usable
    // program.
    const int slot = bankGrid->cellText(row, 3).toInt();
    const ProgramPtr p = session_.bankImage().slot(int(bankOnShow), slot);
    if (!BankImage::isInstrumentSlot(int(bankOnShow), slot) || !p || !p->isUsable())
        return;
    RenameDialog::runFor(session_, *p, int(bankOnShow), slot, ListKind::BankSlot);
}

void BankManagerWindow::renameLibraryProgram()
{
    const int row = libraryGrid->firstSelectedRow();
    if (row < 0 || libraryGrid->rowCount() == 0)
        return;
    const int place = libraryGrid->cellText(row, 2).toInt();
    const ProgramPtr p = library_.programAt(library_.shownCategory(), place);
    if (!p)
        return;
    // The library rename dialog is given this window as its parent; the bank one is given none.
    RenameDialog::runFor(session_, *p, library_.shownCategory(), place, ListKind::Library, this);
}
