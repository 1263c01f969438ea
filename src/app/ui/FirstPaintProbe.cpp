#include "app/ui/FirstPaintProbe.h"

#include <QCoreApplication>
#include <QDialog>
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

void report(const char* what, QWidget* window)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    QFile file(QStringLiteral("/proc/self/status"));
    const QByteArray status = file.open(QIODevice::ReadOnly) ? "\n" + file.readAll() : QByteArray();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    std::printf("%s %lld rss-kb %ld hwm-kb %ld size %dx%d anon-kb %ld file-kb %ld cpu-ms %.1f\n",
                what, static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                statusField(status, "VmRSS"), statusField(status, "VmHWM"), window->width(),
                window->height(), statusField(status, "RssAnon"), statusField(status, "RssFile"), cpuMs);
    std::fflush(stdout);
    std::_Exit(0);
}

// Sees the first paint event of a window (or of any of its children) that `watched` picks;
// the report waits for the end of that frame (the queued call runs once the whole window has
// been painted and flushed).
class Probe final : public QObject {
public:
    using Pick = bool (*)(QWidget* window, QWidget* target);
    Probe(QObject* parent, const char* what, QWidget* target, Pick pick)
        : QObject(parent), what_(what), target_(target), pick_(pick)
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
            QWidget* w = static_cast<QWidget*>(watched)->window();
            if (pick_(w, target_)) {
                seen_ = true;
                const char* what = what_;
                QMetaObject::invokeMethod(this, [what, w] { report(what, w); }, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    const char* what_;
    QWidget* target_;
    Pick pick_;
    bool seen_ = false;
};

} // namespace

bool requested() { return qEnvironmentVariableIsSet("VIR2_EXIT_AFTER_FIRST_PAINT"); }

void watch(QWidget* window)
{
    if (!requested() || !window)
        return;
    auto* probe = new Probe(window, "first-paint", window,
                            [](QWidget* w, QWidget* target) { return w == target; });
    qApp->installEventFilter(probe);
}

void watchNotices()
{
    if (!requested())
        return;
    auto* probe = new Probe(qApp, "notice", nullptr,
                            [](QWidget* w, QWidget*) { return qobject_cast<QDialog*>(w) != nullptr; });
    qApp->installEventFilter(probe);
}

} // namespace FirstPaintProbe
