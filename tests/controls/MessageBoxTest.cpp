/*
 * Drives QuestionBox::ask and the core's notices through QuestionDialog boxes, with a
 * ModalAnswerer that acts on each modal box as it opens: it clicks queued buttons, presses keys,
 * closes the window or runs a given handler, and records each question it sees. Tests check the
 * box's title, size, button places, default button and tab order, the answer each button or kind
 * of closing gives, wrapping and uncut text, and that a burst of device messages opens one
 * non-modal notice instead of a modal loop.
 */
#include "ControlsTestHost.h"
#include "sim/CoreRoad.h"
#include "FreshCore.h"
#include "Waits.h"
#include "controls/ui/DialogNotice.h"
#include "controls/ui/QuestionBox.h"
#include "controls/ui/QuestionDialog.h"
#include "midi/InstrumentSysex.h"
#include "ui/ModalAnswerer.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class MessageBoxTest : public ::testing::Test {};

// What lookAt reads from an open box; buttons and lefts share the same left-to-right order.
struct BoxLook {
    QString title;
    QSize size;
    QStringList buttons; // visible, left to right
    QList<int> lefts;
    QString defaultButton;
    QStringList tabOrder;
};

// Looks at the box while it is open.
BoxLook lookAt(QWidget* w)
{
    BoxLook look;
    // A widget that is not a QuestionDialog gives an empty look, which then fails every
    // comparison.
    auto* box = qobject_cast<QuestionDialog*>(w);
    if (!box)
        return look;
    look.title = box->windowTitle();
    look.size = box->size();
    QList<QPushButton*> shown;
    // Only buttons visible in the box count; sorting by x gives their order on screen, whatever
    // order they were asked for in.
    for (const QuestionDialog::Answer answer : {QuestionDialog::Answer::Cancel, QuestionDialog::Answer::Ok, QuestionDialog::Answer::No})
        if (QPushButton* b = box->answerButton(answer); b->isVisibleTo(box))
            shown.append(b);
    std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    for (QPushButton* b : shown) {
        look.buttons.append(b->text());
        look.lefts.append(b->x());
        if (b->isDefault())
            look.defaultButton = b->text();
    }
    // The focus chain is followed three steps from Cancel, with the hidden No button included, so
    // all three answer buttons are expected in it.
    QWidget* w0 = box->answerButton(QuestionDialog::Answer::Cancel);
    QWidget* next = w0;
    for (int i = 0; i < 3; ++i) {
        look.tabOrder.append(static_cast<QPushButton*>(next)->text());
        next = next->nextInFocusChain();
    }
    return look;
}

} // namespace

TEST_F(MessageBoxTest, CancelAndOkWithAnEmptyPlaceBetweenReturnAnswersOk)
{
    BoxLook look;
    ModalAnswerer answers;
    answers.handleModal([&look](QWidget* box) {
        look = lookAt(box);
        savePng(box, QStringLiteral("message_box_cancel_ok"));
        // Return answers the default button even with the focus on Cancel.
        static_cast<QuestionDialog*>(box)->answerButton(QuestionDialog::Answer::Cancel)->setFocus();
        // The key goes to the focused widget when there is one, otherwise to the box itself.
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
    });
    // OkCancel shows Cancel and OK with the No place left empty between them: lefts 43 and 217 in
    // a 327 x 88 box.
    EXPECT_EQ(QuestionBox::ask(QStringLiteral("Write/Replace Program?"), platform::UserNotice::OkCancel), platform::UserNotice::Ok);
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(answers.seen().value(0), QStringLiteral("Write/Replace Program?"));
    EXPECT_EQ(look.title, QStringLiteral("Tavrin"));
    EXPECT_EQ(look.size, QSize(327, 88));
    EXPECT_EQ(look.buttons, (QStringList{QStringLiteral("&Cancel"), QStringLiteral("&OK")}));
    EXPECT_EQ(look.lefts, (QList<int>{43, 217}));
    EXPECT_EQ(look.defaultButton, QStringLiteral("&OK"));
    // The hidden No button still sits between Cancel and OK in the focus chain.
    EXPECT_EQ(look.tabOrder, (QStringList{QStringLiteral("&Cancel"), QStringLiteral("&NO"), QStringLiteral("&OK")}));

    // The second ask is answered by the queued Cancel click, apart from the first box's handler.
    answers.clickButton(QStringLiteral("&Cancel"));
    EXPECT_EQ(QuestionBox::ask(QStringLiteral("Again?"), platform::UserNotice::OkCancel), platform::UserNotice::Cancel);
}

