/*
 * Presents core notices and questions to the user: tell and ask hand the text to QuestionBox::ask,
 * askYesNoCancel runs a platform message box modally over the active window, and inform keeps one
 * non-modal box whose text each call replaces.
 */
#include "controls/ui/DialogNotice.h"

#include "controls/ui/QuestionBox.h"
#include "controls/ui/QuestionDialog.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

void DialogNotice::tell(const QString& text)
{
    QuestionBox::ask(text, OkOnly);
}

platform::UserNotice::Answer DialogNotice::ask(const QString& text, Buttons buttons)
{
    return QuestionBox::ask(text, buttons);
}

platform::UserNotice::Answer DialogNotice::askYesNoCancel(const QString& text)
{
    QPointer<QMessageBox> box = new QMessageBox(QMessageBox::Question, QString(), text,
                                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                                QApplication::activeWindow());
    box->setEscapeButton(QMessageBox::Cancel);
    const int clicked = box->exec();
    // A box closed without a button, or taken away while open, answers Cancel.
    if (!box)
        return Cancel;
    delete box.data();
    // Yes and No map to themselves; any other result, such as the Escape button, gives Cancel.
    return clicked == QMessageBox::Yes ? Yes : clicked == QMessageBox::No ? No : Cancel;
}

void DialogNotice::inform(const QString& text)
{
    if (!informBox_) {
        // Over the active window, but not inside a question's box, which goes when answered.
        QWidget* over = QApplication::activeWindow();
        if (qobject_cast<QuestionDialog*>(over))
            over = over->parentWidget();
        auto* box = new QuestionDialog(over);
        // Deleted on close, so OK empties informBox_ and the next call builds a fresh box over the
        // window active then.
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
