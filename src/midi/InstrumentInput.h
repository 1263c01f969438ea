#pragma once
#include "midi/ReceivedNrpnQueue.h"
#include "protocol/NrpnAssembler.h"

#include <optional>

// What the instrument port's input keeps from one message to the next: the NRPN controllers
// (CC 99, 98, 6, 38) assembled so far, the queue of received pairs, and the copy of a slot that
// a received bank select or program change left for the end of its batch of input
// (MidiTraffic::takeInstrumentMessage, finishInput).
class InstrumentInput {
public:
    // The NRPN controllers as assembled so far.
    const NrpnAssembler& nrpn() const { return nrpn_; }
    // Takes one of the four NRPN controllers; the change that a controller 38 completes.
    std::optional<NrpnAssembler::Change> takeNrpn(int controller, int value) { return nrpn_.take(controller, value); }
    // Forgets the parameter number assembled: until 99 and 98 arrive again, a change names no
    // parameter of the instrument.
    void forgetNrpnParameter() { nrpn_.forgetParameter(); }

    // The received pairs waiting to be applied, oldest first.
    ReceivedNrpnQueue& receivedPairs() { return receivedPairs_; }
    const ReceivedNrpnQueue& receivedPairs() const { return receivedPairs_; }

    // A bank select or program change chose a slot whose program becomes the edit buffer once
    // the batch ends (or something reads the edit buffer or the slot first).
    void leaveSlotCopy() { slotCopyLeft_ = true; }
    // Whether a copy was left; none is left afterwards.
    bool takeSlotCopy();

    // Starts afresh: nothing assembled, queued or left.
    void restart();

private:
    NrpnAssembler nrpn_;
    ReceivedNrpnQueue receivedPairs_;
    bool slotCopyLeft_ = false;
};
