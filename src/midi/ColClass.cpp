#include "midi/ColClass.h"

void ColClass::Add(int parameter, int value)
{
    if (Count > Bound)
        return;
    A[Count] = parameter;
    B[Count] = value;
    ++Count;
}

void ColClass::Remove()
{
    if (Count == 0)
        return;
    // Positions 1 .. Count - 1 move down one; a full queue never reads past its last position.
    for (int i = 0; i + 1 < Count; ++i) {
        A[i] = A[i + 1];
        B[i] = B[i + 1];
    }
    --Count;
}
