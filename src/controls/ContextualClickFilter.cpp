/*
 * Stops contextual presses on a program list's viewport from doing anything but open its menu. A
 * press or double click with the secondary button, or the primary button with Meta, is swallowed
 * and reported to onPress_. For the primary button with Meta, a context-menu event is also sent.
 * held_ keeps the contextual button so its moves and release are swallowed too, and an ordinary
 * press clears it and passes through.
 */
#include "controls/ContextualClickFilter.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>

// The view becomes the filter's parent, so the filter is deleted with the view.
ContextualClickFilter::ContextualClickFilter(QAbstractItemView* view, PressHandler onPress)
    : QObject(view), onPress_(std::move(onPress))
{
}

void ContextualClickFilter::install(QAbstractItemView* view, PressHandler onPress)
{
    view->viewport()->installEventFilter(new ContextualClickFilter(view, std::move(onPress)));
}

bool ContextualClickFilter::isContextual(const QMouseEvent& event)
{
    return event.button() == Qt::RightButton
           || (event.button() == Qt::LeftButton && (event.modifiers() & Qt::MetaModifier));
}

bool ContextualClickFilter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!isContextual(*mouse)) {
            held_ = Qt::NoButton;
            return false;
        }
        held_ = mouse->button();
        const QPoint at = mouse->position().toPoint();
        if (onPress_)
            onPress_(at);
        // The platform already sends a context-menu event for the secondary button, so one is
        // built here only for the primary button with Meta.
        if (mouse->button() != Qt::RightButton) {
            QContextMenuEvent menu(QContextMenuEvent::Mouse, at, mouse->globalPosition().toPoint(), mouse->modifiers());
            QApplication::sendEvent(watched, &menu);
        }
        // Returning true keeps the press from the view, so it neither selects nor starts a drag.
        return true;
    }
    case QEvent::MouseMove:
        // The release of a press that opened a menu goes to the menu: only a button still down
        // counts.
        return held_ != Qt::NoButton && (static_cast<QMouseEvent*>(event)->buttons() & held_);
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A release with nothing held, or of another button, goes on to the view.
        if (held_ == Qt::NoButton || mouse->button() != held_)
            return false;
        held_ = Qt::NoButton;
        return true;
    }
    default:
        return false;
    }
}
