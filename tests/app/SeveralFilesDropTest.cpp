/*
 * Tests drops of several desktop files at once on the editor's strip, the bank manager's bank
 * grid, its library grid and the program browser's bank list. In each case only the first file
 * that place accepts is loaded, and one notice counts the rest and names the loaded file. Helpers
 * build program records, 99-program bank files and the expected notice text. Files go into a
 * temporary directory owned by the fixture. The fixture's notice records notices and questions,
 * and answers is preset to Ok where a replace question is expected.
 */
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

#include <QTemporaryDir>

namespace {

// A program record named `name`.
QByteArray named(const QString& name)
{
    // An initialised program gets the given name, and its record bytes are returned for use in
    // dumps, banks and libraries.
    Program p;
    p.initialise();
    p.setName(name);
    return p.record();
}

QString slotName(int bank, int slot)
{
    // The slot's name bytes are padded, so they are trimmed before comparing.
    return QString::fromLatin1(testCore().editSession.bankImage().slot(bank, slot)->nameBytes()).trimmed();
}

// Several files from the desktop dropped at once on each place that takes dropped files: the
// first file the place takes is loaded, and the user is told how many others were not.
class SeveralFilesDropped : public WholeAppTest {
protected:
    // The shell installs its own message box; the test keeps recording instead.
    SeveralFilesDropped() { testCore().notices.setTarget(&notice); }

    // The file is written into the fixture's temporary directory, and its full path is returned
    // for the drop.
    QString write(const QString& name, const QByteArray& content) { return writeTestFile(dir.filePath(name), content); }
    static QByteArray bankFile(const QString& prefix)
    {
        std::vector<ProgramPtr> programs;
        // The bank gets 99 programs named prefix plus 0–98, so slot 0 reads "…P0" and slot 98
        // reads "…P98".
        for (int p = 0; p < 99; ++p) {
            auto program = std::make_shared<Program>();
            program->setRecord(named(prefix + QString::number(p)));
            programs.push_back(program);
        }
        return DataFiles::bankFileOf(programs, 0);
    }
    static QString othersNotLoaded(int others, const char* loaded)
    {
        // For example, othersNotLoaded(1, "lib.p_2l") gives "1 other dropped file was not loaded:
        // …"; any other count takes "files were".
        return QStringLiteral("%1 other dropped %2 not loaded: a drop loads one file, here \"%3\". Drop the others "
                              "one at a time.")
            .arg(others)
            .arg(others == 1 ? QStringLiteral("file was") : QStringLiteral("files were"))
            .arg(QLatin1String(loaded));
    }
    BankManagerWindow* bankManager()
    {
        // The manager is opened from the editor's menu. The test waits until it is exposed, using
        // EXPECT because ASSERT cannot be used in a function that returns a value.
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
    // One Ok answers the single question asked before user bank 0 is replaced.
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
    // The bank file comes first, but the library grid takes the library file behind it.
    ASSERT_TRUE(dropFiles(grid, grid->rect().center(), {bank, library}));
    // The record's category byte decides which library category the dropped program lands in.
    const int category = quint8(named("Filed One").at(Program::CategoryByte));
    ASSERT_EQ(testCore().library.count(category), 1);
    EXPECT_EQ(QString::fromLatin1(testCore().library.programAt(category, 0)->nameBytes()).trimmed(), "Filed One");
    EXPECT_EQ(notice.notices, QStringList{othersNotLoaded(1, "lib.p_2l")});
}

TEST_F(SeveralFilesDropped, OnTheBrowserStripsBankList)
{
    // Slot 2/7 is "FROM THE FILE" only in all.vir2 and "IN MEMORY" in more.vir2, so the name after
    // the drop shows which file was loaded.
    testCore().editSession.bankImage().slot(2, 7)->setName(QStringLiteral("FROM THE FILE"));
    const QString all = write("all.vir2", DataFiles::allBanksFileContent(testCore().editSession));
    testCore().editSession.bankImage().slot(2, 7)->setName(QStringLiteral("IN MEMORY"));
    const QString more = write("more.vir2", DataFiles::allBanksFileContent(testCore().editSession));
    const QString text = write("notes.txt", "Not a file of the instrument.");
    // Bank mode makes the program browser a ProgramBrowserStrip, which the cast below requires.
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

} // namespace
