/*
 * Builds the question window: a word-wrapped, centred label above three fixed-position buttons.
 * Clicking a button records its answer and accepts the dialog. setText grows the label to the
 * height of the wrapped text, never below 48 pixels, and moves the buttons and the window's bottom
 * down with it. showAnswers only hides buttons, so the visible ones keep their places.
 */
#include "controls/ui/QuestionDialog.h"

#include "controls/PanelLook.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {
// The layout: the text area at (7, 5), 316 x 48, the buttons 6 pixels below it.
constexpr int TextLeft = 7, TextTop = 5, TextWidth = 316, TextHeight = 48;
// These add up to the starting height: 5 + 48 + 6 + 20 + 9 = 88, with the buttons at y 59.
constexpr int ButtonGap = 6, ButtonHeight = 20, BottomMargin = 9;
// Room kept free above the first and below the last line, so no glyph touches the edge.
constexpr int TextMargin = 2;
} // namespace

QuestionDialog::QuestionDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Tavrin"));
    setFixedSize(327, 88);
    setSizeGripEnabled(false);

    textLabel_ = new QLabel(QStringLiteral("-"), this);
    textLabel_->setGeometry(TextLeft, TextTop, TextWidth, TextHeight);
    textLabel_->setAlignment(Qt::AlignCenter);
    textLabel_->setWordWrap(true);
    textLabel_->setFont(PanelLook::font(QStringLiteral("System"), 12));
    textLabel_->setAttribute(Qt::WA_TranslucentBackground);

    struct Design {
        Answer answer;
        const char* caption;
        int left;
    };
    // Creation order is not position or tab order; each button is stored at its answer's index,
    // which is how answerButton finds it.
    static constexpr Design designs[3] = {
        {Answer::Cancel, "&Cancel", 43}, {Answer::Ok, "&OK", 217}, {Answer::No, "&NO", 130}};
    for (const Design& design : designs) {
        auto* button = new QPushButton(QString::fromLatin1(design.caption), this);
        button->setGeometry(design.left, 59, 75, 20);
        button->setFont(PanelLook::font(QStringLiteral("System"), 11));
        // Return answers the default button (OK) whichever button has the focus.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, answer = design.answer] { answerPressed(answer); });
        answerButtons_[std::size_t(design.answer)] = button;
    }
    answerButton(Answer::Ok)->setDefault(true);
    // Tab order runs left to right: Cancel at 43, NO at 130, OK at 217.
    setTabOrder(answerButton(Answer::Cancel), answerButton(Answer::No));
    setTabOrder(answerButton(Answer::No), answerButton(Answer::Ok));
}

void QuestionDialog::setText(const QString& text)
{
    textLabel_->setText(text);
    // The height the wrapped text takes at the label's width, by the label's own font metrics.
    const QRect needed = QFontMetrics(textLabel_->font())
                             .boundingRect(QRect(0, 0, TextWidth, 100000),
                                           int(Qt::AlignCenter | Qt::TextWordWrap), text);
    // Text up to 44 pixels high keeps the designed height. Text 60 high gives 64, which puts the
    // buttons at 75 and makes the window 104 high.
    const int height = std::max(TextHeight, needed.height() + 2 * TextMargin);
    textLabel_->setGeometry(TextLeft, TextTop, TextWidth, height);
    const int buttonsTop = TextTop + height + ButtonGap;
    for (QPushButton* b : answerButtons_)
        b->move(b->x(), buttonsTop);
    setFixedSize(width(), buttonsTop + ButtonHeight + BottomMargin);
}

void QuestionDialog::showAnswers(platform::UserNotice::Buttons buttons)
{
    using Button = platform::UserNotice::Button;
    answerButton(Answer::Cancel)->setVisible(buttons.testFlag(Button::Cancel));
    answerButton(Answer::Ok)->setVisible(buttons.testFlag(Button::Ok));
    answerButton(Answer::No)->setVisible(buttons.testFlag(Button::No));
}

void QuestionDialog::answerPressed(Answer answer)
{
    // The answer is stored before accept ends exec, so the caller can read it afterwards.
    answer_ = answer;
    accept();
}