TEST_F(MessageBoxTest, EachButtonGivesItsAnswer)
{
    const struct {
        const char* button;
        platform::UserNotice::Answer answer;
    } cases[] = {{"&NO", platform::UserNotice::No}, {"&OK", platform::UserNotice::Ok}, {"&Cancel", platform::UserNotice::Cancel}};
    for (const auto& c : cases) {
        ModalAnswerer answers;
        // Each case gets a fresh answerer with one queued click; lastButtons lists all three
        // OkNoCancel buttons in the order Cancel, NO, OK.
        answers.clickButton(QString::fromLatin1(c.button));
        const platform::UserNotice::Answer answer =
            QuestionBox::ask(QStringLiteral("Sort programs into corresponding library categories?"), platform::UserNotice::OkNoCancel);
        EXPECT_TRUE(answers.allAnswered());
        EXPECT_EQ(answer, c.answer) << c.button;
        EXPECT_EQ(answers.lastButtons(),
                  (QStringList{QStringLiteral("&Cancel"), QStringLiteral("&NO"), QStringLiteral("&OK")}));
    }
}

TEST_F(MessageBoxTest, EachQuestionGivesTheAnswerOfItsOwnBox)
{
    ModalAnswerer answers;
    // Queued clicks are used in order, one per box, and each ask returns the answer of its own
    // box.
    answers.clickButton(QStringLiteral("&OK"));
    EXPECT_EQ(QuestionBox::ask(QStringLiteral("First?"), platform::UserNotice::OkNoCancel), platform::UserNotice::Ok);
    answers.clickButton(QStringLiteral("&NO"));
    EXPECT_EQ(QuestionBox::ask(QStringLiteral("Second?"), platform::UserNotice::OkNoCancel), platform::UserNotice::No);
    EXPECT_EQ(answers.seen(), (QStringList{QStringLiteral("First?"), QStringLiteral("Second?")}));
}

TEST_F(MessageBoxTest, ClosedWithoutAButtonAnswersCancel)
{
    // After an OK, a box closed by the window manager or by Escape must not count as OK again.
    const std::function<void(ModalAnswerer&)> closers[] = {
        [](ModalAnswerer& a) { a.closeWindow(); },
        [](ModalAnswerer& a) { a.pressKey(Qt::Key_Escape); },
    };
    for (const auto& close : closers) {
        ModalAnswerer answers;
        answers.clickButton(QStringLiteral("&OK"));
        close(answers);
        // The first ask uses up the OK click; the second box gets the close, which must answer
        // Cancel and not repeat the earlier OK.
        ASSERT_EQ(QuestionBox::ask(QStringLiteral("Write/Replace Program?"), platform::UserNotice::OkCancel), platform::UserNotice::Ok);
        const platform::UserNotice::Answer answer = QuestionBox::ask(QStringLiteral("Write/Replace Program?"), platform::UserNotice::OkCancel);
        EXPECT_TRUE(answers.allAnswered());
        EXPECT_EQ(answer, platform::UserNotice::Cancel);
    }
}

