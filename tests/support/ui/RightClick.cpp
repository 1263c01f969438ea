#include "RightClick.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QPointer>
#include <QTest>
#include <QWidget>

void rightClick(QWidget* widget, QPoint at)
{
    QPointer<QWidget> target = widget;
    QTest::mousePress(widget, Qt::RightButton, Qt::NoModifier, at);
    if (!target)
        return;
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at), Qt::NoModifier);
    QApplication::sendEvent(widget, &request);
    if (target)
        QTest::mouseRelease(widget, Qt::RightButton, Qt::NoModifier, at);
}
