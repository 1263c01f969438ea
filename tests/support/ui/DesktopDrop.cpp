/*
 * Lets a test hand a drop to a widget the way the platform would, without a real drag: dropData
 * finds the widget under the point that takes drops and sends it an enter, a move and a drop,
 * stopping at the first one refused. dropFiles wraps local paths as file URLs for it. OtherWindow
 * is a separate top-level window that a test makes active and waits on.
 */
#include "DesktopDrop.h"

#include "Waits.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>

bool dropData(QWidget* widget, QPoint at, const QMimeData& data)
{
    QWidget* window = widget->window();
    const QPoint inWindow = widget->mapTo(window, at);
    QWidget* target = window->childAt(inWindow);
    if (!target)
        target = window;
    // Climbs to the nearest parent that takes drops, stopping at the window; the window itself may
    // take none, hence the check below.
    while (!target->isWindow() && !target->acceptDrops())
        target = target->parentWidget();
    if (!target->acceptDrops())
        return false;
    // childAt worked in window coordinates; the events need the target's own.
    const QPoint point = target->mapFrom(window, inWindow);

    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    // The move that follows the entry comes taken, as the entry was: a widget that leaves
    // moves alone keeps taking the drag.
    QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    move.setDropAction(enter.dropAction());
    move.accept();
    QApplication::sendEvent(target, &move);
    if (!move.isAccepted())
        return false;
    QDropEvent drop(QPointF(point), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

bool dropFiles(QWidget* widget, QPoint at, const QStringList& paths)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    return dropData(widget, at, data);
}

OtherWindow::OtherWindow() : QWidget(nullptr, Qt::Window)
{
    setWindowTitle(QStringLiteral("Other window"));
    setGeometry(40, 40, 200, 150);
}

bool OtherWindow::activate()
{
    show();
    raise();
    activateWindow();
    // False when the window manager has not made it active within GenerousWaitMs.
    return QTest::qWaitFor([this] { return QApplication::activeWindow() == this; }, GenerousWaitMs);
}
