/*
 * Builds the library pane's texts and edits: naming the selected rows, copy, cut, delete and
 * clear, filing from the clipboard, the generator's top offspring, drags and other categories, the
 * context menu and renaming. Every route that adds programs goes through fileInLibrary, and each
 * loop stops at its first false, so a full category produces one notice and the remaining programs
 * are not tried. Selections are read from the grid as places (selectedNumbers(2)) or rows
 * (selectedNumbers(-1)). After a change the category on show is shown again, and a changed
 * category that is not on show gets only its count label refreshed.
 */
#include "banks/ui/LibraryPane.h"

#include "banks/ui/BankManagerCategoryLabel.h"
#include "banks/ui/BankManagerGrid.h"
#include "banks/ui/RenameDialog.h"
#include "commands/CommandRegistry.h"
#include "commands/ProgramCommands.h"
#include "files/FileDialogs.h"
#include "generator/Generator.h"
#include "model/DragList.h"
#include "model/EditSession.h"
#include "model/ProgramList.h"
#include "platform/UserNotice.h"

#include <QWidget>

// --- texts ---

QString LibraryPane::libraryRowText(int row) const
{
    // Out-of-range rows, including -1 from an empty selection, give an empty text, which callers
    // read as "no row".
    if (row < 0 || row >= grid_->rowCount())
        return {};
    return grid_->cellText(row, 0) + QLatin1Char(' ') + grid_->cellText(row, 1).trimmed();
}

QString LibraryPane::libraryRowsText() const
{
    const QList<int> rows = grid_->selectedNumbers(-1);
    if (rows.isEmpty())
        return {};
    if (rows.size() == 1)
        return libraryRowText(rows.first());
    const QString first = libraryRowText(rows.first());
    const QString last = libraryRowText(rows.last());
    if (rows.size() == 2)
        return first + QStringLiteral(" and ") + last;
    // With three or more rows only the first and last are named, so rows 2, 5 and 9 read "first
    // ... last (3 programs)".
    return QStringLiteral("%1 ... %2 (%3 programs)").arg(first, last).arg(rows.size());
}

// --- copy and delete ---

void LibraryPane::copyFromLibrary()
{
    const QList<int> places = grid_->selectedNumbers(2);
    if (places.isEmpty())
        return;
    // The clipboard count is cleared only once a selection exists, so Copy with nothing selected
    // leaves the clipboard as it was.
    session_.clipboards().programCount = 0;
    for (int place : places)
        ProgramCommands::copyLibraryProgram(session_, commands_, library_.shownCategory(), place);
}

void LibraryPane::removeSelectedFromLibrary()
{
    const QList<int> places = grid_->selectedNumbers(2);
    if (places.isEmpty())
        return;
    // All places go to removeMany in one call, and the category is shown again so the grid matches
    // the library.
    library_.removeMany(std::vector<int>(places.begin(), places.end()), library_.shownCategory());
    library_.showCategory(library_.shownCategory());
}

void LibraryPane::deleteFromLibrary()
{
    const QString rows = libraryRowsText();
    if (rows.isEmpty() || !notices_.agrees(QStringLiteral("Delete from the library: %1?").arg(rows)))
        return;
    removeSelectedFromLibrary();
}

void LibraryPane::cutFromLibrary()
{
    const QString rows = libraryRowsText();
    if (rows.isEmpty() || !notices_.agrees(QStringLiteral("Cut from the library: %1?").arg(rows)))
        return;
    // The copy has to come before the removal, which refreshes the grid and leaves the selection
    // read by copyFromLibrary pointing at other programs or none.
    copyFromLibrary();
    removeSelectedFromLibrary();
}

void LibraryPane::clearShownCategory()
{
    const int category = library_.shownCategory();
    const int count = library_.count(category);
    if (grid_->rowCount() == 0 || count == 0)
        return;
    // The index is clamped into the label array. With a count of 7 the question reads "delete all
    // 7 programs of" the trimmed label name.
    const QString name = categoryLabels_[std::size_t(std::clamp(category, 0, Categories - 1))]->text().trimmed();
    const QString programs = count == 1 ? QStringLiteral("the program") : QStringLiteral("all %1 programs").arg(count);
    if (!notices_.agrees(QStringLiteral("Clear Category: delete %1 of \"%2\" from the library?").arg(programs, name)))
        return;
    library_.clearCategory(category);
}

// --- filing ---

bool LibraryPane::fileInLibrary(const Program& program, int category)
{
    if (!program.isUsable())
        return true; // an unusable program is passed over
    if (library_.addQuietly(program, category))
        return true;
    notices_.tell(QStringLiteral("The library category \"%1\" is full (%2 programs): not every program "
                                 "could be added.")
                      .arg(library_.categoryNames()[std::size_t(std::clamp(category, 0, 255))].trimmed())
                      .arg(Library::PlacesPerCategory));
    return false;
}

void LibraryPane::pasteToLibrary()
{
    const int category = library_.shownCategory();
    const ProgramClipboards& copied = session_.clipboards();
    for (int i = 0; i < copied.programCount; ++i) {
        const ProgramPtr p = ProgramList::at(copied.programs, i);
        // Null clipboard entries are skipped; the first full category stops the paste, and the
        // grid is refreshed either way.
        if (p && !fileInLibrary(*p, category))
            break;
    }
    library_.showCategory(category);
}

