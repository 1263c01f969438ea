#pragma once
#include <QPoint>
#include <QStringList>
#include <QWidget>

class QMimeData;

// What a drag carries, let go over a point of a widget, as the platform hands a drag to the
// widget's window: the widget under the point that takes drops, or the nearest of its parents
// that does, is entered, moved over and dropped on, and each event goes on to its parents while
// none takes it, as Qt passes drags on. True when the drop was taken.
bool dropData(QWidget* widget, QPoint at, const QMimeData& data);
// Files dragged from another application (a file manager), let go there.
bool dropFiles(QWidget* widget, QPoint at, const QStringList& paths);

// A window away from the ones under test: the file manager a drag from another application
// starts in, or another window of the editor that a program is dragged from.
class OtherWindow : public QWidget {
public:
    OtherWindow();
    // Shows it and makes it the active window (again: a box that closed may have left another
    // one active); true once QApplication::activeWindow() is this window.
    bool activate();
};
