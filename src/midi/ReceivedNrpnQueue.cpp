#include "midi/ReceivedNrpnQueue.h"

void ReceivedNrpnQueue::push(int parameter, int value)
{
    if (count_ > Bound)
        return;
    parameters_[count_] = parameter;
    values_[count_] = value;
    ++count_;
}

void ReceivedNrpnQueue::popOldest()
{
    if (count_ == 0)
        return;
    // Positions 1 .. count - 1 move down one; a full queue never reads past its last position.
    for (int i = 0; i + 1 < count_; ++i) {
        parameters_[i] = parameters_[i + 1];
        values_[i] = values_[i + 1];
    }
    --count_;
}
