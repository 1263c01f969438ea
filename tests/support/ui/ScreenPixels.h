#pragma once
#include <QCoreApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWidget>

// What the screen shows of a widget: its part of its window's surface as last painted there.
// QWidget::grab() paints the widget afresh, so it shows a change even when nothing asked for a
// repaint; the screen keeps the old picture until the widget repaints itself.
inline QImage screenPixels(QWidget* w)
{
    QWidget* top = w->window();
    const QPoint at = w->mapTo(top, QPoint(0, 0));
    return top->screen()->grabWindow(top->winId(), at.x(), at.y(), w->width(), w->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The widget as it paints itself now, in the same form.
inline QImage freshPixels(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Lets the event loop run until the screen shows what the widget paints now; false when it
// never does within the time-out (a change that never asked for a repaint).
inline bool screenCaughtUp(QWidget* w, int timeoutMs = 5000)
{
    QCoreApplication::processEvents();
    return QTest::qWaitFor([w] { return screenPixels(w) == freshPixels(w); }, timeoutMs);
}
