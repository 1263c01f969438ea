// Opening the MIDI service within a time limit.
#include "platform/RtMidiBackend.h"

#include <QFile>
#include <QThread>

#include <condition_variable>
#include <mutex>

namespace platform {

namespace {

// What the opening thread and the caller share. The caller may give up and leave before the
// opening thread is done, so neither owns it alone.
struct Opening {
    enum class Step { Alsa, Jack, CoreMidi };

    std::mutex lock;
    std::condition_variable done;
    Step step = Step::Alsa;
    bool finished = false;
    bool abandoned = false;
    std::unique_ptr<RtMidiBackend> backend;
    QString alsaError;
    QString jackError;
};

QString seconds(int ms) { return QString::number(ms / 1000.0, 'g', 2); }

// Why nothing opened: the step that did not answer in time, or what each service said.
QString cause(const Opening& o, bool timedOut, int answerWithinMs)
{
#if defined(Q_OS_MACOS)
    if (timedOut)
        return QStringLiteral("CoreMIDI did not answer within %1 s.").arg(seconds(answerWithinMs));
    return QStringLiteral("CoreMIDI gave no client (%1).").arg(o.alsaError);
#else
    if (timedOut && o.step == Opening::Step::Alsa)
        return QStringLiteral("The ALSA sequencer did not answer within %1 s.").arg(seconds(answerWithinMs));
    const QString alsa = QFile::exists(QStringLiteral("/dev/snd/seq"))
        ? QStringLiteral("The ALSA sequencer could not be opened")
        : QStringLiteral("There is no ALSA sequencer on this machine");
    QString jack;
    if (timedOut)
        jack = QStringLiteral("the JACK server did not answer within %1 s").arg(seconds(answerWithinMs));
    else if (o.jackError.startsWith(QLatin1String("no JACK server")))
        jack = QStringLiteral("no JACK server is running");
    else
        jack = QStringLiteral("JACK could not be used (%1)").arg(o.jackError);
    return alsa + QStringLiteral(", and ") + jack + QLatin1Char('.');
#endif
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

std::unique_ptr<RtMidiBackend> RtMidiBackend::open(const QString& clientName, int answerWithinMs,
                                                   QString* why)
{
    auto opening = std::make_shared<Opening>();
    QThread* caller = QThread::currentThread();
    QThread* worker = QThread::create([opening, caller, clientName] {
        auto at = [&opening](Opening::Step step) {
            std::lock_guard<std::mutex> hold(opening->lock);
            opening->step = step;
        };
        QString alsaError;
        QString jackError;
#if defined(Q_OS_MACOS)
        at(Opening::Step::CoreMidi);
        auto backend = openApi(Api::CoreMidi, clientName, &alsaError);
#else
        auto backend = openApi(Api::Alsa, clientName, &alsaError);
        if (!backend) {
            at(Opening::Step::Jack);
            backend = openApi(Api::Jack, clientName, &jackError);
        }
#endif
        std::unique_lock<std::mutex> hold(opening->lock);
        if (opening->abandoned) {
            hold.unlock();
            backend.reset(); // too late: closed here, on the thread that opened it
            return;
        }
        if (backend)
            backend->moveToThread(caller);
        opening->backend = std::move(backend);
        opening->alsaError = alsaError;
        opening->jackError = jackError;
        opening->finished = true;
        opening->done.notify_all();
    });
    // A thread held for good by a service that never answers is left to the end of the process.
    QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();

    std::unique_lock<std::mutex> hold(opening->lock);
    const bool answered = opening->done.wait_for(hold, std::chrono::milliseconds(answerWithinMs),
                                                 [&opening] { return opening->finished; });
    if (!answered)
        opening->abandoned = true;
    if (!opening->backend && why)
        *why = cause(*opening, !answered, answerWithinMs);
    return std::move(opening->backend);
}

} // namespace platform
