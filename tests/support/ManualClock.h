/*
 * A platform::Clock whose time moves only in advance or advanceUs. It holds one pending wake,
 * which a new wakeAtUs replaces. Due wakes fire in turn, each after time moves to its moment.
 */
#pragma once
#include "platform/Clock.h"

// A clock that moves only when the test says so; due wakes fire inside advance().
class ManualClock final : public platform::Clock {
public:
    qint64 nowUs() const override { return now_; }
    void wakeAtUs(qint64 atUs, std::function<void()> fn) override
    {
        wakeAtUs_ = atUs;
        wake_ = std::move(fn);
    }
    void cancelWake() override { wake_ = nullptr; }

    void advance(qint64 ms) { advanceUs(ms * 1000); }
    void advanceUs(qint64 us)
    {
        const qint64 target = now_ + us;
        while (wake_ && wakeAtUs_ <= target) {
            now_ = std::max(now_, wakeAtUs_);
            // The wake is taken out before the call, so the callback can set a new one that fires
            // in this advance if due.
            auto fn = std::move(wake_);
            wake_ = nullptr;
            fn();
        }
        now_ = target;
    }
    bool hasWake() const { return bool(wake_); }
    qint64 wakeAtUs() const { return wakeAtUs_; }

private:
    qint64 now_ = 0;
    qint64 wakeAtUs_ = 0;
    std::function<void()> wake_;
};
