#include "controls/ui/QuestionDialog.h"

#include "controls/PanelLook.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {
// The layout: the text area at (7, 5), 316 x 48, the buttons 6 pixels below it.
constexpr int TextLeft = 7, TextTop = 5, TextWidth = 316, TextHeight = 48;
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

    textLabel = new QLabel(QStringLiteral("-"), this);
    textLabel->setGeometry(TextLeft, TextTop, TextWidth, TextHeight);
    textLabel->setAlignment(Qt::AlignCenter);
    textLabel->setWordWrap(true);
    textLabel->setFont(PanelLook::font(QStringLiteral("System"), 12));
    textLabel->setAttribute(Qt::WA_TranslucentBackground);

    struct Design {
        const char* caption;
        int left;
    };
    static constexpr Design designs[3] = {{"&Cancel", 43}, {"&OK", 217}, {"&NO", 130}};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(QString::fromLatin1(designs[i].caption), this);
        button->setGeometry(designs[i].left, 59, 75, 20);
        button->setFont(PanelLook::font(QStringLiteral("System"), 11));
        // Return answers the default button (OK) whichever button has the focus.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, i] { answerPressed(i); });
        answerButtons[static_cast<size_t>(i)] = button;
    }
    answerButtons[1]->setDefault(true);
    setTabOrder(answerButtons[0], answerButtons[2]);
    setTabOrder(answerButtons[2], answerButtons[1]);
}

void QuestionDialog::setText(const QString& text)
{
    textLabel->setText(text);
    // The height the wrapped text takes at the label's width, by the label's own font metrics.
    const QRect needed = QFontMetrics(textLabel->font())
                             .boundingRect(QRect(0, 0, TextWidth, 100000),
                                           int(Qt::AlignCenter | Qt::TextWordWrap), text);
    const int height = std::max(TextHeight, needed.height() + 2 * TextMargin);
    textLabel->setGeometry(TextLeft, TextTop, TextWidth, height);
    const int buttonsTop = TextTop + height + ButtonGap;
    for (QPushButton* b : answerButtons)
        b->move(b->x(), buttonsTop);
    setFixedSize(width(), buttonsTop + ButtonHeight + BottomMargin);
}

void QuestionDialog::answerPressed(int button)
{
    answer_ = button;
    accept();
}
