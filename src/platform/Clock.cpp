#include "platform/Clock.h"

#include <QElapsedTimer>
#include <QTimer>

namespace platform {
namespace {

class SystemClock final : public Clock {
public:
    SystemClock() {
        elapsed_.start();
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (nowUs() < dueUs_) { // the timer counts whole milliseconds: wait out the rest
                arm();
                return;
            }
            auto fn = std::move(pending_);
            pending_ = nullptr;
            if (fn) fn();
        });
    }
    qint64 nowUs() const override { return elapsed_.nsecsElapsed() / 1000; }
    void wakeAtUs(qint64 atUs, std::function<void()> fn) override {
        pending_ = std::move(fn);
        dueUs_ = atUs;
        arm();
    }
    void cancelWake() override {
        timer_.stop();
        pending_ = nullptr;
    }

private:
    // Rounds up so the timer never fires before the wake is due.
    void arm() { timer_.start(int(std::max<qint64>(0, (dueUs_ - nowUs() + 999) / 1000))); }

    QElapsedTimer elapsed_;
    QTimer timer_;
    qint64 dueUs_ = 0;
    std::function<void()> pending_;
};

} // namespace

std::unique_ptr<Clock> makeSystemClock() { return std::make_unique<SystemClock>(); }

} // namespace platform
