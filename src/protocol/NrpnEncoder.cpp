/*
 * Builds the four three-byte controller messages of one parameter change, splitting the parameter
 * and the value into seven-bit halves.
 */
#include "protocol/NrpnEncoder.h"

namespace protocol::NrpnEncoder {

namespace {

QByteArray controller(int status, int number, int value)
{
    const char bytes[3] = {char(quint8(status)), char(quint8(number)), char(quint8(value))};
    return QByteArray(bytes, 3);
}

} // namespace

std::pair<int, int> nrpnValueBytes(int value)
{
    // A value outside 0-511 goes out as 0 in both bytes rather than being clipped.
    if (value < 0 || value >= 512)
        return {0, 0};
    return {value / 128, value % 128};
}

QList<QByteArray> messages(int channel, int parameter, int value)
{
    const int status = ControlChange + channel;
    const int msb = parameter / 128;
    // For example, parameter 300 gives MSB 2 and LSB 44.
    const int lsb = parameter - 128 * msb;
    const auto [range, within] = nrpnValueBytes(value);
    return {controller(status, ParameterMsb, msb), controller(status, ParameterLsb, lsb),
            controller(status, ValueMsb, range), controller(status, ValueLsb, within)};
}

} // namespace protocol::NrpnEncoder
