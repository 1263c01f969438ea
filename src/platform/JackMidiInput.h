#pragma once
#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

namespace platform {

// The two input ports of the editor on a JACK server, written on libjack: every MIDI event that
// reaches a port is handed over as it came, one event per call. (RtMidi's own JACK input folds
// whatever arrives between the pieces of a SysEx message into that message and holds everything
// back until some event ends in F7.) The handler runs on JACK's process thread.
class JackMidiInput {
public:
    using Handler = std::function<void(int port, const QByteArray& event)>;

    // One client named clientName with the ports "inport" (0) and "inport-kbd" (1); null when
    // libjack is not built in or no server runs (*error says why).
    static std::unique_ptr<JackMidiInput> open(const QString& clientName, Handler handler,
                                               QString* error = nullptr);
    ~JackMidiInput();

    // Connects port 0 or 1 to the source port of that full JACK name, after dropping what it
    // was connected to; an empty name only disconnects.
    bool connect(int port, const QString& sourcePortName);

    static bool available();

private:
    struct Impl;
    explicit JackMidiInput(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d_;
};

} // namespace platform
