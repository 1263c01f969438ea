#include "WholeAppFixture.h"
#include "TestFiles.h"
#include "ui/DesktopDrop.h"

#include "banks/ui/BankGridsPanel.h"
#include "banks/ui/BankManagerGrid.h"
#include "banks/ui/BankManagerWindow.h"
#include "banks/ui/BankPane.h"
#include "banks/ui/LibraryPane.h"
#include "banks/ui/ProgramBrowserStrip.h"
#include "editor/DisplayModes.h"
#include "editor/EditStrip.h"
#include "files/DataFiles.h"
#include "model/EditSession.h"
#include "model/Library.h"
#include "protocol/SysexProtocol.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <sys/stat.h>

#include <functional>
#include <vector>

namespace {

// A program record named `name`.
QByteArray named(const QString& name)
{
    Program p;
    p.initialise();
    p.setName(name);
    return p.record();
}

QString slotName(int bank, int slot)
{
    return QString::fromLatin1(testCore().editSession.bankImage().slot(bank, slot)->nameBytes()).trimmed();
}

void renameSlot(int bank, int slot, const QString& name)
{
    testCore().editSession.bankImage().changeSlot(bank, slot, [&name](Program& p) { p.setName(name); });
}

// Several files from the desktop dropped at once on each place that takes dropped files: the
// first file the place takes is loaded, and the user is told how many others were not.
class SeveralFilesDropped : public WholeAppTest {
protected:
    // The shell installs its own message box; the test keeps recording instead.
    SeveralFilesDropped() { testCore().notices.setTarget(&notice); }

    QString write(const QString& name, const QByteArray& content) { return writeTestFile(dir.filePath(name), content); }
    static QByteArray bankFile(const QString& prefix)
    {
        std::vector<ProgramPtr> programs;
        for (int p = 0; p < 99; ++p) {
            auto program = std::make_shared<Program>();
            program->setRecord(named(prefix + QString::number(p)));
            programs.push_back(program);
        }
        return DataFiles::bankFileOf(programs, 0);
    }
    // The words after a drop whose file was loaded: the others are "file"s when each is a local
    // file, else "item"s.
    static QString othersNotLoaded(int others, const char* loaded, const char* kind = "file")
    {
        return QStringLiteral("%1 other dropped %2%3 not loaded: a drop loads one file, here \"%4\". Drop the others "
                              "one at a time.")
            .arg(others)
            .arg(QLatin1String(kind), others == 1 ? QStringLiteral(" was") : QStringLiteral("s were"), QLatin1String(loaded));
    }
    // The words after a drop whose file was not loaded.
    static QString noneLoaded(int items, const char* kind, const char* named)
    {
        return QStringLiteral("None of the %1 dropped %2s was loaded: a drop loads one file, here \"%3\", and that one "
                              "was not loaded. Drop the others one at a time.")
            .arg(items)
            .arg(QLatin1String(kind), QLatin1String(named));
    }

    // A place that takes dropped files of one type, and what shows whether a drop loaded.
    struct DropPlace {
        QWidget* widget;
        QPoint at;
        QString type;                  // the extension of the files it takes
        bool asks;                     // whether it asks before the load replaces the user's work
        std::function<void()> reset;   // back to what it shows before a drop
        std::function<QString()> shown;
        QString loaded; // shown once "good" is loaded (nothing else ever is)
    };

