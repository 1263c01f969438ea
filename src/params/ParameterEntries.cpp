/*
 * Makes and holds one ParameterEntry per program byte and lends the entries its painter and
 * value-menu presenter. load first clears the NRPN parameter through the links. It then builds
 * each entry from its map description, tied to the edits and to this object, leaves the last place
 * empty, and finally has the links build the global entries.
 */
#include "params/ParameterEntries.h"

#include "params/ParamLinks.h"
#include "params/ParameterEntry.h"

ParameterEntries::ParameterEntries() = default;
ParameterEntries::~ParameterEntries() = default;

void ParameterEntries::load(ProgramEdits& edits, ParamLinks& links)
{
    // An NRPN value that arrives before any parameter number then names 255 x 128 + 255, which
    // lies outside the map and changes nothing.
    links.forgetNrpnParameter();
    for (int n = 0; n < ParameterMap::EntryUpper; ++n) {
        entries_[std::size_t(n)] = std::make_unique<ParameterEntry>();
        entries_[std::size_t(n)]->describe(*ParameterMap::description(n));
        entries_[std::size_t(n)]->sendEditsTo(edits);
        entries_[std::size_t(n)]->showThrough(*this);
    }
    entries_[ParameterMap::EntryUpper].reset();
    links.buildGlobalEntries(*this);
}

ParameterEntry* ParameterEntries::entry(int n) const
{
    // n equal to EntryUpper passes this check and returns the empty last place, which is null.
    if (n < 0 || n > ParameterMap::EntryUpper)
        return nullptr;
    return entries_[std::size_t(n)].get();
}

void ParameterEntries::paint(ParameterEntry& entry) const
{
    if (painter_)
        painter_->paint(entry);
}

ParameterMap::ValueMenuPresenter& ParameterEntries::valueMenus() const
{
    if (valueMenus_)
        return *valueMenus_;
    return dismissing_;
}
