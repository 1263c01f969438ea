#pragma once
#include <optional>

// Received parameter changes: the controllers of NrpnEncoder, taken one at a time as they
// arrive, make a change each time the value's LSB (controller 38) arrives, from the last byte
// of each of the other three. A plain value: whoever reads the input holds it.
namespace protocol {

class NrpnAssembler {
public:
    struct Change {
        int parameter;
        int value;
        bool operator==(const Change&) const = default;
    };

    // Whether the controller is one of the four.
    static bool takes(int controller);
    // Notes the controller's value; returns the change that controller 38 completes. Another
    // controller changes nothing.
    std::optional<Change> take(int controller, int value);
    // Forgets the parameter number: until 99 and 98 arrive again, a change names no parameter
    // of the instrument (both bytes read 255).
    void forgetParameter();

    int parameterMsb() const { return parameterMsb_; }
    int parameterLsb() const { return parameterLsb_; }

private:
    int parameterMsb_ = 0;
    int parameterLsb_ = 0;
    int valueMsb_ = 0;
    int valueLsb_ = 0;
};

} // namespace protocol
