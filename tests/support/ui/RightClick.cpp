/*
 * Delivers a right click as press, context-menu request and release, and stops early once the
 * widget is gone.
 */
#include "RightClick.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QPointer>
#include <QTest>
#include <QWidget>

void rightClick(QWidget* widget, QPoint at, Qt::KeyboardModifiers modifiers)
{
    // The QPointer becomes null if the press or the request deletes the widget, so the later steps
    // never touch a destroyed target.
    QPointer<QWidget> target = widget;
    QTest::mousePress(widget, Qt::RightButton, modifiers, at);
    if (!target)
        return;
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at), modifiers);
    QApplication::sendEvent(widget, &request);
    if (target)
        QTest::mouseRelease(widget, Qt::RightButton, modifiers, at);
}