TEST_F(MessageBoxTest, LongQuestionIsWrappedAndCentred)
{
    const QString question = QStringLiteral(
        "Data not received or received incomplete - request again? The instrument did not answer "
        "the request for the program in time.");
    bool wraps = false, centred = false;
    ModalAnswerer answers;
    answers.handleModal([&](QWidget* w) {
        auto* box = static_cast<QuestionDialog*>(w);
        // Wrapping shows in the label needing more than one line's height at 316 pixels wide.
        wraps = box->textLabel()->wordWrap() && box->textLabel()->heightForWidth(316) > box->textLabel()->fontMetrics().height();
        centred = box->textLabel()->alignment() & Qt::AlignHCenter;
        // The label keeps a 316 x 48 place at (7, 5) for this text.
        EXPECT_EQ(box->textLabel()->geometry(), QRect(7, 5, 316, 48));
        savePng(box, QStringLiteral("message_box_three_answers"));
        box->answerButton(QuestionDialog::Answer::No)->click();
    });
    const platform::UserNotice::Answer answer = QuestionBox::ask(question, platform::UserNotice::OkNoCancel);
    EXPECT_TRUE(wraps);
    EXPECT_TRUE(centred);
    EXPECT_EQ(answer, platform::UserNotice::No);
}

namespace {

// How many pixel rows of ink the text of a box's label shows, and whether the ink reaches the
// label's top or bottom edge (where a text too tall for the label is cut).
struct TextInk {
    int rows = 0;
    bool touchesEdge = false;
};

TextInk inkOf(const QImage& boxPicture, const QRect& label)
{
    // The label's top-left pixel is taken as the ground; a pixel whose channels differ from it by
    // more than 90 in sum counts as ink.
    const QRgb ground = boxPicture.pixel(label.left(), label.top());
    auto isInk = [ground](QRgb c) {
        return std::abs(qRed(c) - qRed(ground)) + std::abs(qGreen(c) - qGreen(ground))
                   + std::abs(qBlue(c) - qBlue(ground)) > 90;
    };
    TextInk ink;
    for (int y = label.top(); y <= label.bottom(); ++y) {
        bool row = false;
        // A row counts once, as soon as any pixel in it is ink.
        for (int x = label.left(); x <= label.right() && !row; ++x)
            row = isInk(boxPicture.pixel(x, y));
        if (row) {
            ++ink.rows;
            // Ink on the label's first or last row marks text that may be cut at that edge.
            ink.touchesEdge = ink.touchesEdge || y == label.top() || y == label.bottom();
        }
    }
    return ink;
}

// The ink rows of text drawn without any limit, as the label would draw it.
int inkRowsUncut(const QString& text, const QFont& font, int width)
{
    // A 2000-high canvas leaves room for every line, so the count is what the label shows when
    // nothing is cut; the font, width and flags match a centred, wrapped label.
    QImage image(width, 2000, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, width, 2000), int(Qt::AlignCenter | Qt::TextWordWrap), text);
    p.end();
    return inkOf(image, image.rect()).rows;
}

} // namespace

TEST_F(MessageBoxTest, NoLineOfALongTextIsCutOff)
{
    // One short line, several paragraphs with blank lines between, and lines with accents and
    // descenders that reach above and below ordinary letters.
    const QString texts[] = {
        QStringLiteral("Nothing to save."),
        QStringLiteral("These files could not be saved and keep what they held before:\n\nvir2k.dat: "
                       "Could not write \"/home/user/.local/share/vir2/vir2k.dat\": the disk is full. "
                       "Make room on it (or choose another disk) and save again.\n\nQuit anyway?"),
        QStringLiteral("Égypte\nJuggling gypsy lyrics\nQuiet typography\nÅngström yjpg"),
    };
    for (const QString& text : texts) {
        ModalAnswerer answers;
        TextInk shown;
        int uncut = 0;
        QSize size;
        answers.handleModal([&](QWidget* w) {
            auto* box = static_cast<QuestionDialog*>(w);
            const QImage picture = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
            // The whole box is grabbed and its label area measured, then compared with the same
            // text drawn without limit: equal row counts and no ink at the edges mean no line was
            // cut.
            shown = inkOf(picture, box->textLabel()->geometry());
            uncut = inkRowsUncut(text, box->textLabel()->font(), box->textLabel()->width());
            size = box->size();
            // The picture name carries the text's newline count: 0, 4 and 3.
            savePng(box, QStringLiteral("message_box_lines_%1").arg(text.count(QLatin1Char('\n'))));
            box->answerButton(QuestionDialog::Answer::Ok)->click();
        });
        QuestionBox::ask(text, platform::UserNotice::OkOnly);
        ASSERT_TRUE(answers.allAnswered());
        EXPECT_FALSE(shown.touchesEdge) << text.toStdString();
        EXPECT_EQ(shown.rows, uncut) << text.toStdString();
        // The width stays 327 while the height may grow past 88 to fit a longer text.
        EXPECT_EQ(size.width(), 327);
        EXPECT_GE(size.height(), 88);
    }
}