void LibraryPane::copyTopOffspringToLibrary()
{
    if (!generator_.geneticsOpened() || generator_.topOffspringCount() <= 0) {
        notices_.tell(QStringLiteral("Nothing to paste!"));
        return;
    }
    const int category = library_.shownCategory();
    for (int i = 0; i < generator_.topOffspringCount(); ++i) {
        const ProgramPtr kid = generator_.topOffspringAt(i);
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

void LibraryPane::moveWithinLibrary()
{
    const int from = library_.shownCategory();
    const int to = moveTarget_;
    if (from == to)
        return;
    const QList<int> places = grid_->selectedNumbers(2);
    if (places.isEmpty())
        return;
    std::vector<int> moved;
    // The library's program is copied into work and relabelled, so the source stays untouched
    // until it is removed.
    Program work;
    for (int place : places) {
        const ProgramPtr p = library_.programAt(from, place);
        if (!p)
            continue;
        work.copyFrom(*p);
        work.setCategory(to);
        if (!fileInLibrary(work, to))
            break;
        moved.push_back(place);
    }
    // The target is not on show, so only its count label needs updating. With 5 selected places
    // and room for 2, moved holds 2 places, those 2 leave the source and 3 stay.
    setCountLabel(to);
    // Only what reached the target leaves the current category.
    library_.removeMany(moved, from);
    library_.showCategory(from);
}

// --- drags and drops ---

QString LibraryPane::libraryDragText(int row)
{
    // The drag list is emptied first, so an out-of-range row or a failed add leaves no earlier
    // drag behind to be dropped.
    session_.clipboards().draggedCount = 0;
    if (row < 0 || row >= grid_->rowCount())
        return {};
    const int place = grid_->cellText(row, 2).toInt();
    const ProgramPtr p = library_.programAt(library_.shownCategory(), place);
    if (!DragList::add(session_.clipboards(), p.get()))
        return {};
    return BankManagerGrid::LibraryDrag;
}

void LibraryPane::dropOnLibrary(const QString& text)
{
    const ProgramClipboards& dragged = session_.clipboards();
    // An empty drag list or a text that carries no programs drops nothing.
    if (!ProgramList::at(dragged.dragged, 0) || !BankManagerGrid::carriesPrograms(text))
        return;
    const int category = library_.shownCategory();
    for (int k = 0; k < dragged.draggedCount; ++k) {
        const ProgramPtr p = ProgramList::at(dragged.dragged, k);
        if (p && !fileInLibrary(*p, category))
            break;
    }
    library_.showCategory(category);
}

void LibraryPane::dropOnCategory(int index, const QString& text)
{
    ProgramClipboards& dragged = session_.clipboards();
    if (index < 0 || index >= Categories || !ProgramList::at(dragged.dragged, 0))
        return;
    if (BankManagerGrid::carriesPrograms(text)) {
        for (int k = 0; k < dragged.draggedCount; ++k) {
            const ProgramPtr p = ProgramList::at(dragged.dragged, k);
            if (p && !fileInLibrary(*p, index))
                break;
        }
        // The drag list is emptied once filed. The grid is rebuilt only if the label is the
        // category on show; otherwise just its count changes.
        dragged.draggedCount = 0;
        if (index == library_.shownCategory())
            library_.showCategory(index);
        else
            setCountLabel(index);
        return;
    }
    if (text != BankManagerGrid::LibraryDrag || index == library_.shownCategory())
        return;
    // The selected rows of the library grid move to the label's category.
    const int previous = moveTarget_;
    // The move target is borrowed for this move and then restored, so the move-target button's
    // choice survives a drop on a label.
    moveTarget_ = index;
    moveWithinLibrary();
    moveTarget_ = previous;
}

void LibraryPane::dropFileOnLibrary(const FileDialogs::FileDrop& drop)
{
    FileDialogs::loadDroppedLibraryFile(notices_, library_, drop);
}

// --- the context menu and renaming ---

void LibraryPane::libraryContextMenu(QPoint at)
{
    // Opening the menu discards any pending drag list. The texts are built before the menu, so
    // each item names the selection as it was when the menu opened.
    session_.clipboards().draggedCount = 0;
    // The items that act on the selection name it; Rename takes its first row.
    const QString rows = libraryRowsText();
    const QString firstRow = libraryRowText(grid_->firstSelectedRow());
    const auto naming = [](const char* item, const QString& what) {
        // An empty selection leaves the bare item, "Copy"; otherwise "Copy: 003 Lead Warm".
        return what.isEmpty() ? QString::fromLatin1(item) : QString::fromLatin1(item) + QStringLiteral(": ") + what;
    };
    const CommandMenu menu = {{naming("Copy", rows), [this] { copyFromLibrary(); }},
                              {QStringLiteral("Paste"), [this] { pasteToLibrary(); }},
                              {naming("Cut", rows), [this] { cutFromLibrary(); }},
                              {naming("Delete", rows), [this] { deleteFromLibrary(); }},
                              {naming("Rename", firstRow), [this] { renameLibraryProgram(); }},
                              CommandMenuItem::separator(),
                              {QStringLiteral("Select All"), [this] { grid_->selectAll(); }}};
    commands_.menuPresenter().run(menu, at);
}

void LibraryPane::renameLibraryProgram()
{
    const int row = grid_->firstSelectedRow();
    if (row < 0 || grid_->rowCount() == 0)
        return;
    // Column 2 holds the program's place in its category, the number programAt takes.
    const int place = grid_->cellText(row, 2).toInt();
    const ProgramPtr p = library_.programAt(library_.shownCategory(), place);
    if (!p)
        return;
    RenameDialog::runFor(session_, *p, library_.shownCategory(), place, ListKind::Library, surface_->window());
}
