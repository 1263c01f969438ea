#pragma once
#include "controls/ui/PictureButton.h"

#include <QColor>
#include <QRect>
#include <QString>

class CaptionedLedSwitch;
class QLabel;
class QWidget;

// What the bank manager's panes share of their look: the label colours and fonts and the
// window's push buttons.
namespace BankManagerLook {

inline const QColor LabelText(0xFF, 0xFF, 0xFF);
inline const QColor LabelHover(0xFF, 0xE9, 0xD2);

void setLabelFont(QLabel* label, int pixelSize, bool bold);
void setTextColour(QWidget* w, const QColor& colour);
// A push button at `bounds` on `parent`, named `name`; it takes its picture and `caption` once
// it opens (no caption: it keeps the one it was made with).
PictureButton* pushButton(QWidget* parent, const QString& name, const QRect& bounds, const QString& caption = QString());
// One of the window's nine command buttons, by its number in the design (0 "Add Current Program",
// 1-4 the bank's Load, Save, Receive, Transmit, 5-8 the library's Load, Save, New, Import): a push
// button named "CommandButton" and that number, whose click runs `pressed` (a member function of
// `receiver`, or a function).
PictureButton* commandButton(QWidget* parent, int number, const QRect& bounds, const char* caption);
template <typename Receiver, typename Pressed>
PictureButton* commandButton(QWidget* parent, int number, const QRect& bounds, const char* caption, Receiver* receiver,
                             Pressed pressed)
{
    PictureButton* button = commandButton(parent, number, bounds, caption);
    QObject::connect(button, &PictureButton::changed, receiver, pressed);
    return button;
}

// A switch with its caption at `bounds` on `parent`, named `name`, with its tool tip; it takes
// the caption once it opens.
CaptionedLedSwitch* captionedSwitch(QWidget* parent, const QString& name, const QRect& bounds, const QString& caption,
                                    const QString& toolTip);

} // namespace BankManagerLook
