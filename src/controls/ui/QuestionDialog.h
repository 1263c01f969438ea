#pragma once
#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

// The window of the three-answer message box: a fixed 327 x 88 dialog titled "Tavrin" with the
// question above the buttons "&Cancel", "&NO" and "&OK" (the default), in that tab order. A text
// of more lines than the 48-pixel text area holds makes the box taller, never cut.
class QuestionDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int NoAnswer = -1;

    explicit QuestionDialog(QWidget* parent = nullptr);

    // Shows text (word-wrapped, centred) and fits the box's height to it by its font metrics.
    void setText(const QString& text);
    // Shows the buttons of the answers asked for and hides the others.
    void showAnswers(bool cancel, bool ok, bool no);

    // The label that shows the text, and the button of an answer (0 "&Cancel", 1 "&OK", 2 "&NO").
    QLabel* textLabel() const { return textLabel_; }
    QPushButton* answerButton(int answer) const { return answerButtons_.at(std::size_t(answer)); }

    // The action of all three buttons: keeps the button's index as the answer and closes.
    void answerPressed(int button);
    // The answer given by a button, or NoAnswer while none was clicked.
    int answer() const { return answer_; }

private:
    QLabel* textLabel_ = nullptr;
    std::array<QPushButton*, 3> answerButtons_{}; // indexed by answer
    int answer_ = NoAnswer;
};
