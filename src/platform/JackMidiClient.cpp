#include "platform/JackMidiClient.h"

#include "platform/JackCycleWriter.h"
#include "platform/UserNotice.h"

#include <atomic>
#include <cerrno>
#include <cstdint>

#if defined(VIR2_HAVE_JACK)
#include <QDeadlineTimer>
#include <QLocale>
#include <QSocketNotifier>
#include <QThread>

#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/ringbuffer.h>
#include <sys/eventfd.h>
#include <unistd.h>
#endif

namespace platform {

#if defined(VIR2_HAVE_JACK)

namespace {

// Room for what the output queue hands over before the cycles take it (it paces long SysEx, so a
// few messages at most), and for what the inputs bring in before the event loop takes it.
constexpr size_t OutRingBytes = 256 * 1024;
constexpr size_t InRingBytes = 1024 * 1024;
// How long a connection may take to reach the server's cycles (a cycle or two; far more on a
// busy machine).
constexpr int ConnectionLiveMs = 2000;

// What stands before each message in the input ring.
struct InHeader {
    uint32_t port;
    uint32_t session; // the input's connection the event came through
    uint32_t size;
};

} // namespace

struct JackMidiClient::Impl {
    jack_client_t* client = nullptr;
    jack_port_t* out = nullptr;
    jack_port_t* in[2] = {nullptr, nullptr};
    JackCycleWriter toServer{OutRingBytes};
    jack_ringbuffer_t* fromServer = nullptr;
    // Each connection of an input gets a new number; 0 while the input is let go. An event read
    // under an older number is dropped: the server may still route one for a moment after a
    // disconnect, and the event loop may not have taken it yet.
    std::atomic<uint32_t> session[2] = {0, 0};
    uint32_t lastSession = 0;
    bool outputConnected = false;
    bool toldTooLong = false;
    std::atomic<UserNotice*> notice{nullptr};
    int wakeFd = -1;
    std::unique_ptr<QSocketNotifier> notifier;
    Handler handler;

    ~Impl()
    {
        if (client) {
            jack_deactivate(client); // no process call runs after this
            jack_client_close(client);
        }
        notifier.reset();
        if (wakeFd >= 0)
            ::close(wakeFd);
        if (fromServer)
            jack_ringbuffer_free(fromServer);
    }

    // The server's real-time thread: no locks, no allocation.
    static int process(jack_nframes_t frames, void* arg)
    {
        auto* d = static_cast<Impl*>(arg);
        const bool refused = d->writeOutput(frames);
        if (d->readInputs(frames) || refused) {
            const uint64_t one = 1;
            [[maybe_unused]] const ssize_t n = ::write(d->wakeFd, &one, sizeof one);
        }
        return 0;
    }

    // True when a message was dropped because no cycle can carry it.
    bool writeOutput(jack_nframes_t frames)
    {
        return toServer.writePort(jack_port_get_buffer(out, frames),
                                  {jack_last_frame_time(client), frames, jack_get_sample_rate(client)});
    }

    bool readInputs(jack_nframes_t frames)
    {
        bool wrote = false;
        for (uint32_t p = 0; p < 2; ++p) {
            const uint32_t s = session[p].load(std::memory_order_acquire);
            if (s == 0)
                continue;
            void* buffer = jack_port_get_buffer(in[p], frames);
            const jack_nframes_t count = jack_midi_get_event_count(buffer);
            for (jack_nframes_t i = 0; i < count; ++i) {
                jack_midi_event_t event;
                if (jack_midi_event_get(&event, buffer, i) != 0 || event.size == 0)
                    continue;
                const InHeader h{p, s, uint32_t(event.size)};
                // An event that does not fit whole is lost whole, never cut.
                if (jack_ringbuffer_write_space(fromServer) < sizeof h + event.size)
                    continue;
                jack_ringbuffer_write(fromServer, reinterpret_cast<const char*>(&h), sizeof h);
                jack_ringbuffer_write(fromServer, reinterpret_cast<const char*>(event.buffer), event.size);
                wrote = true;
            }
        }
        return wrote;
    }

    // The event loop, woken by the process cycle: hands over everything read so far, and tells
    // the user, once, when a message could not be sent because no cycle can carry it.
    void takeInput()
    {
        uint64_t count = 0;
        [[maybe_unused]] const ssize_t n = ::read(wakeFd, &count, sizeof count);
        if (const size_t refused = toServer.takeRefused(); refused > 0 && !toldTooLong) {
            toldTooLong = true;
            QLocale english(QLocale::English);
            if (UserNotice* told = notice.load(std::memory_order_acquire))
                told->inform(QStringLiteral("A MIDI message of %1 bytes was not sent: the JACK server carries "
                                            "at most %2 bytes in one message.")
                                 .arg(english.toString(qulonglong(refused)),
                                      english.toString(qulonglong(toServer.cycleCapacity()))));
        }
        InHeader h;
        while (jack_ringbuffer_peek(fromServer, reinterpret_cast<char*>(&h), sizeof h) == sizeof h
               && jack_ringbuffer_read_space(fromServer) >= sizeof h + h.size) {
            jack_ringbuffer_read_advance(fromServer, sizeof h);
            QByteArray event(qsizetype(h.size), Qt::Uninitialized);
            jack_ringbuffer_read(fromServer, event.data(), h.size);
            if (h.port < 2 && h.session == session[h.port].load(std::memory_order_relaxed) && handler)
                handler(int(h.port), event);
        }
    }

