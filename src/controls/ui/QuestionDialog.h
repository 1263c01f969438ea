#pragma once
#include "platform/UserNotice.h"

#include <QDialog>

#include <array>
#include <optional>

class QLabel;
class QPushButton;

// The window of the three-answer message box: a fixed 327 x 88 dialog titled "Tavrin" with the
// question above the buttons "&Cancel", "&NO" and "&OK" (the default), in that tab order. A text
// of more lines than the 48-pixel text area holds makes the box taller, never cut.
class QuestionDialog : public QDialog {
    Q_OBJECT
public:
    using Answer = platform::UserNotice::Answer;

    explicit QuestionDialog(QWidget* parent = nullptr);

    // Shows text (word-wrapped, centred) and fits the box's height to it by its font metrics.
    void setText(const QString& text);
    // Shows the buttons of the answers asked for and hides the others.
    void showAnswers(platform::UserNotice::Buttons buttons);

    // The label that shows the text, and the button of an answer (Cancel "&Cancel", Ok "&OK", No "&NO").
    QLabel* textLabel() const { return textLabel_; }
    QPushButton* answerButton(Answer answer) const { return answerButtons_.at(std::size_t(answer)); }

    // The action of all three buttons: keeps the button's answer and closes.
    void answerPressed(Answer answer);
    // The answer given by a button, none while no button was clicked.
    std::optional<Answer> answer() const { return answer_; }

private:
    QLabel* textLabel_ = nullptr;
    std::array<QPushButton*, 3> answerButtons_{}; // indexed by answer
    std::optional<Answer> answer_;
};
