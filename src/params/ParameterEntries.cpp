#include "params/ParameterEntries.h"

#include "params/ParamLinks.h"
#include "params/QrvVirCont.h"

ParameterEntries::ParameterEntries() = default;
ParameterEntries::~ParameterEntries() = default;

void ParameterEntries::load(ProgramEdits& edits, ParamLinks& links)
{
    // An NRPN value that arrives before any parameter number then names 255 x 128 + 255, which
    // lies outside the map and changes nothing.
    links.ForgetNrpnParameter();
    for (int n = 0; n < Vir2Module::ParVUpper; ++n) {
        entries_[std::size_t(n)] = std::make_unique<QrvVirCont>();
        entries_[std::size_t(n)]->describe(*Vir2Module::Description(n));
        entries_[std::size_t(n)]->sendEditsTo(edits);
        entries_[std::size_t(n)]->showThrough(*this);
    }
    entries_[Vir2Module::ParVUpper].reset();
    links.ConstructMain(*this);
}

QrvVirCont* ParameterEntries::ParV(int n) const
{
    if (n < 0 || n > Vir2Module::ParVUpper)
        return nullptr;
    return entries_[std::size_t(n)].get();
}

void ParameterEntries::paint(QrvVirCont& entry) const
{
    if (painter_)
        painter_->Paint(entry);
}

Vir2Module::ValueMenuPresenter& ParameterEntries::valueMenus() const
{
    if (valueMenus_)
        return *valueMenus_;
    return dismissing_;
}
