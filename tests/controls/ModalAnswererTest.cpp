#include "ui/ModalAnswerer.h"

#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <optional>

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
    // A file to choose in a box that is no file dialog.
    EXPECT_NONFATAL_FAILURE(
        {
            ModalAnswerer answers;
            answers.chooseFile(QStringLiteral("/nowhere/bank.p_2b"));
            EXPECT_EQ(askPlainDialog(), QDialog::Rejected);
        },
        "could not choose the file \"/nowhere/bank.p_2b\"");
}

// Open and save dialogs set up as the editor's file chooser sets them up, answered only once the
// keyboard focus has reached their file-name field (on a busy machine the platform's focus may
// come before the answer): each is accepted with the file it was given.
TEST(ModalAnswerer, ChoosesTheFileItIsGivenWhereverTheFocusIs)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("elsewhere")));
    const QString existing = dir.filePath(QStringLiteral("elsewhere/old.p_2b"));
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("bank");
    }
    struct Case {
        const char* what;
        bool save;
        QString suffix;    // the dialog's default suffix
        QString suggested; // the name the dialog offers before the answer
        QString given;
        QString chosen;
    } const cases[] = {
        {"open, a full path elsewhere", false, {}, {}, existing, existing},
        {"save, a bare name", true, "p_2b", "Vir 2 Bank U1", "Bank Two", dir.filePath("Bank Two.p_2b")},
        {"save, a name with its extension", true, "p_2b", "Vir 2 Bank U1", "Copy.p_2b", dir.filePath("Copy.p_2b")},
        {"save, a full path elsewhere", true, "syx", {}, dir.filePath("elsewhere/dump.syx"),
         dir.filePath("elsewhere/dump.syx")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFileDialog dialog(nullptr, QStringLiteral("Choose"), dir.path());
        dialog.setAcceptMode(c.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(c.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dialog.setDefaultSuffix(c.suffix);
        if (!c.suggested.isEmpty())
            dialog.selectFile(c.suggested);
        std::optional<ModalAnswerer> answers;
        QTimer::singleShot(0, &dialog, [&dialog, &answers, &c] {
            auto* field = dialog.findChild<QLineEdit*>();
            EXPECT_TRUE(QTest::qWaitFor([field] { return field && field->hasFocus(); }, GenerousWaitMs))
                << "the focus reached the file-name field";
            answers.emplace();
            answers->chooseFile(c.given);
        });
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
        EXPECT_EQ(dialog.selectedFiles().join(QLatin1Char('\n')), c.chosen);
        ASSERT_TRUE(answers);
        EXPECT_TRUE(answers->allAnswered());
    }
}
