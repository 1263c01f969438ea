#include "FreshCore.h"
#include "TemplateFixture.h"
#include "Waits.h"
#include "app/App.h"
#include "controls/QrvBut.h"
#include "commands/CommandTargets.h"
#include "model/Declaration_Module.h"
#include "templates/ui/TemplateGrid.h"
#include "templates/ui/TemplateWindow.h"
#include "ui/ModalAnswerer.h"

#include <QCheckBox>
#include <QTest>

using TemplateLibrary::Kind;

namespace {

class WindowTest : public TemplateTest {
protected:
    WindowTest()
    {
        TemplateWindows::install(testCore().commands, testCore().templates, testCore().editSession, testCore().notices,
                                 testCore().quitSaves);
    }
    ~WindowTest() override
    {
        TemplateWindows::uninstall();
    }
    static Seq_Lib_Win* seqWin()
    {
        testCore().commands.invoke(CommandTargets::Target::Seq_Lib_Win);
        Seq_Lib_Win* w = Seq_Lib_Win::instance(testCore().templates, testCore().editSession, testCore().notices,
                                               testCore().commands, testCore().quitSaves);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w, GenerousWaitMs));
        return w;
    }
    static Flt_Lib_Win* fltWin()
    {
        testCore().commands.invoke(CommandTargets::Target::Flt_Lib_Win);
        Flt_Lib_Win* w = Flt_Lib_Win::instance(testCore().templates, testCore().editSession, testCore().notices,
                                               testCore().commands, testCore().quitSaves);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w, GenerousWaitMs));
        return w;
    }
    static void click(QWidget* w, QPoint at = QPoint(10, 9)) { QTest::mouseClick(w, Qt::LeftButton, {}, at); }
    // A click on the middle of grid row r.
    static void clickRow(TemplateWindow* w, int r) { click(w->Grid, QPoint(60, r * 46 + 20)); }
};

const QByteArray SS("Vir2SeqTempl>");
const QByteArray SE("<Vir2SeqTempl");

} // namespace

TEST_F(WindowTest, OpensWithItsFileHidesOnCloseAndSavesAtQuit)
{
    writeFile(appPath("Rur2izavod.ini"), SS + templateRecord(1) + templateRecord(2) + SE);
    EXPECT_FALSE(Seq_Lib_Win::exists());
    Seq_Lib_Win* w = seqWin();
    EXPECT_EQ(w->windowTitle(), "Step Sequencer Templates");
    EXPECT_EQ(w->Grid->Rows(), 2);
    EXPECT_TRUE(w->Grid->isVisible());
    EXPECT_FALSE(Flt_Lib_Win::exists()) << "the other window is created only when asked for";

    clickRow(w, 1);
    click(w->CheckAuto, QPoint(7, 7));
    w->close();
    EXPECT_TRUE(Seq_Lib_Win::exists());
    EXPECT_TRUE(w->isHidden());
    // Shown again: the same templates (the file is not read again), selection and Auto Send.
    TemplateLibrary::Add(sets, Kind::Sequencer, templateRecord(3));
    EXPECT_EQ(seqWin(), w);
    EXPECT_EQ(TemplateLibrary::Count(sets, Kind::Sequencer), 3);
    EXPECT_EQ(w->Grid->Row(), 1);
    EXPECT_TRUE(w->AutoSend);

    // At quit the set is written back.
    bool saved = false;
    for (const App::SaveResult& r : App::QuitSaves(testCore()))
        if (r.file == "Rur2izavod.ini")
            saved = r.ok;
    EXPECT_TRUE(saved);
    EXPECT_EQ(readFile(appPath("Rur2izavod.ini")), SS + templateRecord(1) + templateRecord(2) + templateRecord(3) + SE);
    EXPECT_FALSE(QFileInfo::exists(appPath("Vir2fltlib.ini"))) << "a window never opened leaves its file";
}

TEST_F(WindowTest, AddThenSendAppliesTheSelectedTemplate)
{
    Flt_Lib_Win* w = fltWin();
    EXPECT_TRUE(w->Grid->isHidden());
    setEdit(voiceRecord(20));
    click(w->ButAdd);
    ASSERT_EQ(TemplateLibrary::Count(sets, Kind::Filter), 1);
    EXPECT_TRUE(w->Grid->isVisible());
    // The template keeps what the edit buffer held when it was added.
    setEdit(voiceRecord(30));
    click(w->ButSend);
    settle();
    EXPECT_TRUE(sim.received.isEmpty()) << "no row selected";

    clickRow(w, 0);
    click(w->ButSend);
    settle();
    EXPECT_EQ(sim.received.size(), 27 * 4);
    for (int n : {85, 86, 98, 185})
        EXPECT_EQ(edit().Byte(n), quint8(voiceRecord(20).at(n))) << n;
    EXPECT_EQ(edit().Byte(0), quint8(voiceRecord(30).at(0))) << "only the filter changes";
}