    // Drops on the place whose first file of its type is missing, a FIFO or a folder, or whose
    // load is refused at the question, and drops with web links among the items: the words say
    // whether the file they name was loaded, and call items that are not local files items.
    // "good" and "more" hold what the place takes.
    void dropWithWordsForWhatHappened(const DropPlace& place, const QByteArray& good, const QByteArray& more)
    {
        const auto name = [&place](const char* stem) { return QLatin1String(stem) + place.type; };
        write(name("good"), good);
        write(name("more"), more);
        ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(name("fifo"))).constData(), 0644), 0);
        ASSERT_TRUE(QDir(dir.path()).mkdir(name("folder")));
        const QString link = QStringLiteral("https://example.com/more") + place.type;
        const auto notRead = [this, &name](const char* stem, const char* reason) {
            return QStringLiteral("\"%1\" is not read: %2, so it was left as it is.").arg(dir.filePath(name(stem)), QLatin1String(reason));
        };
        const QByteArray good_ = name("good").toLatin1(), missing_ = name("missing").toLatin1(),
                         fifo_ = name("fifo").toLatin1(), folder_ = name("folder").toLatin1();
        const QString missingTold = QStringLiteral("\"%1\" was not loaded: the file does not exist.").arg(name("missing"));
        const QList<platform::UserNotice::Answer> agrees = place.asks ? QList{platform::UserNotice::Ok} : QList<platform::UserNotice::Answer>{};
        struct Case {
            const char* what;
            QStringList items; // names in the folder, or links
            QList<platform::UserNotice::Answer> answers;
            bool loads;
            QStringList told;
        };
        std::vector<Case> cases = {
            {"the first file missing", {name("missing"), name("good"), name("more")}, {}, false,
             {missingTold, noneLoaded(3, "file", missing_)}},
            {"a FIFO first", {name("fifo"), name("good")}, {}, false,
             {notRead("fifo", "it is a FIFO (named pipe), not a regular file"), noneLoaded(2, "file", fifo_)}},
            {"a folder first", {name("folder"), name("good")}, {}, false,
             {notRead("folder", "it is a folder, not a file"), noneLoaded(2, "file", folder_)}},
            {"a web link behind the file", {name("good"), link}, agrees, true, {othersNotLoaded(1, good_, "item")}},
            {"a file and a web link behind the file", {name("good"), name("more"), link}, agrees, true,
             {othersNotLoaded(2, good_, "item")}},
            {"a web link, then a missing file", {link, name("missing"), name("good")}, {}, false,
             {missingTold, noneLoaded(3, "item", missing_)}},
        };
        if (place.asks)
            cases.push_back({"Cancel to the question", {name("good"), name("more")}, {platform::UserNotice::Cancel}, false,
                             {noneLoaded(2, "file", good_)}});
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            place.reset();
            const QString before = place.shown();
            ASSERT_NE(before, place.loaded);
            notice.notices.clear();
            notice.questions.clear();
            notice.answers = c.answers;
            QList<QUrl> items;
            for (const QString& item : c.items)
                items << (item.contains(QLatin1Char(':')) ? QUrl(item) : QUrl::fromLocalFile(dir.filePath(item)));
            QMimeData data;
            data.setUrls(items);
            ASSERT_TRUE(dropData(place.widget, place.at, data));
            EXPECT_EQ(place.shown(), c.loads ? place.loaded : before);
            EXPECT_EQ(notice.questions.size(), c.answers.size());
            EXPECT_EQ(notice.notices, c.told);
        }
    }

    BankManagerWindow* bankManager()
    {
        window->runMenuCommand(QStringLiteral("FileBankManagerLibrarian"));
        BankManagerWindow* manager = testWindows().bankManager.get();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(manager, GenerousWaitMs));
        return manager;
    }

    QTemporaryDir dir;
};

TEST_F(SeveralFilesDropped, OnTheEditorsPanels)
{
    const QString a = write("a.p_2p", protocol::SysexProtocol::editBufferDump(named("Dropped A")));
    const QString b = write("b.p_2p", protocol::SysexProtocol::editBufferDump(named("Dropped B")));
    const QString c = write("c.syx", protocol::SysexProtocol::editBufferDump(named("Dropped C")));
    // The strip and its panels: where nothing else takes the drag, the strip does.
    ASSERT_TRUE(dropFiles(window->editStrip(), QPoint(500, 300), {c, a, b}));
    EXPECT_EQ(QString::fromLatin1(testCore().editSession.buffer().nameBytes()).trimmed(), "Dropped A");
    EXPECT_EQ(notice.notices, QStringList{othersNotLoaded(2, "a.p_2p")});
}

TEST_F(SeveralFilesDropped, OnTheBankManagersBankGrid)
{
    QStringList files;
    for (int i = 1; i <= 20; ++i)
        files << write(QStringLiteral("bank%1.p_2b").arg(i, 2, 10, QLatin1Char('0')),
                       bankFile(QStringLiteral("Bank %1 P").arg(i)));
    BankPane& pane = bankManager()->bankPane();
    BankManagerGrid* grid = pane.grid();
    ASSERT_EQ(pane.bankOnShow(), 0);
    notice.answers = {platform::UserNotice::Ok};
    ASSERT_TRUE(dropFiles(grid, grid->rect().center(), files));
    EXPECT_EQ(notice.questions.size(), 1) << "the question before a user bank is replaced";
    EXPECT_EQ(slotName(0, 0), "Bank 1 P0");
    EXPECT_EQ(slotName(0, 98), "Bank 1 P98");
    EXPECT_EQ(notice.notices, QStringList{othersNotLoaded(19, "bank01.p_2b")});
}

TEST_F(SeveralFilesDropped, OnTheLibraryGridALibraryFileBehindABankFile)
{
    const QString bank = write("bank.p_2b", bankFile("Bank P"));
    const QString library = write("lib.p_2l", DataFiles::LibraryStart + named("Filed One") + DataFiles::LibraryEnd);
    BankManagerGrid* grid = bankManager()->libraryPane().grid();
    ASSERT_TRUE(dropFiles(grid, grid->rect().center(), {bank, library}));
    const int category = quint8(named("Filed One").at(Program::CategoryByte));
    ASSERT_EQ(testCore().library.count(category), 1);
    EXPECT_EQ(QString::fromLatin1(testCore().library.programAt(category, 0)->nameBytes()).trimmed(), "Filed One");
    EXPECT_EQ(notice.notices, QStringList{othersNotLoaded(1, "lib.p_2l")});
}

