#include "platform/ServiceOpening.h"

#include <QThread>

#include <condition_variable>
#include <mutex>

namespace platform {

// What the opening thread and the caller share. The caller may drop the opening before the
// thread is done, so neither owns it alone.
struct ServiceOpening::Shared {
    std::mutex lock;
    std::condition_variable done;
    bool finished = false;
    bool waitedOut = false; // the caller's wait ran out: the result goes through the event loop
    bool dropped = false;   // nobody takes the result: the thread closes it
    OpenedService result;
    LateAnswer late;
};

ServiceOpening::ServiceOpening() = default;

ServiceOpening::~ServiceOpening() { dropRunning(); }

void ServiceOpening::dropRunning()
{
    if (!running_)
        return;
    std::lock_guard<std::mutex> hold(running_->lock);
    running_->dropped = true;
    running_.reset();
    waiting_ = false;
}

std::optional<OpenedService> ServiceOpening::open(MidiService service, int waitMs, LateAnswer late)
{
    dropRunning();
    auto shared = std::make_shared<Shared>();
    shared->late = std::move(late);
    running_ = shared;
    QObject* handOver = &handOver_;
    QThread* caller = handOver_.thread();
    QThread* worker = QThread::create([this, shared, handOver, caller, open = std::move(service.open)] {
        OpenedService result = open();
        std::unique_lock<std::mutex> hold(shared->lock);
        if (shared->dropped) {
            hold.unlock();
            result = {}; // too late for anyone: closed here, on the thread that opened it
            return;
        }
        if (result.backend)
            result.backend->moveToThread(caller);
        shared->result = std::move(result);
        shared->finished = true;
        if (!shared->waitedOut) {
            shared->done.notify_all();
            return;
        }
        // Posted while the lock is held: the receiver cannot go before the answer is posted, and
        // an answer still waiting in the event loop goes with it.
        QMetaObject::invokeMethod(
            handOver,
            [this, shared] {
                std::unique_lock<std::mutex> take(shared->lock);
                if (shared->dropped)
                    return;
                OpenedService answer = std::move(shared->result);
                LateAnswer late = std::move(shared->late);
                take.unlock();
                running_.reset();
                waiting_ = false;
                if (late)
                    late(std::move(answer));
            },
            Qt::QueuedConnection);
    });
    // A thread held for good by a service that never answers is left to the end of the process.
    QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();

    std::unique_lock<std::mutex> hold(shared->lock);
    if (shared->done.wait_for(hold, std::chrono::milliseconds(waitMs), [&shared] { return shared->finished; })) {
        OpenedService answer = std::move(shared->result);
        hold.unlock();
        running_.reset();
        return answer;
    }
    shared->waitedOut = true;
    waiting_ = true;
    return std::nullopt;
}

} // namespace platform
