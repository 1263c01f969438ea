/*
 * Collects the four controllers of a parameter change as they arrive, and reports a change only
 * when the value LSB comes, combining it with the latest bytes of the other three.
 */
#include "protocol/NrpnAssembler.h"

#include "protocol/NrpnEncoder.h"

namespace protocol {

namespace {
constexpr int Forgotten = 255;
}

bool NrpnAssembler::takes(int controller)
{
    return controller == NrpnEncoder::ParameterMsb || controller == NrpnEncoder::ParameterLsb
        || controller == NrpnEncoder::ValueMsb || controller == NrpnEncoder::ValueLsb;
}

std::optional<NrpnAssembler::Change> NrpnAssembler::take(int controller, int value)
{
    switch (controller) {
    case NrpnEncoder::ParameterMsb:
        parameterMsb_ = value;
        break;
    case NrpnEncoder::ParameterLsb:
        parameterLsb_ = value;
        break;
    case NrpnEncoder::ValueMsb:
        valueMsb_ = value;
        break;
    case NrpnEncoder::ValueLsb:
        valueLsb_ = value;
        // Each pair combines as MSB * 128 + LSB: 99=1, 98=10, 6=2, 38=5 gives parameter 138 and
        // value 261.
        return Change{parameterMsb_ * 128 + parameterLsb_, valueMsb_ * 128 + valueLsb_};
    default:
        break;
    }
    return std::nullopt;
}

void NrpnAssembler::forgetParameter()
{
    parameterMsb_ = Forgotten;
    parameterLsb_ = Forgotten;
}

} // namespace protocol
