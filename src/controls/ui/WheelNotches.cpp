#include "controls/ui/WheelNotches.h"

#include <QPointer>
#include <QWheelEvent>

namespace WheelNotches {

namespace {
constexpr int Notch = 120;
// The control parts of a notch are gathered for; emptied when that control goes, so a new one
// that happens to take its place in memory starts afresh.
QPointer<QObject> gatheringFor;
int gathered = 0;
} // namespace

int take(const QWheelEvent& event, QObject* receiver)
{
    const int delta = event.angleDelta().y();
    if (gatheringFor.isNull() || gatheringFor.data() != receiver || (gathered > 0 && delta < 0)
        || (gathered < 0 && delta > 0))
        gathered = 0;
    gatheringFor = receiver;
    gathered += delta;
    const int notches = gathered / Notch; // toward zero: what is left is part of a notch
    gathered -= notches * Notch;
    return notches;
}

} // namespace WheelNotches
