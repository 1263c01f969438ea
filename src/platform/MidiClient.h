#pragma once
#include "platform/MidiBackend.h"
#include "platform/ServiceOpening.h"

#include <QString>
#include <functional>

#include <memory>

namespace platform {

class Clock;
class OutputQueue;
class UserNotice;

// A MIDI client: the backend in use, the clock that paces output and the one ordered output
// queue through which everything reaches the instrument. The MIDI session owns the system's one
// client; until a backend is installed, an in-memory backend on the system clock serves.
class MidiClient {
public:
    MidiClient();
    ~MidiClient();
    MidiClient(const MidiClient&) = delete;
    MidiClient& operator=(const MidiClient&) = delete;

    // Installs a backend (and the clock that paces the queue and times the input's turns); drops
    // anything still queued. The backend tells the user through the client's notice.
    void install(std::unique_ptr<MidiBackend> backend, std::unique_ptr<Clock> clock);
    // Where the backends tell the user what they could not do (nullptr: nobody is told); handed
    // to the backend in use and to each one installed later. The caller keeps ownership.
    void setNotice(UserNotice* notice);
    bool hasBackend() const { return backend_ != nullptr; }

    MidiBackend& backend();
    Clock& clock();
    OutputQueue& output();

    // Queues one whole message for the connected destination.
    void send(const QByteArray& message);

    // Back to an in-memory backend on the system clock with an empty queue.
    void useInMemoryBackend();

    // How an opening of a MIDI service stands when its wait is over.
    enum class Opening { Open, Absent, Waiting };
    // What a service that answered late gave: whether a client opened (and is installed), and
    // why not when none did.
    using LateAnswer = std::function<void(bool opened, const QString& why)>;
    // Opens `service` on a thread of its own and waits at most waitMs for it. Open: it answered
    // in time and its backend is installed (on its own clock, or the system clock); Absent: it
    // answered without a client; Waiting: it has not answered yet. *why then tells the user why
    // there is no client (yet). While it waits, the backend in use stays; once the service
    // answers, what it gives is installed and `late` told, on this thread, however late.
    Opening open(MidiService service, int waitMs, QString* why, LateAnswer late);
    // True while an opening waits for a service that has not answered yet.
    bool waitingForService() const { return opening_.waiting(); }

private:
    // Installs what an opening gave; false when it gave no backend.
    bool takeOpened(OpenedService& opened);

    std::unique_ptr<Clock> clock_;
    std::unique_ptr<MidiBackend> backend_;
    std::unique_ptr<OutputQueue> queue_;
    UserNotice* notice_ = nullptr;
    // Destroyed first: an answer still on its way is dropped with it.
    ServiceOpening opening_;
};

} // namespace platform
