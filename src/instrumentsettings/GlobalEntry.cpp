#include "instrumentsettings/GlobalEntry.h"

#include "instrumentsettings/GlobalSettings.h"
#include "instrumentsettings/GlobalParameters.h"
#include "midi/ControllerNames.h"
#include "midi/MidiTraffic.h"
#include "model/EditSession.h"
#include "params/ParameterEntries.h"
#include "params/ParameterMap.h"

void GlobalEntry::describeGlobal(int index, ParameterMap::ParamGroup group, const QString& caption, int left, int top,
                                 int width, int height, int min, int max, ParameterMap::ControlKind kind, int nrpn)
{
    if (width < 1 || height < 1)
        return;
    describe(index, group, caption, QRect(left, top, width, height), min, max, kind, nrpn);
}

void GlobalEntry::setValue(int value, bool send)
{
    const ParamDescription& d = description();
    const int v = limited(value);
    // The text of the value shown: a value outside the range reads as the limit, as the
    // parameter controls do, so knob and text agree.
    showValue(v, GlobalParameters::valueText(d.offset, v));
    if (send)
        carryOutChange(d.offset, d.nrpnNumber, value, true);
}

void GlobalEntry::sendChange(int value)
{
    const int v = limited(value);
    if (v != shownValue())
        carryOutChange(description().offset, description().nrpnNumber, v, true);
}

void GlobalEntry::requestValueMenu()
{
    const ParamDescription& d = description();
    const int value = shownThrough() ? GlobalParameters::popUpValueMenu(shownThrough()->valueMenus(), d.offset, 0, 0) : -1;
    if (value >= 0)
        carryOutChange(d.offset, d.nrpnNumber, value, true);
}

void GlobalEntry::carryOutChange(int index, int nrpn, int value, bool send)
{
    owner_.showValue(index, value);
    if (owner_.session().applying() || protected_ || !send)
        return;
    MidiTraffic::sendNrpn(owner_.midi(), nrpn, value);
    if (index == GlobalParameters::ChannelSlot) {
        owner_.setMidiChannel(value == 0 ? 0 : value - 1);
        owner_.keepChannelEntry(value);
        owner_.channelChanged();
    }
}
