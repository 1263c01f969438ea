#pragma once
#include "protocol/NrpnAssembler.h"

#include <array>

// First-in first-out queue of (parameter, value) pairs: the NRPNs received from the instrument,
// each applied to the edit buffer as soon as it is complete. Holds at most 2001 pairs; a pair
// beyond that is not added.
class ReceivedNrpnQueue {
public:
    using Pair = NrpnAssembler::Change;
    static constexpr int Bound = 2000; // positions 0-2000

    // Stores the pair after the last one (nothing when the queue is full).
    void push(int parameter, int value);
    // Drops the oldest pair; an empty queue stays empty.
    void popOldest();
    // Empties the queue.
    void clear() { count_ = 0; }

    int count() const { return count_; }
    // The pair at a position 0 .. count() - 1, the oldest at 0.
    Pair at(int position) const { return {parameters_[position], values_[position]}; }

private:
    std::array<int, Bound + 1> parameters_{};
    std::array<int, Bound + 1> values_{};
    int count_ = 0;
};
