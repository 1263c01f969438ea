#include "PhantomTestData.h"
#include "TestMidi.h"
#include "sim/SimulatedInstrument.h"

#include "commands/CommandTargets.h"
#include "commands/ModPop.h"
#include "banks/PhanSnd.h"
#include "banks/Phantom_Module.h"
#include "midi/Declarations.h"
#include "midi/MIDI_Module.h"
#include "midi/VUD_Format.h"
#include "model/Declaration_Module.h"
#include "platform/UserNotice.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>
#include <deque>
#include <gtest/gtest.h>

namespace PM = Phantom_Module;

namespace {

using phantom_test::record;
using Notices = phantom_test::ScriptedNotice;

class ScriptedMenus : public ModPop::MenuPresenter {
public:
    std::deque<int> answers;
    std::vector<QStringList> shown;
    int popUp(const Vir2Module::MenuItem& root, std::optional<QPoint>) override
    {
        QStringList texts;
        for (const Vir2Module::MenuItem& item : root.children)
            texts << item.text;
        shown.push_back(texts);
        if (answers.empty())
            return -1;
        const int tag = answers.front();
        answers.pop_front();
        return tag;
    }
};

QByteArray bankFile(int seed)
{
    QByteArray content;
    for (int i = 0; i < 99; ++i)
        content += SimulatedInstrument::programDump(0, i, record(seed + i, "Bank"));
    return content;
}

QString padded(const char* name) { return QString::fromLatin1(QByteArray(name).leftJustified(20, ' ', true)); }

class PhanSndTest : public ::testing::Test {
protected:
    PhanSndTest()
    {
        PM::resetForTests();
        platform::UserNotice::install(&notices);
        ModPop::setMenuPresenter(&menus);
        first = dir.filePath(QStringLiteral("first.p_2b"));
        second = dir.filePath(QStringLiteral("second.p_2b"));
        write(first, bankFile(0));
        write(second, bankFile(200));
    }
    ~PhanSndTest() override
    {
        PhanSnd::destroyInstance();
        ModPop::setMenuPresenter(nullptr);
        platform::UserNotice::install(nullptr);
        PM::resetForTests();
        CommandTargets::resetForTests();
    }
    static void write(const QString& path, const QByteArray& content)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // Opens the window through its command with the two bank files in the path list.
    PhanSnd* open()
    {
        PM::ReadPathList((first + QLatin1Char('\n') + second + QLatin1Char('\n')).toUtf8());
        EXPECT_TRUE(PM::PreSave_Paths());
        PhanSnd::registerCommand();
        PM::setChoosers({[this](const QString&, const QString&) { return savePath; },
                         [this](const QString&) { return openPath; }});
        ModPop::AccessPRO(508, 0, 0);
        PhanSnd* w = PhanSnd::existing();
        EXPECT_NE(w, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        return w;
    }
    QString gridCell(int row, int column) const
    {
        const QTableWidgetItem* item = PhanSnd::existing()->LPrGrid->item(row, column);
        return item ? item->text() : QStringLiteral("<none>");
    }
    void clickGrid(int row, int column, Qt::MouseButton button = Qt::LeftButton)
    {
        QTableWidget* g = PhanSnd::existing()->LPrGrid;
        const QPoint at = g->visualRect(g->model()->index(row, column)).center();
        QTest::mouseClick(g->viewport(), button, {}, at);
    }
    void selectPath(int row) { PhanSnd::existing()->pathList->selectRow(row); }

    QTemporaryDir dir;
    Notices notices;
    ScriptedMenus menus;
    QString first;
    QString second;
    QString savePath;
    QString openPath;
};

} // namespace

TEST_F(PhanSndTest, OpensOnItsCommandShowingTheFirstBank)
{
    PhanSnd* w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Phantom Program Banks"));
    EXPECT_EQ(w->pathList->rowCount(), 99);
    EXPECT_EQ(w->LPrGrid->rowCount(), 99);
    EXPECT_EQ(w->pathList->item(98, 0)->text(), QStringLiteral("99."));
    EXPECT_EQ(gridCell(0, 0), QStringLiteral("S01"));
    EXPECT_EQ(gridCell(98, 0), QStringLiteral("S99"));
    EXPECT_EQ(w->pathList->item(0, 2)->text(), first);
    EXPECT_EQ(w->pathList->item(1, 1)->text(), QStringLiteral("second.p_2b     "));
    EXPECT_EQ(gridCell(5, 1), padded("Bank"));
    EXPECT_TRUE(notices.questions.isEmpty());
    EXPECT_EQ(PM::mPhantomBank, 0);

    // Closing only hides; the command shows the same bank again.
    w->close();
    EXPECT_FALSE(w->isVisible());
    ModPop::AccessPRO(508, 0, 0);
    EXPECT_EQ(PhanSnd::existing(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(PM::mPhantomBank, 0);
}

TEST_F(PhanSndTest, SwitchingBanksAsksOnlyForChangedBanksAndCancelStays)
{
    PhanSnd* w = open();
    selectPath(1);
    EXPECT_TRUE(notices.questions.isEmpty());
    EXPECT_EQ(PM::mPhantomBank, 1);
    EXPECT_EQ(PM::PHANP(1, 0)->Data(), record(200, "Bank"));

    // Initialise slot 3 from the context menu: the bank is changed; Cancel keeps it shown.
    menus.answers = {4};
    clickGrid(3, 1, Qt::RightButton);
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), w->LPrGrid->viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(w->LPrGrid->viewport(), &e);
    EXPECT_TRUE(menus.shown.back().last().startsWith(QStringLiteral("Initialize 003 ")));
    EXPECT_TRUE(PM::PhantomBankChg[1]);
    selectPath(0);
    EXPECT_EQ(notices.questions.size(), 1);
    EXPECT_EQ(PM::mPhantomBank, 1);
    EXPECT_EQ(PM::PhantomBank, 1);
    EXPECT_EQ(w->pathList->selectedRanges().first().topRow(), 1);
    EXPECT_NE(gridCell(3, 1), padded("Bank"));
}

TEST_F(PhanSndTest, CopyPasteAndRenameInTheGrid)
{
    PhanSnd* w = open();
    // Rows S03 to S05 selected, current S03: three programs go on the clipboard.
    w->LPrGrid->setRangeSelected(QTableWidgetSelectionRange(2, 0, 4, 3), true);
    PM::PhantomProg = 2;
    w->mnuCopy();
    ASSERT_EQ(Declaration_Module::COPY_PROG_COUNT, 3);
    EXPECT_EQ(Declaration_Module::COPY_PRG[0]->Data(), record(2, "Bank"));
    EXPECT_EQ(Declaration_Module::COPY_PRG[2]->Data(), record(4, "Bank"));

    // A current row outside the selection is copied alone (what the menu item names).
    PM::PhantomProg = 40;
    w->mnuCopy();
    ASSERT_EQ(Declaration_Module::COPY_PROG_COUNT, 1);
    EXPECT_EQ(Declaration_Module::COPY_PRG[0]->Data(), record(40, "Bank"));

    // Paste at S98 stops at the last slot.
    w->LPrGrid->setRangeSelected(QTableWidgetSelectionRange(2, 0, 4, 3), true);
    PM::PhantomProg = 2;
    w->mnuCopy();
    PM::PhantomProg = 97;
    w->mnuPaste();
    EXPECT_EQ(PM::PHANP(0, 97)->Data(), record(2, "Bank"));
    EXPECT_EQ(PM::PHANP(0, 98)->Data(), record(3, "Bank"));
    EXPECT_EQ(PM::PHANP(0, 99), nullptr);
    EXPECT_TRUE(PM::PhantomBankChg[0]);

    PhanSnd::setRenamer([](const QString&) { return QStringLiteral("A name longer than twenty"); });
    PM::PhantomProg = 10;
    w->mnuRename();
    EXPECT_EQ(gridCell(10, 1), QStringLiteral("A name longer than t"));
    PhanSnd::setRenamer(nullptr);
}

TEST_F(PhanSndTest, MenuBarCommandsActOnTheSelectedBank)
{
    PhanSnd* w = open();
    for (const char* name : {"FileLoadBankData", "FileSaveAs", "LoadFromProgramBankA", "LoadFromGeneticsTopOffSpring",
                             "FileClose", "EditCopyX", "EditPaste", "EditRename", "EditInsterInitialProgram",
                             "EditClearBank", "MIDIDumpBanktoBankA", "MIDIDumpBanktoBankD"})
        EXPECT_NE(w->menuItem(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(w->menuItem(QStringLiteral("EditRename"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));

    w->menuItem(QStringLiteral("LoadFromGeneticsTopOffSpring"))->trigger();
    EXPECT_EQ(notices.texts, QStringList{QStringLiteral("Nothing to paste!")});

    w->menuItem(QStringLiteral("MIDIDumpBanktoBankD"))->trigger();
    EXPECT_EQ(VUD_Format::Q_BANK_Q().size(), 99);
    EXPECT_EQ(MIDI_Module::Receive_TYPE, 4);

    w->menuItem(QStringLiteral("EditClearBank"))->trigger();
    EXPECT_TRUE(notices.questions.isEmpty());
    EXPECT_TRUE(w->pathList->item(0, 2)->text().isEmpty());
    EXPECT_TRUE(gridCell(0, 1).isEmpty());
    EXPECT_TRUE(QFile::exists(first));

    w->menuItem(QStringLiteral("EditInsterInitialProgram"))->trigger();
    EXPECT_TRUE(PM::PHANP(0, 0)->OK());
    EXPECT_TRUE(PM::PhantomBankChg[0]);
}
