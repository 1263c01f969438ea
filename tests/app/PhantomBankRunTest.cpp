#include "ApplicationRun.h"
#include "ui/ModalAnswerer.h"

#include "banks/ui/PhantomBankWindow.h"
#include "files/DataFiles.h"
#include "platform/AtomicFile.h"
#include "platform/NativeFiles.h"

#include <QScopeGuard>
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
// its bank, and a blank line is an empty row for the run, the bank after it keeping its row. The
// quit writes back only the rows that name a file: the banks move up at the next start.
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
    EXPECT_EQ(readFile(appPath("vir2phan.ini")), blankEnded.toUtf8() + "\n" + third.toUtf8() + "\n");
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

// The start removes only what a save makes: a regular file whose whole name, as the file
// system's bytes, is that of the file the save replaces (the file a link leads to, for the
// application's own files too), the mark and six letters or digits. Names that only look so,
// and links, stay; a bank whose name is not UTF-8 loses its leftover like any other.
TEST_F(PhantomBankRunTest, TheStartRemovesOnlyWhatASaveMakes)
{
    const QTemporaryDir user;
    const QByteArray banks = platform::nativePath(user.filePath("banks"));
    const QByteArray elsewhere = platform::nativePath(user.filePath("elsewhere"));
    const QByteArray mark = ".vir2edit-saving-";
    const QByteArray bank = banks + "/bank.syx";
    const QByteArray latin1Bank = banks + "/b\xE4nk.p_2b"; // not UTF-8
    const QByteArray library = elsewhere + "/library.ini";  // "Vir2lib.ini" is a link to it
    const QByteArray usersFile = elsewhere + "/notes.txt";
    // Qt's own clean-up of the folders can name no file whose name is not UTF-8, nor a link that
    // leads nowhere once the user's folder has gone.
    const auto cleanUp = qScopeGuard([&] {
        for (const QString& path : {platform::pathFromNative(latin1Bank),
                                    platform::pathFromNative(latin1Bank + mark + "Ab3xYz"), appPath("Vir2lib.ini")})
            platform::removeFile(path);
    });
    const auto put = [](const QByteArray& path, const QByteArray& content) {
        ASSERT_TRUE(platform::writeFileAtomically(platform::pathFromNative(path), content)) << path.constData();
    };
    const auto read = [](const QByteArray& path) {
        QByteArray content;
        return platform::readWholeFile(platform::pathFromNative(path), content) ? content : QByteArray("(unread)");
    };
    put(bank, bankNamed("Kept"));
    put(latin1Bank, bankNamed("Kept"));
    put(library, "the library");
    put(usersFile, "the user's");
    ASSERT_TRUE(QFile::link(platform::pathFromNative(library), appPath("Vir2lib.ini")));
    writeFile(appPath("vir2phan.ini"), bank + "\n" + latin1Bank + "\n");

    struct LookAlike {
        const char* what;
        QByteArray path;
        bool isLink;
        bool removed;
    };
    const LookAlike lookAlikes[] = {
        {"a bank's leftover", bank + mark + "abc123", false, true},
        {"a name that ends in a line feed after the six letters", bank + mark + "abc123\n", false, false},
        {"a link named like a leftover", bank + mark + "Link01", true, false},
        {"the leftover of a bank whose name is not UTF-8", latin1Bank + mark + "Ab3xYz", false, true},
        {"the library's leftover, beside the file its link leads to", library + mark + "Q1w2E3", false, true},
    };
    for (const LookAlike& l : lookAlikes) {
        if (l.isLink)
            ASSERT_TRUE(QFile::link(platform::pathFromNative(usersFile), platform::pathFromNative(l.path)));
        else
            put(l.path, "left");
    }

    ModalAnswerer answers;
    EXPECT_EQ(runApplication([&] { quit(answers); }), 0);
    for (const LookAlike& l : lookAlikes) {
        SCOPED_TRACE(l.what);
        EXPECT_EQ(platform::anythingAt(platform::pathFromNative(l.path)), !l.removed);
        if (l.isLink) {
            EXPECT_TRUE(platform::fileStatus(platform::pathFromNative(l.path)).isLink);
        } else if (!l.removed) {
            EXPECT_EQ(read(l.path), "left");
        }
    }
    EXPECT_EQ(read(bank), bankNamed("Kept"));
    EXPECT_EQ(read(latin1Bank), bankNamed("Kept"));
    EXPECT_EQ(read(library), "the library");
    EXPECT_EQ(read(usersFile), "the user's");
    EXPECT_TRUE(QFileInfo(appPath("Vir2lib.ini")).isSymLink());
}

} // namespace
