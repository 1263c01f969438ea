#include "model/P2_program.h"

#include "model/EditorView.h"
#include "model/ModuleNew.h"
#include "model/Seqen_Module.h"
#include "params/QrvVirCont.h"
#include "params/Vir2Module.h"

// Applying one parameter change to a program and to what shows it, and the readings of single
// bytes as value texts.

QString P2_program::Arp_Mode() const
{
    return QStringLiteral("Mode: ") + Vir2Module::SndValDes(2, Byte(ArpModeByte));
}

QString P2_program::Arp_ClockDiv() const
{
    return QStringLiteral(" : ") + Vir2Module::SndValDes(5, Byte(ArpClockDivByte));
}

QString P2_program::Filter_Route() const
{
    return QStringLiteral("Route: ") + Vir2Module::SndValDes(26, Byte(FilterRouteByte));
}

QString P2_program::Filter_SerParMix() const
{
    return QStringLiteral("Mix: ") + Vir2Module::SndValDes(25, Byte(SerParMixByte));
}

void P2_program::SetParamChange(int offset, int value)
{
    if (offset < 0 || offset >= RecordSize)
        return;
    // A byte holds 0-255; a larger value (a received NRPN can carry up to 16383) would wrap
    // into some other value, so it is not applied at all.
    if (value < 0 || value > 255)
        return;

    SetByte(offset, value);

    QrvVirCont* entry = Vir2Module::ParV(offset);
    const int group = entry ? entry->Group : 0;
    EditorView& view = EditorView::current();

    // Attack, decay, sustain and release of the five envelopes, each run ordered filter 1,
    // filter 2, amplifier, envelope 4, envelope 5: the byte's group is the envelope editor's
    // number. The handle follows even while its panel is hidden.
    if (offset >= 194 && offset <= 213)
        view.EnvSetValue(group, (offset - 194) / 5, value);

    if (offset == SeqLayoutByte)
        Seqen_Module::Set_Sequencer_Len(value);

    if (entry)
        entry->setValue(value, false);
    ModuleNew::CurParNo = group;

    if (group >= 1 && group <= 21) {
        view.Par_SetValue(group, offset, value);
        // The sequencer settings are shown a second time on panel 20.
        if (group == Vir2Module::GroupSeqSettings)
            view.Par_SetValue(20, offset, value);
    }
    // Panel 20 carries a second tempo control.
    if (offset == TempoByte && view.isPanelVisible(20))
        view.Par_SetValue(20, offset, value);
}
