#pragma once
#include <array>

// First-in first-out queue of (parameter, value) pairs: the NRPNs received from the instrument,
// each applied to the edit buffer as soon as it is complete. Holds at most 2001 pairs; a pair
// beyond that is not added.
class ReceivedNrpnQueue {
public:
    static constexpr int Bound = 2000; // A and B hold positions 0-2000

    // Stores the pair at position Count (nothing when the queue is full).
    void push(int parameter, int value);
    // Drops the oldest pair; an empty queue stays empty.
    void popOldest();

    std::array<int, Bound + 1> parameters{}; // parameter numbers, oldest at 0
    std::array<int, Bound + 1> values{}; // values
    int count = 0;
};
