#include "controls/ui/DialogNotice.h"

#include "controls/ui/QuestionBox.h"
#include "controls/ui/QuestionDialog.h"

#include <QApplication>

void DialogNotice::tell(const QString& text)
{
    QuestionBox::ask(text, OkOnly);
}

platform::UserNotice::Answer DialogNotice::ask(const QString& text, Buttons buttons)
{
    return QuestionBox::ask(text, buttons);
}

void DialogNotice::inform(const QString& text)
{
    if (!informBox_) {
        // Over the active window, but not inside a question's box, which goes when answered.
        QWidget* over = QApplication::activeWindow();
        if (qobject_cast<QuestionDialog*>(over))
            over = over->parentWidget();
        auto* box = new QuestionDialog(over);
        box->setAttribute(Qt::WA_DeleteOnClose, true);
        box->setModal(false);
        box->showAnswers(OkOnly);
        informBox_ = box;
    }
    informBox_->setText(text);
    informBox_->show();
    informBox_->raise();
}

QuestionDialog* DialogNotice::informBox() const { return informBox_.data(); }
