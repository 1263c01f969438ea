#pragma once
#include "AppFixture.h"
#include "Waits.h"
#include "ui/TestWindows.h"

#include "app/Core.h"
#include "app/ui/AppShell.h"
#include "editor/EditorWindow.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>

// The application's own run (start-up, event loop, quit question, saves) with the in-memory MIDI
// backend; `whileRunning` runs once the event loop has started and the start-up has ended (the
// MIDI client and the bank files come right after the window's first frame). A watchdog ends a
// loop that never ends by itself, with an exit code of its own.
class RunningAppTest : public AppTest {
protected:
    static constexpr int LoopNeverEnded = 99;

    ~RunningAppTest() override { qunsetenv("VIR2_MIDI_BACKEND"); }

    int runApplication(const std::function<void()>& whileRunning, int watchdogMs = 30000)
    {
        qputenv("VIR2_MIDI_BACKEND", "memory");
        // The run's own session, as the application builds it.
        Core core;
        running_ = &core;
        QTimer::singleShot(0, qApp, [this, &core, whileRunning] {
            // The shell installs its own message box; tests keep recording instead.
            core.notices.setTarget(&notice);
            ASSERT_TRUE(QTest::qWaitFor([&core] { return core.app.bankFilesLoaded(); }, GenerousWaitMs));
            whileRunning();
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(LoopNeverEnded); });
        watchdog.start(watchdogMs);
        const int code = AppShell::run(*qApp, core);
        // The windows go with the session they were built on, as the run's Core goes.
        stillOpen = visibleWindows();
        running_ = nullptr;
        return code;
    }

    // The windows of the run's session while it runs.
    ShellWindows& windows() { return ShellWindows::of(*running_); }

    // The windows still shown when the last run's event loop ended.
    QStringList stillOpen;
    // The session of the run under way.
    Core* running_ = nullptr;

    // A menu item of the editor, chosen as the user would.
    void runMenu(const QString& name)
    {
        ASSERT_TRUE((windows().editor.get() != nullptr));
        QAction* item = windows().editor.get()->menuAction(name);
        ASSERT_TRUE(item) << qPrintable(name);
        item->trigger();
    }

    static QStringList visibleWindows()
    {
        QStringList names;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                names << QString::fromLatin1(w->metaObject()->className());
        names.sort();
        return names;
    }
};
