#include "app/ui/FirstPaintProbe.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>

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

// When the window's frame is reported, how long the run waits for the notice that no MIDI client
// could be created (which comes once the window is on the screen) before it ends.
constexpr int NoticeWaitMs = 1500;

void report(const char* what, QWidget* window, bool last)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    QFile file(QStringLiteral("/proc/self/status"));
    const QByteArray status = file.open(QIODevice::ReadOnly) ? "\n" + file.readAll() : QByteArray();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    std::printf("%s %lld rss-kb %ld hwm-kb %ld size %dx%d anon-kb %ld file-kb %ld cpu-ms %.1f jack-kb %ld\n",
                what, static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                statusField(status, "VmRSS"), statusField(status, "VmHWM"), window->width(),
                window->height(), statusField(status, "RssAnon"), statusField(status, "RssFile"), cpuMs,
                jackSharedKb());
    std::fflush(stdout);
    if (last)
        std::_Exit(0);
    QTimer::singleShot(NoticeWaitMs, [] { std::_Exit(0); });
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
                QMetaObject::invokeMethod(this, [what, w, last] { report(what, w, last); }, Qt::QueuedConnection);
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

void watchNotices()
{
    if (!requested())
        return;
    auto* probe = new Probe(qApp, "notice", nullptr,
                            [](QWidget* w, QWidget*) { return qobject_cast<QDialog*>(w) != nullptr; }, true);
    qApp->installEventFilter(probe);
}

} // namespace FirstPaintProbe
