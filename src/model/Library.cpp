/*
 * Keeps the library's program rows in memory and routes every add and removal through a
 * bounds-checked row lookup, then refreshes the registered view. Adding runs the one-shot
 * before-first-add hook first, then files a copy whose category byte is set to its row. Each
 * operation that alters a row sets the change mark.
 */
#include "model/Library.h"

#include "model/EditSession.h"
#include "platform/UserNotice.h"

#include <algorithm>
#include <memory>

Library::Library(EditSession& edits, platform::UserNotice& notices) : edits_(edits), notices_(notices) {}

const ProgramCategories::CategoryNames& Library::categoryNames() const { return edits_.categoryNames(); }

std::vector<ProgramPtr>* Library::row(int category)
{
    // Returns null outside 0-31; every caller treats that as nothing to do, or as zero.
    return category >= 0 && category < CategoryRows ? &store_[std::size_t(category)] : nullptr;
}

const std::vector<ProgramPtr>* Library::row(int category) const
{
    return category >= 0 && category < CategoryRows ? &store_[std::size_t(category)] : nullptr;
}

// The display step after one category changed: the whole category when it is the one on
// show, else only its count label.
void Library::refreshCategory(int category)
{
    // Used after a single add or removal; removeMany has no display step.
    if (category == shownCategory_)
        showCategory(category);
    else
        view_->setCountLabel(category);
}

ProgramPtr Library::programAt(int category, int place) const
{
    const auto* r = row(category);
    if (!r || place < 0 || std::size_t(place) >= r->size())
        return nullptr;
    return (*r)[std::size_t(place)];
}

int Library::count(int category) const
{
    const auto* r = row(category);
    return r ? int(r->size()) : 0;
}

bool Library::addQuietly(const Program& program, int category)
{
    if (beforeFirstAdd_) {
        // Taken first: the hook itself adds the programs of the library file.
        const auto hook = std::move(beforeFirstAdd_);
        beforeFirstAdd_ = nullptr;
        hook();
    }
    auto* r = row(category);
    // These checks run after the hook, so a full row includes the programs the hook filed; e.g. a
    // row already holding 10001 programs refuses.
    if (!r || !program.isUsable() || int(r->size()) >= PlacesPerCategory)
        return false;
    auto copy = std::make_shared<Program>();
    copy->copyFrom(program);
    // The category byte follows the row the copy is filed in.
    copy->setCategory(category);
    r->push_back(std::move(copy));
    changed_ = true;
    return true;
}

bool Library::add(const Program& program, int category)
{
    if (!addQuietly(program, category))
        return false;
    refreshCategory(category);
    return true;
}

bool Library::addEditBuffer() { return add(edits_.buffer(), shownCategory_); }

void Library::remove(int place, int category)
{
    auto* r = row(category);
    if (!r || place < 0 || std::size_t(place) >= r->size())
        return;
    r->erase(r->begin() + place);
    changed_ = true;
    refreshCategory(category);
}

void Library::removeMany(const std::vector<int>& places, int category)
{
    auto* r = row(category);
    if (!r)
        return;
    // Marks places first, so repeated and out-of-range places are harmless, then compacts in one
    // pass that keeps order; e.g. size 5 with places {1,3,3,9} keeps 0, 2 and 4.
    std::vector<bool> goes(r->size(), false);
    for (const int place : places) {
        if (place >= 0 && std::size_t(place) < r->size())
            goes[std::size_t(place)] = true;
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < r->size(); ++i) {
        if (goes[i])
            continue;
        if (kept != i)
            (*r)[kept] = std::move((*r)[i]);
        ++kept;
    }
    // The row is resized and marked changed only when some program was dropped.
    if (kept != r->size()) {
        r->resize(kept);
        changed_ = true;
    }
}

void Library::clearCategory(int category)
{
    auto* r = row(category);
    if (!r)
        return;
    // Clears the grid even for an empty or unshown category, sets the count label, and shows the
    // category again only when it is the current one.
    view_->clearGrid();
    if (!r->empty())
        changed_ = true;
    r->clear();
    view_->setCountLabel(category);
    if (category == shownCategory_)
        showCategory(category);
}

bool Library::hasPrograms() const
{
    for (int c = 0; c < ShownCategories; ++c) {
        if (count(c) > 0)
            return true;
    }
    // Reached only when every shown category 0-25 is empty; rows 26-31 are not looked at.
    notices_.tell(QStringLiteral("Nothing in the Library!"));
    return false;
}

void Library::startNew(const std::function<bool()>& saveLibrary)
{
    if (hasPrograms()) {
        // Declining stops before anything is saved or emptied.
        if (!notices_.agrees(QStringLiteral("Would you like to save changes to the library?")))
            return;
        // The library is emptied only once it is safe in a file.
        if (!saveLibrary || !saveLibrary())
            return;
    }
    view_->clearGrid();
    // Only rows 0-25 are emptied; rows 26-31 keep their programs, and the shown category is not
    // shown again.
    for (int c = 0; c < ShownCategories; ++c) {
        if (!store_[std::size_t(c)].empty())
            changed_ = true;
        store_[std::size_t(c)].clear();
        view_->setCountLabel(c);
    }
}

void Library::showCategory(int category)
{
    shownCategory_ = category;
    view_->showCategory(category);
}

void Library::showAllCounts()
{
    for (int c = 0; c < ShownCategories; ++c)
        view_->setCountLabel(c);
}

QString Library::countLabel(int category) const
{
    const int n = count(category);
    // E.g. 12 programs give "(12)"; none gives "-".
    return n == 0 ? QStringLiteral("-") : QStringLiteral("(%1)").arg(n);
}
