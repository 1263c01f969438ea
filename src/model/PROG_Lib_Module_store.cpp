/*
 * Holds the program library as one row of shared program pointers per category, together with the
 * current category and places, a changed flag and an optional hook run before the first add. Every
 * add goes through AddPresetToLibLg, which stores a copy tagged by SetCat with the row's category
 * and caps each row at PlacesPerCategory. The Libra_ functions wrap adds and deletes with a
 * refresh of the LibraryView. Multi-deletes mark programs Dirty and then Libra_Clean_Category
 * drops the marked ones. LibraryView::current falls back to a default view until one is installed.
 */
#include "model/PROG_Lib_Module_store.h"

#include "model/Declaration_Module.h"
#include "platform/UserNotice.h"

#include <algorithm>
#include <array>
#include <memory>

namespace PROG_Lib_Module {

namespace {

// One row of programs per category; a row holds exactly its category's programs.
std::array<std::vector<P2_programPtr>, CategoryRows> store;
// Set whenever an add or removal actually changes a row; only SetLibraryChanged and the test reset
// clear it.
bool changed = false;
// Runs once, before the first add after it is set, and is then dropped.
std::function<void()> beforeFirstAdd;

bool inStore(int category) { return category >= 0 && category < CategoryRows; }

std::vector<P2_programPtr>* row(int category)
{
    return inStore(category) ? &store[std::size_t(category)] : nullptr;
}

// The display step after one category changed: the whole category when it is the one on
// show, else only its count label.
void refreshCategory(int category)
{
    if (category == Cur_Cat)
        Libra_DisplayCat(category);
    else
        LibraryView::current().SetCountLabel(category);
}

} // namespace

int Cur_Cat = 0;
int Cur_InBank = 0;
int Cur_InLib = 0;
int DragPosition = 0;

P2_programPtr LIB_PRG(int category, int place)
{
    const auto* r = row(category);
    if (!r || place < 0 || std::size_t(place) >= r->size())
        return nullptr;
    return (*r)[std::size_t(place)];
}

int LIB_SIZE(int category)
{
    const auto* r = row(category);
    return r ? int(r->size()) : 0;
}

bool AddPresetToLibLg(const P2_program& program, int category)
{
    if (beforeFirstAdd) {
        // Taken first: the hook itself adds the programs of the library file.
        const auto hook = std::move(beforeFirstAdd);
        // Cleared before the call, because a moved-from function is left in an unspecified state
        // and the hook's own adds must not run it a second time.
        beforeFirstAdd = nullptr;
        hook();
    }
    auto* r = row(category);
    // The add is refused for a category outside the store, an unusable program, or a row that
    // already holds PlacesPerCategory programs.
    if (!r || !program.OK() || int(r->size()) >= PlacesPerCategory)
        return false;
    // The row keeps its own deep copy, so later edits to the caller's program never reach the
    // library.
    auto copy = std::make_shared<P2_program>();
    copy->CopyFrom(program);
    copy->SetCat(category);
    r->push_back(std::move(copy));
    changed = true;
    return true;
}

bool Libra_AddItem(const P2_program& program, int category)
{
    if (!AddPresetToLibLg(program, category))
        return false;
    // The display is refreshed only when the add succeeded.
    refreshCategory(category);
    return true;
}

bool Libra_AddCurrent() { return Libra_AddItem(Declaration_Module::EVL_EDIT(), Cur_Cat); }

void Libra_DeleteItem(int place, int category)
{
    auto* r = row(category);
    if (!r || place < 0 || std::size_t(place) >= r->size())
        return;
    // Later places move up by one, so any place a caller holds past this one now names the next
    // program.
    r->erase(r->begin() + place);
    changed = true;
    refreshCategory(category);
}

void Libra_DeleteItemS(const std::vector<int>& places, int category)
{
    auto* r = row(category);
    if (!r)
        return;
    // Out-of-range places are skipped, and a duplicated place only marks the same program twice.
    for (const int place : places) {
        if (place >= 0 && std::size_t(place) < r->size())
            (*r)[std::size_t(place)]->Dirty = true;
    }
    Libra_Clean_Category(category);
}

void Libra_Clean_Category(int category)
{
    auto* r = row(category);
    if (!r)
        return;
    // The partition keeps the order of both halves. Example: row A B C D with B and D marked
    // becomes A C B D, and removed points at B.
    const auto removed = std::stable_partition(r->begin(), r->end(),
                                               [](const P2_programPtr& p) { return !p->Dirty; });
    // The mark is cleared before erasing, so a pointer still held from LIB_PRG does not keep a
    // stale Dirty flag.
    for (auto it = removed; it != r->end(); ++it)
        (*it)->Dirty = false;
    if (removed != r->end()) {
        r->erase(removed, r->end());
        changed = true;
    }
}

void Libra_ClearCat(int category)
{
    auto* r = row(category);
    if (!r)
        return;
    LibraryView::current().ClearGrid();
    if (!r->empty())
        changed = true;
    r->clear();
    LibraryView::current().SetCountLabel(category);
    // Every category gets its count label updated, but the grid is redrawn only for the category
    // on show.
    if (category == Cur_Cat)
        Libra_DisplayCat(category);
}

bool Libra_CheckYes()
{
    // Only the first ShownCategories rows are checked.
    for (int c = 0; c < ShownCategories; ++c) {
        if (LIB_SIZE(c) > 0)
            return true;
    }
    platform::tellUser(QStringLiteral("Nothing in the Library!"));
    return false;
}

void Libra_NewLibrary(const std::function<bool()>& saveLibrary)
{
    if (Libra_CheckYes()) {
        const int answer = platform::UserNotice::current().Question(
            QStringLiteral("Would you like to save changes to the library?"), true, true, false);
        Declaration_Module::OKSelect = answer;
        if (answer != platform::UserNotice::OK)
            return;
        // The library is emptied only once it is safe in a file.
        if (!saveLibrary || !saveLibrary())
            return;
    }
    // Reached when the library was empty or has just been saved; only the shown categories' rows
    // are emptied.
    LibraryView::current().ClearGrid();
    for (int c = 0; c < ShownCategories; ++c) {
        if (!store[std::size_t(c)].empty())
            changed = true;
        store[std::size_t(c)].clear();
        LibraryView::current().SetCountLabel(c);
    }
}

bool LibraryChanged() { return changed; }

void SetLibraryChanged(bool value) { changed = value; }

void Libra_DisplayCat(int category)
{
    // Cur_Cat is set first, so the view already sees the new current category while it draws.
    Cur_Cat = category;
    LibraryView::current().DisplayCat(category);
}

void Libra_DispNumsInCat()
{
    for (int c = 0; c < ShownCategories; ++c)
        LibraryView::current().SetCountLabel(c);
}

QString CountLabel(int category)
{
    const int n = LIB_SIZE(category);
    // Example: an empty row gives "-", and a row of 3 programs gives "(3)".
    return n == 0 ? QStringLiteral("-") : QStringLiteral("(%1)").arg(n);
}

void resetStoreForTests()
{
    for (auto& r : store)
        r.clear();
    Cur_Cat = 0;
    Cur_InBank = 0;
    Cur_InLib = 0;
    DragPosition = 0;
    changed = false;
    beforeFirstAdd = nullptr;
}

void SetBeforeFirstAdd(std::function<void()> hook) { beforeFirstAdd = std::move(hook); }

} // namespace PROG_Lib_Module

namespace {
// This view is used until install is given one; install(nullptr) returns to it.
LibraryView defaultView;
LibraryView* installedView = nullptr;
} // namespace

LibraryView& LibraryView::current() { return installedView ? *installedView : defaultView; }

void LibraryView::install(LibraryView* view) { installedView = view; }
