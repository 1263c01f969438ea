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
            auto fn = std::move(pending_);
            pending_ = nullptr;
            if (fn) fn();
        });
    }
    qint64 nowMs() const override { return elapsed_.elapsed(); }
    void wakeAt(qint64 atMs, std::function<void()> fn) override {
        pending_ = std::move(fn);
        timer_.start(int(std::max<qint64>(0, atMs - nowMs())));
    }
    void cancelWake() override {
        timer_.stop();
        pending_ = nullptr;
    }

private:
    QElapsedTimer elapsed_;
    QTimer timer_;
    std::function<void()> pending_;
};

} // namespace

std::unique_ptr<Clock> makeSystemClock() { return std::make_unique<SystemClock>(); }

} // namespace platform
