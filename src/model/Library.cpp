#include "model/Library.h"

#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "platform/UserNotice.h"

#include <algorithm>
#include <memory>

Library::Library(EditSession& edits, platform::UserNotice& notices) : edits_(edits), notices_(notices) {}

const PROG_Lib_Module::CategoryNames& Library::categoryNames() const { return edits_.categoryNames(); }

std::vector<P2_programPtr>* Library::row(int category)
{
    return category >= 0 && category < CategoryRows ? &store[std::size_t(category)] : nullptr;
}

const std::vector<P2_programPtr>* Library::row(int category) const
{
    return category >= 0 && category < CategoryRows ? &store[std::size_t(category)] : nullptr;
}

// The display step after one category changed: the whole category when it is the one on
// show, else only its count label.
void Library::refreshCategory(int category)
{
    if (category == Cur_Cat)
        Libra_DisplayCat(category);
    else
        view_->SetCountLabel(category);
}

P2_programPtr Library::LIB_PRG(int category, int place) const
{
    const auto* r = row(category);
    if (!r || place < 0 || std::size_t(place) >= r->size())
        return nullptr;
    return (*r)[std::size_t(place)];
}

int Library::LIB_SIZE(int category) const
{
    const auto* r = row(category);
    return r ? int(r->size()) : 0;
}

bool Library::AddPresetToLibLg(const P2_program& program, int category)
{
    if (beforeFirstAdd) {
        // Taken first: the hook itself adds the programs of the library file.
        const auto hook = std::move(beforeFirstAdd);
        beforeFirstAdd = nullptr;
        hook();
    }
    auto* r = row(category);
    if (!r || !program.OK() || int(r->size()) >= PlacesPerCategory)
        return false;
    auto copy = std::make_shared<P2_program>();
    copy->CopyFrom(program);
    copy->SetCat(category);
    r->push_back(std::move(copy));
    changed = true;
    return true;
}

bool Library::Libra_AddItem(const P2_program& program, int category)
{
    if (!AddPresetToLibLg(program, category))
        return false;
    refreshCategory(category);
    return true;
}

bool Library::Libra_AddCurrent() { return Libra_AddItem(edits_.buffer(), Cur_Cat); }

void Library::Libra_DeleteItem(int place, int category)
{
    auto* r = row(category);
    if (!r || place < 0 || std::size_t(place) >= r->size())
        return;
    r->erase(r->begin() + place);
    changed = true;
    refreshCategory(category);
}

void Library::Libra_DeleteItemS(const std::vector<int>& places, int category)
{
    auto* r = row(category);
    if (!r)
        return;
    for (const int place : places) {
        if (place >= 0 && std::size_t(place) < r->size())
            (*r)[std::size_t(place)]->Dirty = true;
    }
    Libra_Clean_Category(category);
}

void Library::Libra_Clean_Category(int category)
{
    auto* r = row(category);
    if (!r)
        return;
    const auto removed = std::stable_partition(r->begin(), r->end(),
                                               [](const P2_programPtr& p) { return !p->Dirty; });
    for (auto it = removed; it != r->end(); ++it)
        (*it)->Dirty = false;
    if (removed != r->end()) {
        r->erase(removed, r->end());
        changed = true;
    }
}

void Library::Libra_ClearCat(int category)
{
    auto* r = row(category);
    if (!r)
        return;
    view_->ClearGrid();
    if (!r->empty())
        changed = true;
    r->clear();
    view_->SetCountLabel(category);
    if (category == Cur_Cat)
        Libra_DisplayCat(category);
}

bool Library::Libra_CheckYes() const
{
    for (int c = 0; c < ShownCategories; ++c) {
        if (LIB_SIZE(c) > 0)
            return true;
    }
    notices_.Notice(QStringLiteral("Nothing in the Library!"));
    return false;
}

void Library::Libra_NewLibrary(const std::function<bool()>& saveLibrary)
{
    if (Libra_CheckYes()) {
        const int answer = notices_.Question(
            QStringLiteral("Would you like to save changes to the library?"), true, true, false);
        edits_.flags().messageAnswer = answer;
        if (answer != platform::UserNotice::OK)
            return;
        // The library is emptied only once it is safe in a file.
        if (!saveLibrary || !saveLibrary())
            return;
    }
    view_->ClearGrid();
    for (int c = 0; c < ShownCategories; ++c) {
        if (!store[std::size_t(c)].empty())
            changed = true;
        store[std::size_t(c)].clear();
        view_->SetCountLabel(c);
    }
}

void Library::Libra_DisplayCat(int category)
{
    Cur_Cat = category;
    view_->DisplayCat(category);
}

void Library::Libra_DispNumsInCat()
{
    for (int c = 0; c < ShownCategories; ++c)
        view_->SetCountLabel(c);
}

QString Library::CountLabel(int category) const
{
    const int n = LIB_SIZE(category);
    return n == 0 ? QStringLiteral("-") : QStringLiteral("(%1)").arg(n);
}
