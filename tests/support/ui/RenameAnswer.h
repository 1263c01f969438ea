#pragma once
#include "ui/ModalAnswerer.h"
#include "banks/ui/RenameDialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <gtest/gtest.h>

// Answers the next modal box, the rename dialog: keeps the name it offered in `shown` (when
// given), types `typed` into its name field, then presses OK (or Cancel).
inline void answerRename(ModalAnswerer& answers, const QString& typed, bool ok = true, QString* shown = nullptr)
{
    answers.handleModal([typed, ok, shown](QWidget* box) {
        auto* dialog = qobject_cast<RenameDialog*>(box);
        ASSERT_NE(dialog, nullptr);
        if (shown)
            *shown = dialog->nameEdit()->text();
        dialog->nameEdit()->clear();
        dialog->nameEdit()->insert(typed);
        (ok ? dialog->okButton() : dialog->cancelButton())->click();
    });
}
