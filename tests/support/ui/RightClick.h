#pragma once
#include <QPoint>
#include <Qt>

class QWidget;

// A right click at a point of a widget as the platform delivers it: the press, then the
// context-menu request at the same point (after the press, as on X11 and macOS), then the
// release, with those keys held. The request goes to the widget and, when it ignores it, on to
// its parents.
void rightClick(QWidget* widget, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
