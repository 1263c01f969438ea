#pragma once
#include "Waits.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

// Runs the event loop until the condition holds or GenerousWaitMs passed; true when it holds.
// For tests without QTest's waits: what another thread hands over arrives through the loop.
template <class Condition>
bool waitUntil(Condition done, int ms = GenerousWaitMs)
{
    QDeadlineTimer deadline(ms);
    QTimer look; // wakes the loop now and then for a look at the condition
    look.start(5);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}
