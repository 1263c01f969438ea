/*
 * Measures time in sixtieths of a second from the injected source or from a timer started at first
 * use.
 */
#include "controls/DoubleClick.h"

namespace {
constexpr qint64 DoubleClickTicks = 30;
} // namespace

qint64 DoubleClick::ticksNow()
{
    if (tickSource_)
        return tickSource_();
    if (!clock_.isValid())
        clock_.start();
    // 500 ms gives 500 * 60 / 1000 = 30 ticks, so a second press must come within 500 ms.
    return clock_.elapsed() * 60 / 1000;
}

bool DoubleClick::isDoubleClick(int x, int y)
{
    const qint64 now = ticksNow();
    // The strict ±2 bounds allow at most 1 pixel of drift in each direction.
    if (pressKept_ && now - lastTicks_ < DoubleClickTicks && x > lastX_ - 2 && x < lastX_ + 2 && y > lastY_ - 2
        && y < lastY_ + 2) {
        lastX_ = -100;
        lastY_ = -100;
        lastTicks_ = 0;
        pressKept_ = false;
        return true;
    }
    pressKept_ = true;
    lastX_ = x;
    lastY_ = y;
    lastTicks_ = ticksNow();
    return false;
}
