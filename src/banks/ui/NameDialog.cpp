#include "banks/ui/NameDialog.h"

#include "banks/NameValidator.h"
#include "model/Program.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

NameDialog::NameDialog(Qt::WindowFlags flags)
    : QDialog(nullptr, flags)
{
    // Made first, the name field comes first in the focus chain too.
    nameEdit = new QLineEdit(this);
    nameEdit->setMaxLength(Program::NameLength);
    nameEdit->setValidator(new NameValidator(nameEdit));
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    okButton = new QPushButton(QStringLiteral("OK"), this);
    for (QPushButton* button : {cancelButton, okButton}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
    }
    okButton->setDefault(true);
    categoryCaption = new QLabel(QStringLiteral("Program Category:"), this);
    categoryLabel = new QLabel(QStringLiteral("Category"), this);
    categoryLabel->installEventFilter(this);
    categoryCaption->installEventFilter(this);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(okButton, &QPushButton::clicked, this, [this] { okPressed(); });
}

void NameDialog::showName(const QString& name)
{
    nameEdit->setText(name);
    nameEdit->selectAll();
}

void NameDialog::focusName()
{
    nameEdit->setFocus(Qt::OtherFocusReason);
    nameEdit->selectAll();
}

void NameDialog::showEvent(QShowEvent* event)
{
    // Before the dialog looks for a focus of its own, which would be its default button.
    focusName();
    QDialog::showEvent(event);
}

bool NameDialog::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == categoryLabel || watched == categoryCaption) && event->type() == QEvent::MouseButtonPress) {
        popUpCategoryMenu();
        return false;
    }
    return QDialog::eventFilter(watched, event);
}
