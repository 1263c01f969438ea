/*
 * Reads and clears the slot-copy flag in one step, and resets all input state.
 */
#include "midi/InstrumentInput.h"

#include <utility>

bool InstrumentInput::takeSlotCopy() { return std::exchange(slotCopyLeft_, false); }

void InstrumentInput::restart()
{
    nrpn_ = NrpnAssembler();
    receivedPairs_.clear();
    slotCopyLeft_ = false;
}
