#pragma once
#include "editor/panels/GroupPanel.h"
#include "FreshCore.h"
#include "midi/ControllerNames.h"
#include "midisetup/ComputerKeyPiano.h"
#include "model/EditSession.h"
#include "ui/SavedPictures.h"
#include "params/ParameterEntries.h"
#include "params/ParameterEntry.h"
#include "params/ParameterMap.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

// What the panel tests do again and again: reach entries and the edit buffer, give values as the
// instrument does, drive the mouse and the wheel, and keep pictures.

inline ParameterEntry& entry(int offset) { return *testCore().parameters.entry(offset); }
inline Program& edit() { return testCore().editSession.buffer(); }

// A value as the instrument or a loaded program gives it: stored and shown, nothing sent.
inline void receive(int offset, int value)
{
    EditSession::Applying guard(testCore().editSession, Origin::Stored);
    testCore().editSession.set(offset, value, Origin::Instrument);
}

// The four controller messages of one NRPN on the global channel.
inline QList<QByteArray> nrpn(int number, int value)
{
    const char status = char(0xB0 + testCore().midi.channel());
    auto cc = [status](int c, int v) { return QByteArray{} + status + char(c) + char(v); };
    return {cc(99, number / 128), cc(98, number % 128), cc(6, value / 128), cc(38, value % 128)};
}
// A controller message on channel 1 (the touch sliders').
inline QByteArray cc(int controller, int value)
{
    return QByteArray{} + char(0xB0) + char(controller) + char(value);
}

// --- mouse ---
inline void press(QWidget* w, QPoint at, Qt::MouseButton b = Qt::LeftButton) { QTest::mousePress(w, b, {}, at); }
inline void release(QWidget* w, QPoint at, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseRelease(w, b, {}, at); }
inline void click(QWidget* w, QPoint at, Qt::MouseButton b = Qt::LeftButton)
{
    press(w, at, b);
    release(w, at, b);
}
// A pointer move with the button held (a drag step).
inline void drag(QWidget* w, QPoint at, Qt::MouseButton b = Qt::LeftButton)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton, b, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}
// The pointer comes to rest over `at` and the wheel turns by whole notches, up (+) or down (-).
inline void wheel(QWidget* w, QPoint at, int notches)
{
    QTest::mouseMove(w, at);
    QWheelEvent event(QPointF(at), w->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}
// The middle of an entry's rectangle on its panel.
inline QPoint centreOf(int offset)
{
    const ParameterEntry& e = entry(offset);
    return {e.rectLeft() + e.rectWidth() / 2, e.rectTop() + e.rectHeight() / 2};
}

// --- pictures, in the build folder ---
inline QString pictureFolder() { return SavedPictures::folder(QStringLiteral("panels_pictures")); }
inline void savePicture(QWidget* w, const QString& name)
{
    w->grab().save(pictureFolder() + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// A piece of a panel's picture, and one pixel of it, in plain 32-bit colour.
inline QImage pieceOf(GroupPanel& panel, QRect r) { return panel.picture().copy(r).convertToFormat(QImage::Format_ARGB32); }
inline QRgb pixelOf(GroupPanel& panel, int x, int y) { return panel.picture().pixel(x, y) | 0xff000000u; }
