#include "model/Program.h"

#include "model/EditSession.h"
#include "params/ParameterEntries.h"
#include "params/ParameterEntry.h"
#include "params/ParameterMap.h"

// Applying one parameter change to a program, and the readings of single bytes as value texts.

QString Program::arpModeText() const
{
    return QStringLiteral("Mode: ") + ParameterMap::valueText(ParameterMap::StyleArpMode, byteAt(ArpModeByte));
}

QString Program::arpClockDivText() const
{
    return QStringLiteral(" : ") + ParameterMap::valueText(ParameterMap::StyleArpTimeSig, byteAt(ArpClockDivByte));
}

QString Program::filterRouteText() const
{
    return QStringLiteral("Route: ") + ParameterMap::valueText(ParameterMap::StyleFilterRoute, byteAt(FilterRouteByte));
}

QString Program::filterMixText() const
{
    return QStringLiteral("Mix: ") + ParameterMap::valueText(ParameterMap::StyleSerialParallel, byteAt(SerialParallelMixByte));
}

bool Program::applyParameterChange(SessionFlags& flags, int offset, int value, const ParameterEntries* entries)
{
    if (offset < 0 || offset >= RecordSize)
        return false;
    // A byte holds 0-255; a larger value (a received NRPN can carry up to 16383) would wrap
    // into some other value, so it is not applied at all.
    if (value < 0 || value > 255)
        return false;

    setByteAt(offset, value);
    const ParameterEntry* entry = entries ? entries->entry(offset) : nullptr;
    flags.setLastParameterGroup(entry ? entry->description().groupCode : 0);
    return true;
}
