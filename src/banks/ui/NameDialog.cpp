/*
 * Builds the shared part of the program-naming dialogs: a name field limited to
 * Program::NameLength and checked by NameValidator, OK and Cancel buttons, and a clickable
 * category label and caption. Subclasses supply okPressed and popUpCategoryMenu, and presses on
 * either label reach popUpCategoryMenu through this dialog's event filter. showCategory stores the
 * category that category() hands to OK.
 */
#include "banks/ui/NameDialog.h"

#include "banks/NameValidator.h"
#include "controls/ui/DrawHelpers.h"
#include "model/Program.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

NameDialog::NameDialog(Qt::WindowFlags flags)
    : QDialog(nullptr, flags)
{
    // Made first, the name field comes first in the focus chain too.
    nameEdit_ = new QLineEdit(this);
    nameEdit_->setMaxLength(Program::NameLength);
    nameEdit_->setValidator(new NameValidator(nameEdit_));
    cancelButton_ = new QPushButton(QStringLiteral("Cancel"), this);
    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    for (QPushButton* button : {cancelButton_, okButton_}) {
        button->setFocusPolicy(Qt::NoFocus);
        // With no focus and no auto-default, neither button can take Space or Return from the name
        // field.
        button->setAutoDefault(false);
    }
    okButton_->setDefault(true);
    categoryCaption_ = new QLabel(QStringLiteral("Program Category:"), this);
    categoryLabel_ = new QLabel(QStringLiteral("Category"), this);
    categoryLabel_->installEventFilter(this);
    categoryCaption_->installEventFilter(this);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(okButton_, &QPushButton::clicked, this, [this] { okPressed(); });
}

void NameDialog::showName(const QString& name)
{
    nameEdit_->setText(name);
    nameEdit_->selectAll();
}

void NameDialog::showCategory(int category, const QString& name)
{
    category_ = category;
    categoryLabel_->setText(name);
}

void NameDialog::colourCategoryName(const QColor& light, std::optional<QColor> dark)
{
    // The appearance is read once per call; with no dark colour in dark mode the palette keeps its
    // inherited colour.
    const std::optional<QColor> colour = DrawHelpers::darkMode() ? dark : light;
    if (!colour)
        return;
    QPalette p = categoryLabel_->palette();
    p.setColor(QPalette::WindowText, *colour);
    categoryLabel_->setPalette(p);
}

void NameDialog::focusName()
{
    nameEdit_->setFocus(Qt::OtherFocusReason);
    nameEdit_->selectAll();
}

void NameDialog::showEvent(QShowEvent* event)
{
    // Before the dialog looks for a focus of its own, which would be its default button.
    focusName();
    // The focus is set before the base show handling, so the name field holds it when the dialog
    // appears.
    QDialog::showEvent(event);
}

bool NameDialog::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == categoryLabel_ || watched == categoryCaption_) && event->type() == QEvent::MouseButtonPress) {
        popUpCategoryMenu();
        // Returning false still lets the label receive the press after the menu is handled.
        return false;
    }
    return QDialog::eventFilter(watched, event);
}
