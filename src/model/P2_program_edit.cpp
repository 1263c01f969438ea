#include "model/P2_program.h"

#include "model/Declaration_Module.h"
#include "model/Seqen_Module.h"
#include "params/ParameterEntries.h"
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

bool P2_program::SetParamChange(SessionFlags& flags, int offset, int value, ParameterEntries* entries)
{
    if (offset < 0 || offset >= RecordSize)
        return false;
    // A byte holds 0-255; a larger value (a received NRPN can carry up to 16383) would wrap
    // into some other value, so it is not applied at all.
    if (value < 0 || value > 255)
        return false;

    SetByte(offset, value);

    if (offset == SeqLayoutByte && entries)
        Seqen_Module::Set_Sequencer_Len(*entries, value);

    QrvVirCont* entry = entries ? entries->ParV(offset) : nullptr;
    if (entry)
        entry->setValue(value, false);
    flags.lastParameterGroup = entry ? entry->description().Group : 0;
    return true;
}
