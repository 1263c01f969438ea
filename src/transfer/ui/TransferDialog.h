#pragma once
#include <QFont>
#include <QRect>
#include <QString>

class QDialog;
class QLabel;
class QPushButton;
class QTimer;
class QWidget;

// What the transfer windows share of their layout: the window frame (title, fixed size, close
// box, discarded when closed), fonts, buttons, labels and timers, each at the place its window
// gives.
namespace TransferDialog {

// Title, fixed size, a close box (and a minimise box when asked), modal when asked; the window
// is discarded when it closes.
void frame(QDialog* window, const QString& title, int width, int height, bool minimiseBox, bool modal);
// A push button of the system font at 11 pixels; the default button answers Return.
QPushButton* button(QWidget* parent, const QString& text, const QRect& place, bool isDefault = false);
QLabel* label(QWidget* parent, const QString& text, const QRect& place, const QFont& font = QFont());
// A timer of the window with its period; single shot when asked. It never fires early: a pause the
// user set between messages to the instrument is at least that long.
QTimer* timer(QWidget* parent, int periodMs, bool singleShot);

} // namespace TransferDialog
