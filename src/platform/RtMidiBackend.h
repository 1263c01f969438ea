#pragma once
#include "platform/MidiBackend.h"
#include "platform/ServiceOpening.h"

#include <memory>

class QThread;

namespace platform {

// The operating system's MIDI service: ALSA on Linux (JACK when ALSA cannot open and a JACK
// server runs), CoreMIDI on macOS. One output port "outport" and two input ports (the
// instrument and the controller keyboard). Every message sent leaves as one whole message;
// everything received is handed over on the GUI thread, in order, cut into whole messages by
// MIDI's rules, through the input queue (InputQueue). ALSA and CoreMIDI go through RtMidi; JACK
// through one libjack client for all ports (JackMidiClient): RtMidi would open a client per port
// and folds JACK input events into SysEx messages.
class RtMidiBackend final : public MidiBackend {
public:
    enum class Api { Alsa, Jack, CoreMidi };

    // The platform's MIDI service under the given client name (make it unique per run: JACK
    // refuses or renames a second client of the same name): ALSA, then JACK when ALSA does not
    // open; CoreMIDI on macOS. Opened through ServiceOpening, on a thread of its own, so a service
    // that is slow to answer or never does (a JACK server that is stopped or hung takes the
    // connection and never replies; an ALSA open may wait too) cannot hold the caller. When none
    // opens, or none answered in time, the sentence for the user tells what was missing
    // (setUpAdvice() says how to provide it).
    static MidiService service(const QString& clientName);
    // Opens that service, waiting at most answerWithinMs for it: null when none opened in time
    // (*why then tells the user why); what opens after the time is up is closed on its thread.
    static std::unique_ptr<RtMidiBackend> open(const QString& clientName, int answerWithinMs,
                                               QString* why = nullptr);
    // How to give this machine a MIDI service the editor can open, for the user.
    static QString setUpAdvice();
    // Opens one service only (null when it cannot open, or for JACK when no server runs).
    static std::unique_ptr<RtMidiBackend> openApi(Api api, const QString& clientName,
                                                  QString* error = nullptr);

    ~RtMidiBackend() override;

    QString apiName() const override;
    QList<MidiEndpoint> destinations() override;
    QList<MidiEndpoint> sources() override;
    bool connectOutput(int index) override;
    bool connectInput(MidiInPort port, int index) override;
    void send(const QByteArray& message, qint64 pauseAfterMs) override;
    // JACK's cycles send in their own time (JackMidiClient); ALSA and CoreMIDI at once.
    bool holding() const override;
    // What JACK's cycles carry whole (JackMidiClient); ALSA and CoreMIDI set no limit here.
    qsizetype largestMessage() const override;
    // JACK tells the user of a message no cycle carries (JackMidiClient); ALSA and CoreMIDI never.
    void setNotice(UserNotice* notice) override;

    // Hands the received messages and the JACK client's wake-up to another thread's event loop.
    void moveToThread(QThread* thread) override;

    Api api() const;
    QString clientName() const;

    // The endpoint for a port name as the service reports it: the part before the first ":" is
    // the model (the client or device that owns the port), the rest the name; ALSA's trailing
    // "client:port" address is dropped, since it changes from one session to the next.
    static MidiEndpoint endpointFromPortName(Api api, const QString& portName);

private:
    struct Impl;
    explicit RtMidiBackend(std::unique_ptr<Impl> impl);
    static std::unique_ptr<RtMidiBackend> openJack(const QString& clientName, QString* error);

    std::unique_ptr<Impl> d_;
};

} // namespace platform
