#include "controls/ui/QuestionBox.h"

#include "controls/ui/QuestionDialog.h"

#include <QApplication>
#include <QPointer>

namespace QuestionBox {

platform::UserNotice::Answer ask(const QString& text, platform::UserNotice::Buttons buttons)
{
    // Each question gets a fresh window, closed by its answer.
    QPointer<QuestionDialog> box = new QuestionDialog(QApplication::activeWindow());
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    box->setText(text);
    box->showAnswers(buttons);
    box->exec();
    // Without a button (Escape, closed by the window manager, the box destroyed while open)
    // the answer is Cancel: a question nobody answered must never count as consent.
    const std::optional<QuestionDialog::Answer> answer = box ? box->answer() : std::nullopt;
    delete box.data();
    return answer.value_or(platform::UserNotice::Cancel);
}

} // namespace QuestionBox
