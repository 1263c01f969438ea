#include "ApplicationRun.h"
#include "ui/ModalAnswerer.h"

#include "banks/ui/PhantomBankWindow.h"
#include "files/DataFiles.h"
#include "platform/NativeFiles.h"

#include <QTest>

namespace {

// The phantom banks across a start and a quit of the editor.
class PhantomBankRunTest : public ApplicationRunTest {
protected:
    // A bank file whose 99 programs are all called name.
    static QByteArray bankNamed(const QString& name)
    {
        std::vector<ProgramPtr> programs;
        for (int i = 0; i < 99; ++i) {
            auto p = std::make_shared<Program>();
            p->initialise();
            p->setName(name);
            programs.push_back(p);
        }
        return DataFiles::bankFileOf(programs, 0);
    }

    // Quits the run as the user does, answering the quit question.
    void quit(ModalAnswerer& answers)
    {
        answers.clickButton("&Yes");
        runMenu("FileQuit");
    }
};

// "vir2phan.ini" holds each bank file's path as its line does: a path that ends in a blank opens
// its bank, a blank line is an empty row and the bank after it keeps its row, and the quit writes
// the list back as it was read.
TEST_F(PhantomBankRunTest, ThePathListShowsEveryLineInItsOwnRow)
{
    const QString blankEnded = appPath("banks/first.p_2b ");
    const QString third = appPath("banks/third.p_2b");
    writeFile(blankEnded, bankNamed("First"));
    writeFile(third, bankNamed("Third"));
    const QByteArray list = blankEnded.toUtf8() + "\n\n" + third.toUtf8() + "\n";
    writeFile(appPath("vir2phan.ini"), list);

    // For each of the first three rows, clicked in the path list: its path and file name as the
    // list shows them, and the first program the grid then shows.
    QStringList paths, names, programs;
    ModalAnswerer answers;
    const int code = runApplication([&] {
        runMenu("FilePhantomBanks");
        PhantomBankWindow* w = windows().phantomBanks.get();
        QTableWidget* list = w->pathList();
        for (int row = 0; row < 3; ++row) {
            list->scrollToItem(list->item(row, 0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row, 0)).center());
            ASSERT_TRUE(QTest::qWaitFor([&] { return w->phantoms().shownRow() == row; }, GenerousWaitMs));
            paths << list->item(row, 2)->text();
            names << list->item(row, 1)->text().trimmed();
            programs << w->programGrid()->item(0, 1)->text().trimmed();
        }
        quit(answers);
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(paths, (QStringList{blankEnded, QString(), third})) << qPrintable(paths.join(" | "));
    EXPECT_EQ(names, (QStringList{QStringLiteral("first.p_2b"), QString(), QStringLiteral("third.p_2b")}))
        << qPrintable(names.join(" | "));
    EXPECT_EQ(programs, (QStringList{QStringLiteral("First"), QString(), QStringLiteral("Third")}))
        << qPrintable(programs.join(" | "));
    EXPECT_TRUE(notice.notices.isEmpty()) << qPrintable(notice.notices.join("\n"));
    EXPECT_EQ(readFile(appPath("vir2phan.ini")), list);
}

} // namespace
