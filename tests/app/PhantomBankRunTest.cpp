#include "ApplicationRun.h"
#include "ui/ModalAnswerer.h"

#include "banks/ui/PhantomBankWindow.h"
#include "files/DataFiles.h"
#include "platform/NativeFiles.h"

#include <QTemporaryDir>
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

// A save of a phantom bank killed before its new file took the old one's place leaves that new
// file beside the bank ("<bank>.vir2edit-saving-" and six letters or digits). The next start
// removes such leftovers beside every bank file the list names (beside the file a link leads
// to, where the save writes), whether or not the phantom bank window is opened, and nothing
// else: the bank files, other files' leftovers and the user's other files stay.
TEST_F(PhantomBankRunTest, TheStartRemovesWhatAKilledBankSaveLeft)
{
    const QTemporaryDir user; // the user's own folders
    const QString banks = user.filePath("user banks");
    const QString elsewhere = user.filePath("elsewhere");
    const QString mark = QStringLiteral(".vir2edit-saving-");
    const QByteArray bank = bankNamed("Kept");
    const QByteArray newer = bankNamed("Newer"); // what the killed save was writing
    ASSERT_EQ(newer.size(), 116622);

    const QStringList listed = {banks + "/one.p_2b", banks + "/two ", elsewhere + "/three.syx",
                                banks + "/link.p_2b"};
    for (const QString& b : listed.mid(0, 3))
        writeFile(b, bank);
    writeFile(elsewhere + "/target.p_2b", bank);
    ASSERT_TRUE(QFile::link(elsewhere + "/target.p_2b", banks + "/link.p_2b"));
    writeFile(appPath("vir2phan.ini"),
              listed[0].toUtf8() + "\n\n" + listed[1].toUtf8() + "\r\n" + listed[2].toUtf8() + "\n" +
                  listed[3].toUtf8() + "\n");

    const QStringList leftovers = {banks + "/one.p_2b" + mark + "Ab3xYz", banks + "/one.p_2b" + mark + "000000",
                                   banks + "/two " + mark + "QwErTy", elsewhere + "/three.syx" + mark + "k9J2mN",
                                   elsewhere + "/target.p_2b" + mark + "ZZtop1"};
    const QStringList others = {banks + "/unlisted.p_2b",
                                banks + "/unlisted.p_2b" + mark + "Ab3xYz",
                                banks + "/one.p_2b" + mark + "Ab3xY",
                                banks + "/one.p_2b" + mark + "Ab3xYz7",
                                banks + "/one.p_2b.backup",
                                banks + "/two" + mark + "QwErTy",
                                banks + "/notes.txt"};
    for (const QString& path : leftovers)
        writeFile(path, newer);
    for (const QString& path : others)
        writeFile(path, "the user's");
    const QString folderLikeALeftover = banks + "/one.p_2b" + mark + "F0lder";
    ASSERT_TRUE(QDir().mkpath(folderLikeALeftover));

    QStringList leftAtStart;
    ModalAnswerer answers;
    const int code = runApplication([&] {
        for (const QString& path : leftovers)
            if (QFileInfo::exists(path))
                leftAtStart << path;
        quit(answers);
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(leftAtStart.isEmpty()) << "left: " << qPrintable(leftAtStart.join(", "));
    for (const QString& b : listed.mid(0, 3) + QStringList{elsewhere + "/target.p_2b"})
        EXPECT_EQ(readFile(b), bank) << qPrintable(b);
    EXPECT_TRUE(QFileInfo(banks + "/link.p_2b").isSymLink());
    for (const QString& path : others)
        EXPECT_EQ(readFile(path), "the user's") << qPrintable(path);
    EXPECT_TRUE(QFileInfo(folderLikeALeftover).isDir());
}

} // namespace
