#include "app/ui/FirstPaintProbe.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <sys/resource.h>

namespace FirstPaintProbe {

namespace {

// The value in kB of one "Name:   1234 kB" line of /proc/self/status, or -1.
long statusField(const QByteArray& status, const QByteArray& name)
{
    const qsizetype at = status.indexOf("\n" + name + ":");
    if (at < 0)
        return -1;
    const qsizetype end = status.indexOf('\n', at + 1);
    const QByteArray line = status.mid(at + name.size() + 2, end < 0 ? -1 : end - at - name.size() - 2);
    return line.trimmed().split(' ').value(0).toLong();
}

// The resident kB of the JACK server's shared memory mapped into this process (the server's
// segments, which every client of the server maps): counted in VmRSS, though none of it is the
// program's own.
long jackSharedKb()
{
    QFile file(QStringLiteral("/proc/self/smaps"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    long kb = 0;
    bool jack = false;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        const char c = line.at(0);
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) {
            // A mapping's header, "start-end perms offset dev inode [path]" (fields begin with
            // a capital letter).
            jack = line.contains("/dev/shm/jack");
        } else if (jack && line.startsWith("Rss:")) {
            kb += line.mid(4).trimmed().split(' ').value(0).toLong();
        }
    }
    return kb;
}

// After the window's first frame, how long the run waits for the notice that no MIDI client could
// be created or for the end of the start-up before it ends.
constexpr int StartUpWaitMs = 10000;
// How the resident memory is watched once the start-up's work is done: read every SampleMs, it
// has settled when the last SettledSamples readings lie within 1 % of the highest; at most
// MostSamples readings are taken.
constexpr int SampleMs = 100;
constexpr int SettledSamples = 10;
constexpr int MostSamples = 80;

// Prints one report line for the moment it is called; a non-empty `tail` ends the line.
void report(const char* what, const QWidget* window, const char* tail = "")
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    QFile file(QStringLiteral("/proc/self/status"));
    const QByteArray status = file.open(QIODevice::ReadOnly) ? "\n" + file.readAll() : QByteArray();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    std::printf("%s %lld rss-kb %ld hwm-kb %ld size %dx%d anon-kb %ld file-kb %ld cpu-ms %.1f jack-kb %ld%s\n",
                what, static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                statusField(status, "VmRSS"), statusField(status, "VmHWM"), window->width(),
                window->height(), statusField(status, "RssAnon"), statusField(status, "RssFile"), cpuMs,
                jackSharedKb(), tail);
    std::fflush(stdout);
}

long residentKb()
{
    QFile file(QStringLiteral("/proc/self/status"));
    return file.open(QIODevice::ReadOnly) ? statusField("\n" + file.readAll(), "VmRSS") : -1;
}

// The run after the window's first frame: reports the end of the start-up's work, waits for the
// end of the start-up, then for the resident memory to settle, and ends the run (see the header).
class Settling final : public QObject {
public:
    explicit Settling(QObject* parent) : QObject(parent)
    {
        wait_.setSingleShot(true);
        connect(&wait_, &QTimer::timeout, this, [] { std::_Exit(0); });
        sampler_.setInterval(SampleMs);
        connect(&sampler_, &QTimer::timeout, this, &Settling::sample);
    }

    void painted(const QWidget* window)
    {
        window_ = window;
        wait_.start(StartUpWaitMs);
        follow();
    }
    void workDone()
    {
        workDone_ = true;
        follow();
    }
    void over()
    {
        over_ = true;
        follow();
    }

private:
    void follow()
    {
        if (!window_)
            return;
        if (workDone_ && !workReported_) {
            workReported_ = true;
            report("started", window_);
        }
        if (over_ && !sampler_.isActive()) {
            wait_.stop();
            sampler_.start();
        }
    }
    void sample()
    {
        readings_.append(residentKb());
        if (readings_.size() > SettledSamples)
            readings_.removeFirst();
        const auto [low, high] = std::minmax_element(readings_.cbegin(), readings_.cend());
        const bool settled = readings_.size() == SettledSamples && (*high - *low) * 100 <= *high;
        if (!settled && ++taken_ < MostSamples)
            return;
        report("settled", window_, settled ? " stable 1" : " stable 0");
        std::_Exit(0);
    }

    const QWidget* window_ = nullptr;
    bool workDone_ = false;
    bool workReported_ = false;
    bool over_ = false;
    QTimer wait_;
    QTimer sampler_;
    QList<long> readings_;
    int taken_ = 0;
};

// The run's settling, made with the first watch.
QPointer<Settling>& settling()
{
    static QPointer<Settling> run;
    if (!run)
        run = new Settling(qApp);
    return run;
}

// Sees the first paint event of a window (or of any of its children) that `watched` picks;
// the report waits for the end of that frame (the queued call runs once the whole window has
// been painted and flushed).
class Probe final : public QObject {
public:
    using Pick = bool (*)(QWidget* window, QWidget* target);
    Probe(QObject* parent, const char* what, QWidget* target, Pick pick, bool last)
        : QObject(parent), what_(what), target_(target), pick_(pick), last_(last)
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
            QWidget* w = static_cast<QWidget*>(watched)->window();
            if (pick_(w, target_)) {
                seen_ = true;
                const char* what = what_;
                const bool last = last_;
                QMetaObject::invokeMethod(
                    this,
                    [what, w, last] {
                        report(what, w);
                        if (last)
                            std::_Exit(0);
                        settling()->painted(w);
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    const char* what_;
    QWidget* target_;
    Pick pick_;
    bool last_;
    bool seen_ = false;
};

} // namespace

bool requested() { return qEnvironmentVariableIsSet("VIR2_EXIT_AFTER_FIRST_PAINT"); }

void watch(QWidget* window)
{
    if (!requested() || !window)
        return;
    auto* probe = new Probe(window, "first-paint", window,
                            [](QWidget* w, QWidget* target) { return w == target; }, false);
    qApp->installEventFilter(probe);
}

void startUpWorkDone()
{
    if (requested())
        settling()->workDone();
}

void startUpOver()
{
    if (requested())
        settling()->over();
}

void watchNotices()
{
    if (!requested())
        return;
    auto* probe = new Probe(qApp, "notice", nullptr,
                            [](QWidget* w, QWidget*) { return qobject_cast<QDialog*>(w) != nullptr; }, true);
    qApp->installEventFilter(probe);
}

} // namespace FirstPaintProbe
