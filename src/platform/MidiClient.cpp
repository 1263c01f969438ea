/*
 * Keeps one backend, the clock that paces it and the output queue that feeds it. It builds an
 * in-memory backend on the system clock the first time any of them is asked for. Opening a service
 * installs what the service gives, either at once or when it answers late.
 */
#include "platform/MidiClient.h"

#include "platform/Clock.h"
#include "platform/InMemoryMidiBackend.h"
#include "platform/OutputQueue.h"

namespace platform {

MidiClient::MidiClient() = default;
MidiClient::~MidiClient() = default;

void MidiClient::install(std::unique_ptr<MidiBackend> backend, std::unique_ptr<Clock> clock)
{
    queue_.reset(); // cancels its wake on the old clock first
    // The queue holds a reference to the clock and sends through the backend, so it is destroyed
    // before either is replaced and rebuilt last on the new pair.
    clock_ = std::move(clock);
    backend_ = std::move(backend);
    backend_->setNotice(notice_);
    backend_->input().setClock(clock_.get());
    MidiBackend* target = backend_.get();
    queue_ = std::make_unique<OutputQueue>(
        *clock_, [target](const QByteArray& m, qint64 pauseAfterMs) { target->send(m, pauseAfterMs); },
        [target] { return target->holding(); });
}

void MidiClient::setNotice(UserNotice* notice)
{
    notice_ = notice;
    if (backend_)
        backend_->setNotice(notice);
}

MidiBackend& MidiClient::backend()
{
    if (!backend_)
        install(std::make_unique<InMemoryMidiBackend>(), makeSystemClock());
    return *backend_;
}

Clock& MidiClient::clock()
{
    // Called only for its side effect: it installs the default backend and clock when none exists
    // yet.
    backend();
    return *clock_;
}

OutputQueue& MidiClient::output()
{
    backend();
    return *queue_;
}

void MidiClient::send(const QByteArray& message) { output().enqueue(message); }

void MidiClient::useInMemoryBackend()
{
    install(std::make_unique<InMemoryMidiBackend>(), makeSystemClock());
}

MidiClient::Opening MidiClient::open(MidiService service, int waitMs, QString* why, LateAnswer late)
{
    // Copied before service is moved into the opening, so the Waiting reason can still be asked
    // for.
    const auto notAnswered = service.notAnswered;
    std::optional<OpenedService> answer =
        opening_.open(std::move(service), waitMs, [this, late = std::move(late)](OpenedService opened) {
            const bool installed = takeOpened(opened);
            if (late)
                late(installed, opened.why);
        });
    if (!answer) {
        if (why)
            *why = notAnswered ? notAnswered(waitMs) : QString();
        return Opening::Waiting;
    }
    if (why)
        *why = answer->why;
    return takeOpened(*answer) ? Opening::Open : Opening::Absent;
}

bool MidiClient::takeOpened(OpenedService& opened)
{
    if (!opened.backend)
        return false;
    install(std::move(opened.backend), opened.clock ? std::move(opened.clock) : makeSystemClock());
    return true;
}

} // namespace platform
