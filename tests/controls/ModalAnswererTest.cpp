#include "ui/ModalAnswerer.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

namespace {

// A plain modal dialog with a question and two buttons.
int askPlainDialog()
{
    QDialog box;
    new QLabel(QStringLiteral("Proceed?"), &box);
    auto* yes = new QPushButton(QStringLiteral("&Yes"), &box);
    yes->move(10, 40);
    QObject::connect(yes, &QPushButton::clicked, &box, &QDialog::accept);
    return box.exec();
}

} // namespace

TEST(ModalAnswerer, AnswersBoxesAndMenusInOrder)
{
    ModalAnswerer answers;
    answers.clickButton(QStringLiteral("Yes"));
    answers.chooseMenuItem(QStringLiteral("Two"));
    EXPECT_EQ(askPlainDialog(), QDialog::Accepted);
    QMenu menu;
    menu.addAction(QStringLiteral("One"));
    menu.addAction(QStringLiteral("&Two"));
    QAction* chosen = menu.exec(QPoint(10, 10));
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->text(), QStringLiteral("&Two"));
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(answers.seen(), (QStringList{QStringLiteral("Proceed?"), QStringLiteral("One\nTwo")}));
}

TEST(ModalAnswerer, UnexpectedOrUnanswerableBoxesFailTheTestInsteadOfHanging)
{
    // No answer queued: the box is closed (rejected) and the test fails.
    EXPECT_NONFATAL_FAILURE(
        {
            ModalAnswerer answers;
            EXPECT_EQ(askPlainDialog(), QDialog::Rejected);
        },
        "no answer queued");
    // A button that is not there.
    EXPECT_NONFATAL_FAILURE(
        {
            ModalAnswerer answers;
            answers.clickButton(QStringLiteral("Maybe"));
            EXPECT_EQ(askPlainDialog(), QDialog::Rejected);
        },
        "could not click \"Maybe\"");
    // An answer that leaves the box open: the watchdog closes it.
    EXPECT_NONFATAL_FAILURE(
        {
            ModalAnswerer answers(200);
            answers.handleModal([](QWidget*) {});
            QElapsedTimer clock;
            clock.start();
            EXPECT_EQ(askPlainDialog(), QDialog::Rejected);
            EXPECT_LT(clock.elapsed(), GenerousWaitMs) << "its own watchdog, not the default one";
        },
        "still open after its answer");
}
