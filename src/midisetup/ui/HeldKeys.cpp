/*
 * Follows which computer keys are held, by the character each types, through an event filter on
 * the whole application. The constructor installs the filter and empties the set whenever the
 * application stops being active. The destructor removes the filter. The filter only watches and
 * lets every event pass on.
 */
#include "midisetup/ui/HeldKeys.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace {

// The character a key types, without Shift: letters in lower case; -1 for keys that type no
// character this tester follows.
int characterOf(const QKeyEvent* event)
{
    const int key = event->key();
    // Qt's letter key codes are the upper-case letters, so A-Z map to 'a'-'z' whether Shift is
    // down or not.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return 'a' + (key - Qt::Key_A);
    // Other printable keys keep their Qt key code, which for Key_Space to Key_AsciiTilde equals
    // the character's code.
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
        return key;
    return -1;
}

} // namespace

HeldKeys::HeldKeys(QObject* parent)
    : QObject(parent)
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(gui, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state != Qt::ApplicationActive)
                held_.clear();
        });
    }
}

HeldKeys::~HeldKeys()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool HeldKeys::isHeld(int code) const { return held_.contains(code); }

bool HeldKeys::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int code = characterOf(key);
        // Auto-repeat events are skipped, so a repeat's synthetic release does not drop a key
        // still held.
        if (code >= 0 && !key->isAutoRepeat()) {
            if (type == QEvent::KeyPress)
                held_.insert(code);
            else
                held_.remove(code);
        }
    }
    // The base filter is consulted and nothing is consumed, so the key still reaches its widget.
    return QObject::eventFilter(watched, event);
}
