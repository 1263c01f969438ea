#pragma once
#include "platform/Clock.h"

// A clock that moves only when the test says so; due wakes fire inside advance().
class ManualClock final : public platform::Clock {
public:
    qint64 nowMs() const override { return now_; }
    void wakeAt(qint64 atMs, std::function<void()> fn) override
    {
        wakeAtMs_ = atMs;
        wake_ = std::move(fn);
    }
    void cancelWake() override { wake_ = nullptr; }

    void advance(qint64 ms)
    {
        const qint64 target = now_ + ms;
        while (wake_ && wakeAtMs_ <= target) {
            now_ = std::max(now_, wakeAtMs_);
            auto fn = std::move(wake_);
            wake_ = nullptr;
            fn();
        }
        now_ = target;
    }
    bool hasWake() const { return bool(wake_); }
    qint64 wakeAtMs() const { return wakeAtMs_; }

private:
    qint64 now_ = 0;
    qint64 wakeAtMs_ = 0;
    std::function<void()> wake_;
};
