#include "midi/ReceivedNrpnQueue.h"

void ReceivedNrpnQueue::push(int parameter, int value)
{
    if (count > Bound)
        return;
    parameters[count] = parameter;
    values[count] = value;
    ++count;
}

void ReceivedNrpnQueue::popOldest()
{
    if (count == 0)
        return;
    // Positions 1 .. Count - 1 move down one; a full queue never reads past its last position.
    for (int i = 0; i + 1 < count; ++i) {
        parameters[i] = parameters[i + 1];
        values[i] = values[i + 1];
    }
    --count;
}