    bool connect(jack_port_t* own, const QString& other, bool ownIsInput)
    {
        jack_port_disconnect(client, own);
        if (other.isEmpty())
            return true;
        const QByteArray otherName = other.toUtf8();
        const int rc = ownIsInput ? jack_connect(client, otherName.constData(), jack_port_name(own))
                                  : jack_connect(client, jack_port_name(own), otherName.constData());
        if (rc != 0 && rc != EEXIST)
            return false;
        // The server's cycles carry a new connection only from a later cycle on: a message the
        // process callback writes before then is lost. Return once the cycles carry it.
        QDeadlineTimer deadline(ConnectionLiveMs);
        while (jack_port_connected_to(own, otherName.constData()) <= 0 && !deadline.hasExpired())
            QThread::msleep(1);
        return true;
    }
};

JackMidiClient::JackMidiClient(std::unique_ptr<Impl> impl) : d_(std::move(impl)) {}

JackMidiClient::~JackMidiClient() = default;

bool JackMidiClient::available() { return true; }

std::unique_ptr<JackMidiClient> JackMidiClient::open(const QString& clientName, Handler handler,
                                                     QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return nullptr;
    };
    auto d = std::make_unique<Impl>();
    d->handler = std::move(handler);
    jack_status_t status{};
    d->client = jack_client_open(clientName.toUtf8().constData(), JackNoStartServer, &status);
    if (!d->client)
        return fail(QStringLiteral("no JACK server (status %1)").arg(int(status)));
    d->out = jack_port_register(d->client, "outport", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    d->in[0] = jack_port_register(d->client, "inport", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    d->in[1] = jack_port_register(d->client, "inport-kbd", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    if (!d->out || !d->in[0] || !d->in[1])
        return fail(QStringLiteral("JACK refused the client's ports"));
    d->fromServer = jack_ringbuffer_create(InRingBytes);
    d->wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (!d->toServer.valid() || !d->fromServer || d->wakeFd < 0)
        return fail(QStringLiteral("no room for the JACK client's buffers"));
    d->notifier = std::make_unique<QSocketNotifier>(d->wakeFd, QSocketNotifier::Read);
    Impl* impl = d.get();
    QObject::connect(d->notifier.get(), &QSocketNotifier::activated, d->notifier.get(),
                     [impl] { impl->takeInput(); });
    if (jack_set_process_callback(d->client, &Impl::process, impl) != 0 || jack_activate(d->client) != 0)
        return fail(QStringLiteral("the JACK client could not start"));
    return std::unique_ptr<JackMidiClient>(new JackMidiClient(std::move(d)));
}

QString JackMidiClient::name() const { return QString::fromUtf8(jack_get_client_name(d_->client)); }

void JackMidiClient::moveToThread(QThread* thread) { d_->notifier->moveToThread(thread); }

std::vector<std::string> JackMidiClient::ports(bool destinations) const
{
    std::vector<std::string> names;
    const char** list = jack_get_ports(d_->client, nullptr, JACK_DEFAULT_MIDI_TYPE,
                                       destinations ? JackPortIsInput : JackPortIsOutput);
    if (!list)
        return names;
    for (const char** p = list; *p; ++p)
        names.emplace_back(*p);
    jack_free(list);
    return names;
}

bool JackMidiClient::connectOutput(const QString& destinationPortName)
{
    d_->outputConnected = d_->connect(d_->out, destinationPortName, false) && !destinationPortName.isEmpty();
    return d_->outputConnected || destinationPortName.isEmpty();
}

bool JackMidiClient::connectInput(int port, const QString& sourcePortName)
{
    if (port < 0 || port > 1)
        return false;
    d_->session[port].store(0, std::memory_order_release);
    const bool connected = d_->connect(d_->in[port], sourcePortName, true);
    if (connected && !sourcePortName.isEmpty())
        d_->session[port].store(++d_->lastSession, std::memory_order_release);
    return connected;
}

bool JackMidiClient::send(const QByteArray& message, qint64 pauseAfterMs)
{
    return d_->outputConnected && d_->toServer.push(message, pauseAfterMs);
}

void JackMidiClient::setNotice(UserNotice* notice) { d_->notice.store(notice, std::memory_order_release); }

bool JackMidiClient::holding() const { return d_->toServer.holding(); }

qsizetype JackMidiClient::largestMessage() const
{
    const size_t capacity = d_->toServer.cycleCapacity();
    return capacity > 0 ? qsizetype(capacity) : AssumedLargestMessage;
}

#else

struct JackMidiClient::Impl {};

JackMidiClient::JackMidiClient(std::unique_ptr<Impl> impl) : d_(std::move(impl)) {}
JackMidiClient::~JackMidiClient() = default;
bool JackMidiClient::available() { return false; }

std::unique_ptr<JackMidiClient> JackMidiClient::open(const QString&, Handler, QString* error)
{
    if (error)
        *error = QStringLiteral("not built with JACK");
    return nullptr;
}

QString JackMidiClient::name() const { return {}; }
void JackMidiClient::moveToThread(QThread*) {}
std::vector<std::string> JackMidiClient::ports(bool) const { return {}; }
bool JackMidiClient::connectOutput(const QString&) { return false; }
bool JackMidiClient::connectInput(int, const QString&) { return false; }
bool JackMidiClient::send(const QByteArray&, qint64) { return false; }
void JackMidiClient::setNotice(UserNotice*) {}
bool JackMidiClient::holding() const { return false; }
qsizetype JackMidiClient::largestMessage() const { return 0; }

#endif

} // namespace platform
