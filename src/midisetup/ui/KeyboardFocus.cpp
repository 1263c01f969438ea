/*
 * Tells whether the focused widget takes typed text, judged by its widget class, so the
 * computer-keyboard piano can stay silent while the user types.
 */
#include "midisetup/ui/KeyboardFocus.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace KeyboardFocus {

bool typesText()
{
    const QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return false;
    // A non-editable combo box takes no text and counts as no text field.
    if (const auto* combo = qobject_cast<const QComboBox*>(focus))
        return combo->isEditable();
    return qobject_cast<const QLineEdit*>(focus) || qobject_cast<const QTextEdit*>(focus)
           || qobject_cast<const QPlainTextEdit*>(focus) || qobject_cast<const QAbstractSpinBox*>(focus);
}

} // namespace KeyboardFocus
