/*
 * Implements one global-setting control entry: its set-up from a table row, the setting and
 * display of a value, and the passing of changes to the owner, which shows them and sends them as
 * an NRPN when that is allowed. Changes that are to be sent go through SendGlobalChange, which
 * shows the value first and sends only outside applying, for entries that may be changed.
 */
#include "globals/VirMainCont.h"

#include "globals/GlobalSettings.h"
#include "globals/Globals_Module.h"
#include "midi/Declarations.h"
#include "midi/MIDI_Module.h"
#include "model/EditSession.h"
#include "params/ParameterEntries.h"
#include "params/Vir2Module.h"

void VirMainCont::InitializeMe(int index, int group, const QString& caption, int left, int top,
                               int width, int height, int min, int max, int kind, int nrpn)
{
    // A row with no size is left undescribed.
    if (width < 1 || height < 1)
        return;
    describe(index, group, caption, QRect(left, top, width, height), min, max, kind, nrpn);
}

void VirMainCont::setValue(int value, bool send)
{
    const ParamDescription& d = description();
    xValue = limited(value);
    // The text of the value shown: a value outside the range reads as the limit, as the
    // parameter controls do, so knob and text agree.
    xCaption = Globals_Module::MainValDes(d.xIndex, xValue);
    if (d.CntType == Vir2Module::KindKnob)
        KnobIndex = GetValueK(xValue);
    Paint();
    if (send)
        SendGlobalChange(d.xIndex, d.NRPN, value, true);
}

void VirMainCont::Send_Change(int value)
{
    const int v = limited(value);
    // A value is passed on only when it still differs after limiting, so dragging past either end
    // sends nothing more.
    if (v != xValue)
        SendGlobalChange(description().xIndex, description().NRPN, v, true);
}

void VirMainCont::RequestValueMenu()
{
    const ParamDescription& d = description();
    const int value = shownThrough() ? Globals_Module::Main_Menu_Parameter(shownThrough()->valueMenus(), d.xIndex, 0, 0) : -1;
    if (value >= 0)
        SendGlobalChange(d.xIndex, d.NRPN, value, true);
}

void VirMainCont::SendGlobalChange(int index, int nrpn, int value, bool send)
{
    // The value is shown first, so the panel follows the change even when the send below is
    // skipped.
    owner_.Par_SetValue(index, value);
    if (owner_.session().applying() || DontChange || !send)
        return;
    MIDI_Module::Send_NRPN(owner_.midi(), nrpn, value);
    // A change to the channel slot also moves the editor's channel: entries 0 and 1 both give
    // channel 0, and 16 gives 15. The chosen entry is kept so that the menus show it.
    if (index == Globals_Module::ChannelSlot) {
        owner_.set_MIDI_cH(value == 0 ? 0 : value - 1);
        owner_.KeepChannelEntry(value);
        owner_.ChannelChanged();
    }
}
