/*
 * Opens one JACK client with two MIDI input ports and passes each event straight to the handler
 * from the server's process callback, one QByteArray per event. connect lowers a port's live flag
 * before it changes the port's connection and raises it only once the new connection is made, so
 * the callback reads a port only while a source the user chose is attached. The destructor
 * deactivates before closing, so the callback stops before the state it reads goes away.
 */
#include "platform/JackMidiInput.h"

#include <atomic>
#include <cerrno>

#if defined(VIR2_HAVE_JACK)
#include <jack/jack.h>
#include <jack/midiport.h>
#endif

namespace platform {

#if defined(VIR2_HAVE_JACK)

struct JackMidiInput::Impl {
    jack_client_t* client = nullptr;
    // Index 0 is "inport" and 1 is "inport-kbd", as registered in open; the handler receives this
    // index as its port.
    jack_port_t* ports[2] = {nullptr, nullptr};
    // Whether a port is connected to a source: the server may still route an event for a
    // moment after a disconnect, and nothing from a port the user let go may arrive.
    std::atomic<bool> live[2] = {false, false};
    Handler handler;

    // Runs once per server cycle and skips any port whose live flag is down. An event that fails
    // to read or has no bytes is skipped, and every other event is copied out of the server's
    // buffer before the handler sees it.
    static int process(jack_nframes_t frames, void* arg)
    {
        auto* d = static_cast<Impl*>(arg);
        for (int p = 0; p < 2; ++p) {
            if (!d->live[p].load(std::memory_order_acquire))
                continue;
            void* buffer = jack_port_get_buffer(d->ports[p], frames);
            const jack_nframes_t count = jack_midi_get_event_count(buffer);
            for (jack_nframes_t i = 0; i < count; ++i) {
                jack_midi_event_t event;
                if (jack_midi_event_get(&event, buffer, i) == 0 && event.size > 0)
                    d->handler(p, QByteArray(reinterpret_cast<const char*>(event.buffer),
                                             qsizetype(event.size)));
            }
        }
        return 0;
    }
};

JackMidiInput::JackMidiInput(std::unique_ptr<Impl> impl) : d_(std::move(impl)) {}

// This also runs when open fails after the client opened: returning null there destroys the
// half-built input, which closes the client here.
JackMidiInput::~JackMidiInput()
{
    if (d_ && d_->client) {
        jack_deactivate(d_->client); // no process call runs after this
        jack_client_close(d_->client);
    }
}

bool JackMidiInput::available() { return true; }

std::unique_ptr<JackMidiInput> JackMidiInput::open(const QString& clientName, Handler handler,
                                                   QString* error)
{
    auto d = std::make_unique<Impl>();
    d->handler = std::move(handler);
    jack_status_t status{};
    d->client = jack_client_open(clientName.toUtf8().constData(), JackNoStartServer, &status);
    if (!d->client) {
        if (error)
            *error = QStringLiteral("no JACK server (status %1)").arg(int(status));
        return nullptr;
    }
    // The input is built before the ports are registered, so every later failure closes the client
    // through the destructor.
    std::unique_ptr<JackMidiInput> input(new JackMidiInput(std::move(d)));
    Impl& impl = *input->d_;
    const char* names[2] = {"inport", "inport-kbd"};
    for (int p = 0; p < 2; ++p) {
        impl.ports[p] = jack_port_register(impl.client, names[p], JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
        if (!impl.ports[p]) {
            if (error)
                *error = QStringLiteral("JACK refused the input port %1").arg(QLatin1String(names[p]));
            return nullptr;
        }
    }
    // &impl stays valid for the input's whole life because the Impl lives on the heap behind d_.
    if (jack_set_process_callback(impl.client, &Impl::process, &impl) != 0
        || jack_activate(impl.client) != 0) {
        if (error)
            *error = QStringLiteral("the JACK input client could not start");
        return nullptr;
    }
    return input;
}

bool JackMidiInput::connect(int port, const QString& sourcePortName)
{
    if (port < 0 || port > 1)
        return false;
    // The flag drops before the disconnect, so the callback ignores the port from here on. An
    // empty name or a failed connect leaves it down.
    d_->live[port].store(false, std::memory_order_release);
    jack_port_disconnect(d_->client, d_->ports[port]);
    if (sourcePortName.isEmpty())
        return true;
    const int rc = jack_connect(d_->client, sourcePortName.toUtf8().constData(),
                                jack_port_name(d_->ports[port]));
    // EEXIST means the two ports were already connected, which counts as success.
    const bool connected = rc == 0 || rc == EEXIST;
    d_->live[port].store(connected, std::memory_order_release);
    return connected;
}

#else

struct JackMidiInput::Impl {};

JackMidiInput::JackMidiInput(std::unique_ptr<Impl> impl) : d_(std::move(impl)) {}
JackMidiInput::~JackMidiInput() = default;
bool JackMidiInput::available() { return false; }

std::unique_ptr<JackMidiInput> JackMidiInput::open(const QString&, Handler, QString* error)
{
    if (error)
        *error = QStringLiteral("not built with JACK");
    return nullptr;
}

bool JackMidiInput::connect(int, const QString&) { return false; }

#endif

} // namespace platform
