#pragma once
#include "Waits.h"
#include "ui/TestWindows.h"
#include "midisetup/ui/PianoStatusWindow.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

// After a key typed in `typedIn` showed the piano's status window: waits until the status window
// has the keyboard, then until it has gone and `typedIn` has the keyboard again. False when
// either does not come within the generous wait.
inline bool statusWindowCameAndWent(QWidget* typedIn)
{
    PianoStatusWindow* status = testWindows().pianoStatus.get();
    return status && QTest::qWaitFor([status] { return QApplication::activeWindow() == status; }, GenerousWaitMs)
           && QTest::qWaitFor([&] { return !status->isVisible() && QApplication::activeWindow() == typedIn; },
                              GenerousWaitMs);
}

// The user goes to another window and comes back to `window`: a new activation of it. False when
// either window does not become the active one within the generous wait.
inline bool comeBackFromAnotherWindow(QWidget* window)
{
    QWidget other;
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    if (!QTest::qWaitForWindowActive(&other, GenerousWaitMs))
        return false;
    window->activateWindow();
    return QTest::qWaitForWindowActive(window, GenerousWaitMs);
}
