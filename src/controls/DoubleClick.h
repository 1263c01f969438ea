#pragma once
#include <QElapsedTimer>
#include <QtGlobal>

#include <functional>

// The double-click test of the program grids: the last single press, shared by every grid it is
// handed to (the Core's is the one the editor's grids share).
class DoubleClick {
public:
    // True when this press comes fewer than 30 ticks (60 a second) after the last single press
    // and at most 1 pixel away from it in each direction; that press is then forgotten, so a
    // third quick press is a new first press.
    bool isDoubleClick(int x, int y);
    // Where the tick count comes from (tests use their own); empty restores the system clock.
    void setTickSource(std::function<qint64()> ticks) { tickSource_ = std::move(ticks); }

private:
    qint64 ticksNow();

    // The last single press.
    qint64 lastX_ = 0;
    qint64 lastY_ = 0;
    qint64 lastTicks_ = 0;
    // No press is kept yet (start-up) or the last one completed a double-click: the next press
    // is a first press wherever it lands, however soon after start-up it comes.
    bool pressKept_ = false;
    std::function<qint64()> tickSource_;
    QElapsedTimer clock_; // started at the first press the system clock times
};