TEST_F(SeveralFilesDropped, OnTheBrowserStripsBankList)
{
    testCore().editSession.bankImage().changeSlot(2, 7, [](Program& p) { p.setName(QStringLiteral("FROM THE FILE")); });
    const QString all = write("all.vir2", DataFiles::allBanksFileContent(testCore().editSession));
    testCore().editSession.bankImage().changeSlot(2, 7, [](Program& p) { p.setName(QStringLiteral("IN MEMORY")); });
    const QString more = write("more.vir2", DataFiles::allBanksFileContent(testCore().editSession));
    const QString text = write("notes.txt", "Not a file of the instrument.");
    DisplayModes::switchDisplayMode(*window, DisplayModes::BankMode);
    auto* strip = qobject_cast<ProgramBrowserStrip*>(window->programBrowser());
    ASSERT_NE(strip, nullptr);
    notice.answers = {platform::UserNotice::Ok};
    // Over the banks' headings, above the grids.
    ASSERT_TRUE(dropFiles(strip->bankGrids(), QPoint(10, 5), {text, all, more}));
    EXPECT_EQ(notice.questions.size(), 1) << "the question before the user banks are replaced";
    EXPECT_EQ(slotName(2, 7), "FROM THE FILE");
    EXPECT_EQ(notice.notices, QStringList{othersNotLoaded(2, "all.vir2")});
}

TEST_F(SeveralFilesDropped, WordsOnTheEditorsPanelsSayWhatWasLoaded)
{
    Program& buffer = testCore().editSession.buffer();
    dropWithWordsForWhatHappened(
        {window->editStrip(), QPoint(500, 300), QStringLiteral(".p_2p"), false,
         [&buffer] { buffer.setName(QStringLiteral("Before")); },
         [&buffer] { return QString::fromLatin1(buffer.nameBytes()).trimmed(); }, QStringLiteral("Dropped Good")},
        protocol::SysexProtocol::editBufferDump(named("Dropped Good")), protocol::SysexProtocol::editBufferDump(named("Dropped More")));
}

TEST_F(SeveralFilesDropped, WordsOnTheBankManagersBankGridSayWhatWasLoaded)
{
    BankManagerGrid* grid = bankManager()->bankPane().grid();
    dropWithWordsForWhatHappened(
        {grid, grid->rect().center(), QStringLiteral(".p_2b"), true,
         [] { renameSlot(0, 0, QStringLiteral("Before")); },
         [] { return slotName(0, 0); }, QStringLiteral("Good P0")},
        bankFile(QStringLiteral("Good P")), bankFile(QStringLiteral("More P")));
}

TEST_F(SeveralFilesDropped, WordsOnTheLibraryGridSayWhatWasLoaded)
{
    BankManagerGrid* grid = bankManager()->libraryPane().grid();
    const int category = quint8(named("Filed Good").at(Program::CategoryByte));
    Library& library = testCore().library;
    dropWithWordsForWhatHappened(
        {grid, grid->rect().center(), QStringLiteral(".p_2l"), false, [&library, category] { library.clearCategory(category); },
         [&library, category] {
             QStringList names;
             for (int j = 0; j < library.count(category); ++j)
                 names << QString::fromLatin1(library.programAt(category, j)->nameBytes()).trimmed();
             return names.join(QLatin1Char(','));
         },
         QStringLiteral("Filed Good")},
        DataFiles::LibraryStart + named("Filed Good") + DataFiles::LibraryEnd,
        DataFiles::LibraryStart + named("Filed More") + DataFiles::LibraryEnd);
}

TEST_F(SeveralFilesDropped, WordsOnTheBrowserStripsBankListSayWhatWasLoaded)
{
    renameSlot(2, 7, QStringLiteral("FROM THE FILE"));
    const QByteArray good = DataFiles::allBanksFileContent(testCore().editSession);
    renameSlot(2, 7, QStringLiteral("FROM MORE"));
    const QByteArray more = DataFiles::allBanksFileContent(testCore().editSession);
    DisplayModes::switchDisplayMode(*window, DisplayModes::BankMode);
    auto* strip = qobject_cast<ProgramBrowserStrip*>(window->programBrowser());
    ASSERT_NE(strip, nullptr);
    dropWithWordsForWhatHappened({strip->bankGrids(), QPoint(10, 5), QStringLiteral(".vir2"), true,
                                  [] { renameSlot(2, 7, QStringLiteral("IN MEMORY")); },
                                  [] { return slotName(2, 7); }, QStringLiteral("FROM THE FILE")},
                                 good, more);
}

} // namespace
