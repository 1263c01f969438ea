#include "app/ui/AfterNextPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace AfterNextPaint {

namespace {

// Watches every paint event of the application (a window's frame may well paint only its
// children) for one of `window`; it lives as a child of the window, so it goes with it.
class Watch final : public QObject {
public:
    Watch(QWidget* window, std::function<void()> work, int latestMs)
        : QObject(window), window_(window), work_(std::move(work))
    {
        qApp->installEventFilter(this);
        latest_.setSingleShot(true);
        connect(&latest_, &QTimer::timeout, this, &Watch::fire);
        latest_.start(latestMs);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!queued_ && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == window_) {
            queued_ = true;
            qApp->removeEventFilter(this);
            // A zero-time timer runs once the whole frame has been painted and flushed.
            QTimer::singleShot(0, this, &Watch::fire);
        }
        return false;
    }

private:
    void fire()
    {
        if (done_)
            return;
        done_ = true;
        latest_.stop();
        qApp->removeEventFilter(this);
        const std::function<void()> work = std::move(work_);
        deleteLater();
        work();
    }

    QWidget* window_;
    std::function<void()> work_;
    QTimer latest_;
    bool queued_ = false;
    bool done_ = false;
};

} // namespace

void run(QWidget* window, std::function<void()> work, int latestMs)
{
    if (!window) {
        work();
        return;
    }
    new Watch(window, std::move(work), latestMs);
}

} // namespace AfterNextPaint
