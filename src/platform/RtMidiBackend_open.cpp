// Opening the MIDI service on a thread of its own.
#include "platform/RtMidiBackend.h"

#include <QFile>

#include <atomic>

namespace platform {

namespace {

// The step the opening thread has reached, read by the caller whose wait ran out.
enum class Step { Alsa, Jack, CoreMidi };
#if defined(Q_OS_MACOS)
constexpr Step FirstStep = Step::CoreMidi;
#else
constexpr Step FirstStep = Step::Alsa;
#endif

QString seconds(int ms) { return QString::number(ms / 1000.0, 'g', 2); }

// What became of ALSA, for the user: not there, or there and not opened.
QString alsaCause()
{
    return QFile::exists(QStringLiteral("/dev/snd/seq")) ? QStringLiteral("The ALSA sequencer could not be opened")
                                                          : QStringLiteral("There is no ALSA sequencer on this machine");
}

#if !defined(Q_OS_MACOS)
// What JACK said, for the user.
QString jackCause(const QString& jackError)
{
    if (jackError.startsWith(QLatin1String("no JACK server")))
        return QStringLiteral("no JACK server is running");
    return QStringLiteral("JACK could not be used (%1)").arg(jackError);
}
#endif

// Why no service answered within the wait: the step still waiting.
QString notAnsweredCause(Step step, int waitedMs)
{
    switch (step) {
    case Step::CoreMidi:
        return QStringLiteral("CoreMIDI did not answer within %1 s.").arg(seconds(waitedMs));
    case Step::Alsa:
        return QStringLiteral("The ALSA sequencer did not answer within %1 s.").arg(seconds(waitedMs));
    case Step::Jack:
        break;
    }
    return alsaCause() + QStringLiteral(", and the JACK server did not answer within %1 s.").arg(seconds(waitedMs));
}

} // namespace

QString RtMidiBackend::setUpAdvice()
{
#if defined(Q_OS_MACOS)
    return QStringLiteral("Check that the MIDI interface is connected, then start the editor again.");
#else
    // The commands on a line of their own, so that no line break cuts one.
    return QStringLiteral("To use MIDI, load the sequencer or start a JACK server, for example:\n"
                          "\"modprobe snd-seq\" or \"jackd -d alsa\"\n"
                          "then start the editor again.");
#endif
}

MidiService RtMidiBackend::service(const QString& clientName)
{
    auto step = std::make_shared<std::atomic<Step>>(FirstStep);
    MidiService service;
    service.open = [step, clientName] {
        OpenedService opened;
        QString alsaError;
#if defined(Q_OS_MACOS)
        opened.backend = openApi(Api::CoreMidi, clientName, &alsaError);
        if (!opened.backend)
            opened.why = QStringLiteral("CoreMIDI gave no client (%1).").arg(alsaError);
#else
        opened.backend = openApi(Api::Alsa, clientName, &alsaError);
        if (!opened.backend) {
            *step = Step::Jack;
            QString jackError;
            opened.backend = openApi(Api::Jack, clientName, &jackError);
            if (!opened.backend)
                opened.why = alsaCause() + QStringLiteral(", and ") + jackCause(jackError) + QLatin1Char('.');
        }
#endif
        return opened;
    };
    service.notAnswered = [step](int waitedMs) { return notAnsweredCause(*step, waitedMs); };
    return service;
}

std::unique_ptr<RtMidiBackend> RtMidiBackend::open(const QString& clientName, int answerWithinMs, QString* why)
{
    const MidiService wanted = service(clientName);
    ServiceOpening opening; // dropped on return: what answers later is closed on its own thread
    std::optional<OpenedService> opened = opening.open(wanted, answerWithinMs, {});
    if (!opened) {
        if (why)
            *why = wanted.notAnswered(answerWithinMs);
        return nullptr;
    }
    if (!opened->backend && why)
        *why = opened->why;
    return std::unique_ptr<RtMidiBackend>(static_cast<RtMidiBackend*>(opened->backend.release()));
}

} // namespace platform
