#include "controls/ui/QuestionBox.h"

#include "controls/ui/QuestionDialog.h"

#include <QApplication>
#include <QPointer>

namespace QuestionBox {

int ask(const QString& text, bool showCancel, bool showOK, bool showNO)
{
    // Each question gets a fresh window, closed by its answer.
    QPointer<QuestionDialog> box = new QuestionDialog(QApplication::activeWindow());
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    box->setText(text);
    box->showAnswers(showCancel, showOK, showNO);
    box->exec();
    // Without a button (Escape, closed by the window manager, the box destroyed while open)
    // the answer is Cancel: a question nobody answered must never count as consent.
    const int answer = box ? box->answer() : QuestionDialog::NoAnswer;
    delete box.data();
    return answer == QuestionDialog::NoAnswer ? 0 : answer;
}

} // namespace QuestionBox