TEST_F(WindowTest, AutoSendAppliesEverySelection)
{
    TemplateLibrary::Add(sets, Kind::Sequencer, templateRecord(1));
    TemplateLibrary::Add(sets, Kind::Sequencer, templateRecord(2));
    Seq_Lib_Win* w = seqWin();
    clickRow(w, 0);
    settle();
    EXPECT_TRUE(sim.received.isEmpty()) << "Auto Send is off at first";

    click(w->CheckAuto, QPoint(7, 7));
    EXPECT_TRUE(w->AutoSend);
    EXPECT_TRUE(w->ButSend->isHidden());
    // Each one leaves before the next (a newer dump would replace one still waiting).
    clickRow(w, 1);
    settle();
    clickRow(w, 1);
    settle();
    // An arrow key that moves the selection applies too; one that cannot move does not.
    QTest::keyClick(w->Grid, Qt::Key_Up);
    settle();
    QTest::keyClick(w->Grid, Qt::Key_Up);
    settle();
    ASSERT_EQ(sim.received.size(), 3);
    EXPECT_EQ(sim.received.last(), SimulatedInstrument::editBufferDump(edit().Data()));

    click(w->CheckAuto, QPoint(7, 7));
    EXPECT_FALSE(w->AutoSend);
    EXPECT_FALSE(w->ButSend->isHidden());
}

TEST_F(WindowTest, EditMenuCopyPasteDeleteAndClear)
{
    TemplateLibrary::Add(sets, Kind::Filter, templateRecord(1));
    TemplateLibrary::Add(sets, Kind::Filter, templateRecord(2));
    Flt_Lib_Win* w = fltWin();
    ModalAnswerer answers;
    auto edit = [&](const char* item) {
        answers.chooseMenuItem(QString::fromLatin1(item));
        QTest::mousePress(w->ButEdit, Qt::LeftButton, {}, QPoint(10, 9));
        QTest::mouseRelease(w->ButEdit, Qt::LeftButton, {}, QPoint(10, 9));
        EXPECT_TRUE(answers.allAnswered()) << item;
    };
    edit("Copy"); // nothing selected
    EXPECT_EQ(testCore().editSession.clipboards().filter, nullptr);
    clickRow(w, 1);
    edit("Copy");
    edit("Paste");
    ASSERT_EQ(TemplateLibrary::Count(sets, Kind::Filter), 3);
    EXPECT_EQ(w->Grid->Rows(), 3);
    EXPECT_EQ(TemplateLibrary::Template(sets, Kind::Filter, 2)->Data(), templateRecord(2));
    edit("Delete");
    EXPECT_EQ(TemplateLibrary::Count(sets, Kind::Filter), 2);
    EXPECT_EQ(TemplateLibrary::Template(sets, Kind::Filter, 1)->Data(), templateRecord(2));
    edit("Clear All");
    EXPECT_EQ(TemplateLibrary::Count(sets, Kind::Filter), 0);
    EXPECT_TRUE(w->Grid->isHidden());
    w->Apply();
    settle();
    EXPECT_TRUE(sim.received.isEmpty());
}

TEST_F(WindowTest, LoadFromABankAndSaveThroughTheFileCommands)
{
    for (int p = 0; p < 99; ++p) {
        auto program = std::make_shared<P2_program>();
        program->SetData(templateRecord(p + 1));
        testCore().editSession.bankImage().setSlot(0, p, program);
    }
    QList<int> saves, loads;
    testCore().commands.setHandler(CommandTargets::Target::F_SAVE, [&](CommandTargets::Call& c) { saves << c.a; });
    testCore().commands.setHandler(CommandTargets::Target::F_LOAD, [&](CommandTargets::Call& c) { loads << c.a; });
    Seq_Lib_Win* w = seqWin();
    click(w->ButSave);
    EXPECT_TRUE(saves.isEmpty()) << "an empty set opens no dialog";

    ModalAnswerer answers;
    answers.chooseMenuItem(QStringLiteral("From User Bank1"));
    QTest::mousePress(w->ButLoad, Qt::LeftButton, {}, QPoint(10, 9));
    QTest::mouseRelease(w->ButLoad, Qt::LeftButton, {}, QPoint(10, 9));
    ASSERT_TRUE(answers.allAnswered());
    ASSERT_EQ(TemplateLibrary::Count(sets, Kind::Sequencer), 99);
    EXPECT_EQ(TemplateLibrary::Template(sets, Kind::Sequencer, 0)->Data(), templateRecord(1));
    EXPECT_EQ(w->Grid->Rows(), 99);
    EXPECT_TRUE(answers.seen().last().endsWith("Active Sequencers only from All Banks"));

    w->ButLoad_PopMenu(0);
    EXPECT_EQ(loads, QList<int>{12});
    click(w->ButSave);
    EXPECT_EQ(saves, QList<int>{12});
    Flt_Lib_Win* f = fltWin();
    f->ButLoad_PopMenu(0);
    EXPECT_EQ(loads, (QList<int>{12, 17}));
}

TEST_F(WindowTest, ResizingFitsTheGridToWholeRows)
{
    Flt_Lib_Win* w = fltWin();
    EXPECT_EQ(w->Grid->height(), 244);
    EXPECT_EQ(w->ButSend->y(), 258);
    struct Case {
        int height, grid, send;
    };
    for (const Case& c : {Case{100, 46, 60}, Case{314, 276, 290}, Case{600, 552, 566}}) {
        w->resize(800, c.height);
        EXPECT_EQ(w->Grid->height(), c.grid);
        EXPECT_EQ(w->ButSend->y(), c.send);
        EXPECT_EQ(w->Grid->width(), 321) << "widening changes nothing inside";
        EXPECT_TRUE(w->Grid->isHidden()) << "an empty set stays hidden";
    }
}

TEST_F(WindowTest, KeysPlayThePiano)
{
    QStringList keys;
    testCore().commands.setHandler(CommandTargets::Target::PlayNoteON, [&](CommandTargets::Call& c) { keys << c.text; });
    Flt_Lib_Win* w = fltWin();
    QTest::keyClick(w, Qt::Key_A);
    EXPECT_EQ(keys, QStringList{"a"});
}
