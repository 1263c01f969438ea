#pragma once
#include "platform/UserNotice.h"

#include <QPointer>

class QuestionDialog;

// What the user sees of core code's notices and questions: the application's message box
// (QuestionBox::ask), with only OK for a notice and the buttons asked for a question, whose
// answer ask returns; and the platform's question box (QMessageBox) for askYesNoCancel. The shell
// makes it the target of the Core's notices at start-up.
class DialogNotice : public platform::UserNotice {
public:

    void tell(const QString& text) override;
    Answer ask(const QString& text, Buttons buttons) override;
    Answer askYesNoCancel(const QString& text) override;
    // The same box with only OK, shown without a modal loop; while it is on screen a new text
    // replaces its text, so a burst of messages gives one box. OK closes it.
    void inform(const QString& text) override;

    // The box Inform shows, while it is on screen (null otherwise).
    QuestionDialog* informBox() const;

private:
    QPointer<QuestionDialog> informBox_;
};
