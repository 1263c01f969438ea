#pragma once
// What the widget benchmarks share: opening the editor window up to its first painted frame.
#include "app/Core.h"
#include "app/ui/AppShell.h"
#include "app/ui/ShellWindows.h"
#include "app/ui/SplashScreen.h"
#include "commands/CommandRegistry.h"
#include "controls/DoubleClick.h"
#include "editor/EditorWindow.h"
#include "editor/panels/ParameterStrip.h"
#include "model/EditSession.h"
#include "params/ui/ParamControl.h"
#include "platform/Settings.h"
#include "sequencer/ui/SequencerEditor.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

namespace UiBench {

// The session the benchmarked windows are handed: the one main() builds for the run (and loads
// the parameter map into) before any benchmark runs.
inline Core*& runCore()
{
    static Core* core = nullptr;
    return core;
}
inline Core& core() { return *runCore(); }
// The windows of that session.
inline ShellWindows& windows() { return ShellWindows::of(core()); }

// The preferences the benchmarked windows' controls follow, for the whole run.
inline platform::Settings& settings() { return core().settings; }

// Runs the event loop until `window` has painted its first whole frame (the loop ends once the
// frame in which one of its widgets got its first paint event is done), or 5 s have passed.
// Returns whether it painted.
inline bool waitForFirstPaint(QWidget* window)
{
    class Watch final : public QObject {
    public:
        Watch(QWidget* window, QEventLoop& loop) : window_(window), loop_(loop) {}
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (!painted && event->type() == QEvent::Paint && watched->isWidgetType()
                && static_cast<QWidget*>(watched)->window() == window_) {
                painted = true;
                QMetaObject::invokeMethod(&loop_, &QEventLoop::quit, Qt::QueuedConnection);
            }
            return false;
        }
        bool painted = false;

    private:
        QWidget* window_;
        QEventLoop& loop_;
    };
    QEventLoop loop;
    Watch watch(window, loop);
    qApp->installEventFilter(&watch);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    qApp->removeEventFilter(&watch);
    return watch.painted;
}

// Opens the editor window with the panes the shell hands it at start-up (the splash panel, the
// sequencer editor; the splash is not started: the run measures the window alone) and waits for
// its first painted frame.
inline EditorWindow* openWindow()
{
    const bool opening = windows().editor.get() == nullptr;
    EditorPanes panes;
    Core& c = core();
    panes.strip = ParameterStrip::factory(SequencerEditor::panes(c.editSession, c.parameters, c.settings, c.commands));
    panes.splash = SplashScreen::factory();
    AppShell::addBankPane(panes, c.editSession, c.midi, c.commands, c.notices, c.doubleClick);
    EditorWindow* w = AppShell::editorWindow(c, panes);
    w->setApplicationQuitting(true); // the runs close and destroy it at will
    w->cancelSplash();
    if (opening)
        waitForFirstPaint(w);
    return w;
}

} // namespace UiBench
