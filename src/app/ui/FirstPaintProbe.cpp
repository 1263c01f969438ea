#include "app/ui/FirstPaintProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QMetaObject>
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

void report(QWidget* window)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    QFile file(QStringLiteral("/proc/self/status"));
    const QByteArray status = file.open(QIODevice::ReadOnly) ? "\n" + file.readAll() : QByteArray();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    std::printf("first-paint %lld rss-kb %ld hwm-kb %ld size %dx%d anon-kb %ld file-kb %ld cpu-ms %.1f\n",
                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                statusField(status, "VmRSS"), statusField(status, "VmHWM"), window->width(),
                window->height(), statusField(status, "RssAnon"), statusField(status, "RssFile"), cpuMs);
    std::fflush(stdout);
    std::_Exit(0);
}

// Sees the first paint event of the window or any of its children; the report waits for the
// end of that frame (the queued call runs once the whole window has been painted and flushed).
class Probe final : public QObject {
public:
    explicit Probe(QWidget* window) : QObject(window), window_(window) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == window_) {
            seen_ = true;
            QWidget* w = window_;
            QMetaObject::invokeMethod(this, [w] { report(w); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* window_;
    bool seen_ = false;
};

} // namespace

bool requested() { return qEnvironmentVariableIsSet("VIR2_EXIT_AFTER_FIRST_PAINT"); }

void watch(QWidget* window)
{
    if (!requested() || !window)
        return;
    auto* probe = new Probe(window);
    qApp->installEventFilter(probe);
}

} // namespace FirstPaintProbe
