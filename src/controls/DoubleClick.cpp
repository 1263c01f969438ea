#include "controls/DoubleClick.h"

#include <QElapsedTimer>

namespace App {

namespace {

// Last single press of the double-click test.
qint64 lastX = 0;
qint64 lastY = 0;
qint64 lastTicks = 0;
// No press is kept yet (start-up) or the last one completed a double-click: the next press is a
// first press wherever it lands, however soon after start-up it comes.
bool pressKept = false;
std::function<qint64()> tickSource;

constexpr qint64 DoubleClickTicks = 30;

qint64 ticksNow()
{
    if (tickSource)
        return tickSource();
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed() * 60 / 1000;
}

} // namespace

bool is_DoubleClick(int x, int y)
{
    const qint64 now = ticksNow();
    if (pressKept && now - lastTicks < DoubleClickTicks && x > lastX - 2 && x < lastX + 2 && y > lastY - 2
        && y < lastY + 2) {
        lastX = -100;
        lastY = -100;
        lastTicks = 0;
        pressKept = false;
        return true;
    }
    pressKept = true;
    lastX = x;
    lastY = y;
    lastTicks = ticksNow();
    return false;
}

void setTickSource(std::function<qint64()> ticks) { tickSource = std::move(ticks); }

void resetDoubleClickForTests()
{
    lastX = lastY = lastTicks = 0;
    pressKept = false;
    tickSource = nullptr;
}

} // namespace App
