/*
 * An event filter on an item view's viewport that takes right presses and Meta+left presses as
 * contextual. It can select the row under the pointer, calls the host's press handler, and sends a
 * context-menu event for Meta+left. It swallows the press, and the moves and release of the same
 * button. Plain presses reset the held button and pass through untouched.
 */
#include "controls/ui/ContextualClickFilter.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QItemSelectionModel>
#include <QMouseEvent>

ContextualClickFilter::ContextualClickFilter(QAbstractItemView* view, PressHandler onPress, Selection selection)
    : QObject(view), view_(view), onPress_(std::move(onPress)), selection_(selection)
{
}

void ContextualClickFilter::install(QAbstractItemView* view, PressHandler onPress, Selection selection)
{
    // The filter's parent is the view, so it is deleted along with the view.
    view->viewport()->installEventFilter(new ContextualClickFilter(view, std::move(onPress), selection));
}

void ContextualClickFilter::selectForMenu(QPoint at)
{
    const QModelIndex row = view_->indexAt(at);
    QItemSelectionModel* selection = view_->selectionModel();
    // The row index is -1 over empty space; the selection changes only when selectsRowAlone
    // accepts the row and its current selected state.
    if (!selection || !selectsRowAlone(row.isValid() ? row.row() : -1, selection->isSelected(row)))
        return;
    {
        // The window hears nothing of it: a contextual click chooses no program to send.
        const QSignalBlocker quiet(selection);
        // The blocker's scope ends here, so later selection changes signal as usual.
        selection->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    view_->viewport()->update();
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
            // Clearing held_ lets a later plain release and moves reach the view.
            held_ = Qt::NoButton;
            return false;
        }
        held_ = mouse->button();
        const QPoint at = mouse->position().toPoint();
        if (selection_ == Selection::ForMenu)
            selectForMenu(at);
        if (onPress_)
            onPress_(at);
        // Only a Meta+left press gets a context-menu event from here, carrying the press's local
        // and global points and modifiers.
        if (mouse->button() != Qt::RightButton) {
            QContextMenuEvent menu(QContextMenuEvent::Mouse, at, mouse->globalPosition().toPoint(), mouse->modifiers());
            QApplication::sendEvent(watched, &menu);
        }
        // Swallowing the press keeps the view's own click handling from changing the selection.
        return true;
    }
    case QEvent::MouseMove:
        // The release of a press that opened a menu goes to the menu: only a button still down
        // counts.
        return held_ != Qt::NoButton && (static_cast<QMouseEvent*>(event)->buttons() & held_);
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A release of any other button than the held one passes through.
        if (held_ == Qt::NoButton || mouse->button() != held_)
            return false;
        held_ = Qt::NoButton;
        return true;
    }
    default:
        return false;
    }
}