TEST_F(MessageBoxTest, ABurstOfShortDeviceMessagesShowsOneNoticeAndNoModalLoop)
{
    DialogNotice notice;
    // The core's notices go to this DialogNotice during the test; the target is cleared at the end
    // so later tests do not reach it.
    testCore().notices.setTarget(&notice);
    // No answers queued: any modal box that opens fails the test (and is closed by force).
    ModalAnswerer answers(1000);
    // Each message is the same short device message with a different counter byte i before its
    // final byte.
    for (int i = 0; i < 100; ++i)
        InstrumentSysex::handleSysex(testRoad(), QByteArray::fromHex("F0012C02") + char(i) + char(0xF7));
    QCoreApplication::processEvents(); // a box posted by the messages would open now
    EXPECT_TRUE(answers.seen().isEmpty()) << answers.seen().join(" | ").toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    QList<QuestionDialog*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QuestionDialog*>(w); box && box->isVisible())
            shown << box;
    // A hundred messages give exactly one visible box, non-modal and owned by the notice, showing
    // the last message (i = 99 shows as 63 in the dump), with only OK visible.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_FALSE(shown[0]->isModal());
    EXPECT_EQ(shown[0], notice.informBox());
    EXPECT_EQ(shown[0]->textLabel()->text(), QStringLiteral("PROGRAM EDIT BUFFER DUMP len:( 6) F0 1 2C 2 63 F7"));
    EXPECT_FALSE(shown[0]->answerButton(QuestionDialog::Answer::Cancel)->isVisible());
    EXPECT_FALSE(shown[0]->answerButton(QuestionDialog::Answer::No)->isVisible());

    // OK closes it; the next message opens a box again.
    shown[0]->answerButton(QuestionDialog::Answer::Ok)->click();
    // informBox becomes null only once the clicked box has gone, so the test waits for that before
    // sending another message.
    EXPECT_TRUE(QTest::qWaitFor([&] { return notice.informBox() == nullptr; }, GenerousWaitMs));
    InstrumentSysex::handleSysex(testRoad(), QByteArray::fromHex("F0012C0201F7"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return notice.informBox() && notice.informBox()->isVisible(); },
                                GenerousWaitMs));
    // Closing this second box and clearing the target leave no box or target behind for later
    // tests.
    notice.informBox()->answerButton(QuestionDialog::Answer::Ok)->click();
    testCore().notices.setTarget(nullptr);
}

TEST_F(MessageBoxTest, CoreQuestionsAndNoticesShowInTheBoxes)
{
    DialogNotice notice;
    testCore().notices.setTarget(&notice);
    ModalAnswerer answers;
    answers.clickButton(QStringLiteral("&NO"));
    // A question through the core's notices opens a modal box answered by the queued NO; tell
    // opens one answered by OK; seen records both texts in order.
    EXPECT_EQ(testCore().notices.ask(QStringLiteral("Save changes?"), platform::UserNotice::OkNoCancel),
              platform::UserNotice::No);
    answers.clickButton(QStringLiteral("&OK"));
    testCore().notices.tell(QStringLiteral("Nothing to save."));
    testCore().notices.setTarget(nullptr);
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(answers.seen(), (QStringList{QStringLiteral("Save changes?"), QStringLiteral("Nothing to save.")}));
}
