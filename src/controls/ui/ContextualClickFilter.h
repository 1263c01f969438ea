#pragma once
#include <QObject>
#include <QPoint>
#include <Qt>

#include <functional>

class QAbstractItemView;
class QMouseEvent;

// Keeps a contextual click away from a program list built on an item view: the press, its
// moves, its release and a contextual double click never reach the view, so the click starts no
// drag and no rename, chooses nothing (nothing is sent or auditioned), and the view's pop-up menu
// (its context-menu event) follows. The platform sends that event for the secondary button; for
// Control with the primary one the filter sends it itself.
//
// A list whose pop-up menu acts on its selection (Selection::ForMenu) lets the click point the
// menu at a row: the row under the pointer becomes the selection alone when it lies outside the
// selection, and a row inside it keeps the selection, so the menu never acts on rows the user did
// not point at. The change is made quietly: the list's own selection signals stay silent, so the
// window auditions and sends nothing.
class ContextualClickFilter : public QObject {
    Q_OBJECT
public:
    // Told of each contextual press at its point in the view's viewport, before the menu opens
    // (the window names the row under the pointer in its menu).
    using PressHandler = std::function<void(QPoint at)>;

    // What a contextual click does to the selection.
    enum class Selection {
        Kept,    // a list without a pop-up menu: nothing changes
        ForMenu, // the pop-up menu acts on the selection: see selectsRowAlone
    };

    // Installs a filter on the view's viewport; it lives as long as the view.
    static void install(QAbstractItemView* view, PressHandler onPress = {}, Selection selection = Selection::Kept);

    // The secondary button, or the primary one with Control (Qt's Meta modifier).
    static bool isContextual(const QMouseEvent& event);

    // The rule of every program list whose pop-up menu acts on its selection: whether a
    // contextual click on row (-1: no row) makes that row the selection alone. A row outside the
    // selection does; a row inside it keeps the selection, and so does a click beside the rows.
    static bool selectsRowAlone(int row, bool rowSelected) { return row >= 0 && !rowSelected; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ContextualClickFilter(QAbstractItemView* view, PressHandler onPress, Selection selection);
    // Points the selection at the row under at, as selectsRowAlone says.
    void selectForMenu(QPoint at);

    QAbstractItemView* view_;
    PressHandler onPress_;
    Selection selection_;
    Qt::MouseButton held_ = Qt::NoButton; // the button of a contextual press that is down
};
