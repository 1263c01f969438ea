/*
 * Lets a global panel control take a description only when it has a usable size, and takes its
 * value texts and value menu from GlobalParameters, using the description's offset as the slot.
 */
#include "instrumentsettings/GlobalEntry.h"

#include "instrumentsettings/GlobalParameters.h"
#include "params/ParameterEntries.h"

void GlobalEntry::describeGlobal(int index, ParameterMap::ParamGroup group, const QString& caption, int left, int top,
                                 int width, int height, int min, int max, ParameterMap::ControlKind kind, int nrpn)
{
    // A zero or negative width or height leaves the earlier description in place.
    if (width < 1 || height < 1)
        return;
    describe(index, group, caption, QRect(left, top, width, height), min, max, kind, nrpn);
}

QString GlobalEntry::valueTextOf(int value) const { return GlobalParameters::valueText(description().offset, value); }

void GlobalEntry::requestValueMenu()
{
    const ParamDescription& d = description();
    // With no parameter entries to show it through there is no presenter, so value stays -1 and
    // nothing is edited. The menu opens at the pointer with no shift to the left.
    const int value = shownThrough() ? GlobalParameters::popUpValueMenu(shownThrough()->valueMenus(), d.offset, 0, 0) : -1;
    if (value >= 0)
        edit(value);
}
