#pragma once
#include <QObject>
#include <QPoint>
#include <Qt>

#include <functional>

class QAbstractItemView;
class QMouseEvent;

// Keeps a contextual click away from a program list built on an item view: the press, its
// moves, its release and a contextual double click never reach the view, so the click selects
// nothing, starts no drag and no rename, and the view's pop-up menu (its context-menu event) is
// all it does. The platform sends that event for the secondary button; for Control with the
// primary button the filter sends it itself.
class ContextualClickFilter : public QObject {
    Q_OBJECT
public:
    // Told of each contextual press at its point in the view's viewport, before the menu opens
    // (the window names the row under the pointer in its menu).
    using PressHandler = std::function<void(QPoint at)>;

    // Installs a filter on the view's viewport; it lives as long as the view.
    static void install(QAbstractItemView* view, PressHandler onPress = {});

    // The secondary button, or the primary one with Control (Qt's Meta modifier).
    static bool isContextual(const QMouseEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ContextualClickFilter(QAbstractItemView* view, PressHandler onPress);

    PressHandler onPress_;
    Qt::MouseButton held_ = Qt::NoButton; // the button of a contextual press that is down
};
