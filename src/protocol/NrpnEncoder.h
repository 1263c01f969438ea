#pragma once
#include <QByteArray>
#include <QList>

#include <utility>

// A parameter change as the instrument takes it: four controller messages on one channel,
// controller 99 (parameter MSB), 98 (parameter LSB), 6 (value MSB), 38 (value LSB).
namespace protocol::NrpnEncoder {

constexpr int ControlChange = 0xB0; // status of a controller message on channel 0
constexpr int ParameterMsb = 99;
constexpr int ParameterLsb = 98;
constexpr int ValueMsb = 6;
constexpr int ValueLsb = 38;

// The controller 6 and 38 values for a value: value / 128 and value % 128 for 0-511, both 0 for
// any other value.
std::pair<int, int> nrpnValueBytes(int value);

// The four messages of one change, in the order they leave: 99, 98, 6, 38 on the channel (0-15).
QList<QByteArray> messages(int channel, int parameter, int value);

} // namespace protocol::NrpnEncoder
