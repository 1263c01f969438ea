#include "TestPhantoms.h"
#include "FreshCore.h"
#include "TestLibrary.h"
#include "WholeAppFixture.h"
#include "Waits.h"

#include "banks/BankLista_cont.h"
#include "banks/CatBankCont.h"
#include "banks/MBANK.h"
#include "banks/PRBK_cont.h"
#include "banks/PhanSnd.h"
#include "banks/SnapShotWin.h"
#include "banks/writesnd.h"
#include "controls/LedCheckClassLb.h"
#include "controls/QrvBut.h"
#include "controls/QrvGridCont.h"
#include "editor/P2_FunctionsModule.h"
#include "files/VUD_FileL_Module.h"
#include "generator/ui/MorpherCont.h"
#include "generator/ui/SndMutCont.h"
#include "generator/ui/SndMutList.h"
#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "model/Library.h"
#include "model/Snapshots.h"
#include "patchmaker/GroupPrgClass.h"
#include "patchmaker/PatchMaker.h"
#include "templates/TemplateLibrary.h"
#include "templates/ui/TemplateGrid.h"
#include "templates/ui/TemplateWindow.h"
#include "ui/ModalAnswerer.h"
#include "ui/RightClick.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

using CommandTargets::Target;

// A widget of a program list as the user meets it: where its rows are and which is selected.
struct ListView {
    QWidget* clicked = nullptr; // the widget that takes the presses
    std::function<QPoint(int row)> rowAt;
    std::function<QString()> selection;
};

ListView itemView(QAbstractItemView* view)
{
    return {view->viewport(),
            [view](int row) { return view->visualRect(view->model()->index(row, 1)).center(); },
            [view] {
                QStringList rows;
                for (const QModelIndex& i : view->selectionModel()->selectedRows())
                    rows << QString::number(i.row());
                rows.sort();
                return rows.join(QLatin1Char(','));
            }};
}

// A picture-drawn list (program grid, template grid): its rows from its model.
template <class Grid>
ListView canvasList(Grid* grid)
{
    return {grid,
            [grid](int row) {
                const int h = grid->model().RowHeight;
                return QPoint(30, (row - grid->model().TopIndex) * h + h / 2);
            },
            [grid] { return QString::number(grid->Row()); }};
}

// The whole application on the in-memory link, every bank filled with usable programs named
// after their slots.
class ProgramListSafety : public WholeAppTest {
public:
    ProgramListSafety()
    {
        App::setTickSource([this] { return ticks += 1000; }); // no two clicks make a double click
        fillBanks();
    }
    static void fillBanks()
    {
        for (int bank = 0; bank < 8; ++bank)
            for (int slot = 0; slot < Declaration_Module::SlotsPerBank; ++slot)
                testCore().editSession.bankImage().setSlot(bank, slot, named(QStringLiteral("B%1 P%2").arg(bank + 1).arg(slot + 1)));
    }
    static P2_programPtr named(const QString& name)
    {
        auto p = std::make_shared<P2_program>();
        p->INITIALIZE();
        p->SetNameA(name);
        return p;
    }

    // Brings a window to the front, as the user's click on it would.
    static void front(QWidget* w)
    {
        w->show();
        w->raise();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    }

    // What left for the instrument since the last call.
    QList<QByteArray> sentSince()
    {
        midi.flush();
        QCoreApplication::processEvents();
        midi.flush();
        QList<QByteArray> out = midi.sent();
        midi.clear();
        return out;
    }

    qint64 ticks = 0;
};

// A program list, opened and brought to the front, with rows to click.
struct GridCase {
    const char* name;
    std::function<ListView(ProgramListSafety&)> open;
    bool leftClickSends; // a plain click on row 1 auditions or selects it on the instrument
    bool hasMenu;        // a right click opens a pop-up menu
    bool clickSelects = true; // false: every press opens the menu, so open() chooses row 1
};

} // namespace

// A right click on any program list opens its pop-up menu (where it has one) and does nothing
// else: the selection stays, the list looks the same, and nothing is sent to the instrument, so
// no audition and no dump request whose answer would replace a stored program.
TEST_F(ProgramListSafety, RightClickOpensTheMenuOnlyInEveryProgramList)
{
    const auto bankManager = [](bool useLoadedData) {
        return [useLoadedData](ProgramListSafety&) {
            testCore().commands.invoke(CommandTargets::Target::BankManager);
            MBANK* w = MBANK::existing();
            w->AutoBLD->Value = useLoadedData;
            front(w);
            const EditSession::Applying quiet(testCore().editSession, Origin::Stored); // the row the activation chose is not a click
            w->PrGrid->clearSelection();
            return itemView(w->PrGrid);
        };
    };
    const auto browserPane = [](ProgramListSafety& t) {
        P2_FunctionsModule::OrganizeEdit(P2_FunctionsModule::BankMode);
        front(t.window);
        return qobject_cast<PRBK_cont*>(t.window->PRBK);
    };
    const auto generator = [](ProgramListSafety& t) {
        P2_FunctionsModule::OrganizeEdit(P2_FunctionsModule::GeneratorMode);
        front(t.window);
        SndMutCont* panel = t.window->findChild<SndMutCont*>();
        panel->AutoA->setChecked(true);
        return panel;
    };
    const auto morpher = [](ProgramListSafety& t, bool a) {
        P2_FunctionsModule::OrganizeEdit(P2_FunctionsModule::MorpherMode);
        front(t.window);
        MorpherCont* panel = t.window->findChild<MorpherCont*>();
        (a ? panel->BUT_A : panel->BUT_B)[0]->Clicked();
        return canvasList(a ? panel->PrGA : panel->PrGB);
    };
    const GridCase cases[] = {
        {"bank manager, bank grid, Use Loaded Data off", bankManager(false), true, true},
        {"bank manager, bank grid, Use Loaded Data on", bankManager(true), true, true},
        {"bank manager, library grid, Auto Audition on",
         [](ProgramListSafety&) {
             testCore().commands.invoke(CommandTargets::Target::BankManager);
             MBANK* w = MBANK::existing();
             for (int i = 0; i < 6; ++i)
                 testLibrary().AddPresetToLibLg(*testCore().editSession.bankImage().slot(0, i), 2);
             w->SelectCurCat(2);
             w->AutoLAA->Value = true;
             front(w);
             return itemView(w->LbGrid);
         },
         true, true},
        {"program browser, user bank grid",
         [browserPane](ProgramListSafety& t) { return canvasList(browserPane(t)->BankHolder->PBGrid(1)); }, true, true},
        {"program browser, factory bank grid",
         [browserPane](ProgramListSafety& t) { return canvasList(browserPane(t)->BankHolder->PBGrid(5)); }, true, true},
        {"program browser, category grid",
         [browserPane](ProgramListSafety& t) {
             CatBankCont* cat = browserPane(t)->CatBank;
             cat->ButB_Changed(2);
             cat->show();
             cat->raise();
             return canvasList(cat->PrGD);
         },
         true, true},
        {"phantom banks",
         [](ProgramListSafety&) {
             for (int slot = 0; slot < 6; ++slot)
                 testPhantoms().SetPHANP(0, slot, testCore().editSession.bankImage().slot(1, slot));
             testCore().commands.invoke(CommandTargets::Target::PhantomBanks);
             PhanSnd* w = PhanSnd::existing();
             for (int slot = 0; slot < 6; ++slot)
                 w->PhanList(0, slot);
             front(w);
             return itemView(w->LPrGrid);
         },
         false, true},
        {"snapshots",
         [](ProgramListSafety&) {
             for (int i = 0; i < 6; ++i)
                 testCore().snapshots.AddSnapShot(*testCore().editSession.bankImage().slot(2, i));
             testCore().commands.invoke(CommandTargets::Target::SnapshotWindow);
             front(SNAP::existing());
             return itemView(SNAP::existing()->SnGrid);
         },
         true, true},
        {"genetics, mother grid", [generator](ProgramListSafety& t) { return canvasList(generator(t)->PrGM); }, true, false},
        {"genetics, father grid", [generator](ProgramListSafety& t) { return canvasList(generator(t)->PrGD); }, true, false},
        {"genetics, offspring",
         [generator](ProgramListSafety& t) {
             SndMutCont* panel = generator(t);
             panel->PrGM->ListIndex(0);
             panel->PrGD->ListIndex(1);
             panel->Generate(0);
             return itemView(panel->Kids);
         },
         true, false},
        {"genetics, Top Offspring",
         [generator](ProgramListSafety& t) {
             SndMutCont* panel = generator(t);
             for (int i = 0; i < 6; ++i)
                 panel->AddToTopOf(*testCore().editSession.bankImage().slot(3, i));
             return itemView(panel->TopList);
         },
         true, false},
        {"morpher, program A", [morpher](ProgramListSafety& t) { return morpher(t, true); }, true, false},
        {"morpher, program B", [morpher](ProgramListSafety& t) { return morpher(t, false); }, true, false},
        {"sequencer templates, sent when chosen",
         [](ProgramListSafety&) {
             TemplateLibrary::AddBank(testCore().templates, TemplateLibrary::Kind::Sequencer, 0);
             Seq_Lib_Win* w = Seq_Lib_Win::instance(testCore().templates, testCore().quitSaves);
             w->AutoSend = true;
             w->Refresh();
             front(w);
             return canvasList(w->Grid);
         },
         true, false},
        {"patch maker, program picker",
         [](ProgramListSafety&) {
             testCore().commands.invoke(Target::PatchMaker);
             PatchMaker* w = PatchMaker::existing();
             front(w);
             GroupPrgClass* picker = w->GroupPrgA[0];
             picker->SelectItem(0, 1);
             return ListView{picker, [picker](int) { return picker->rect().center(); },
                             [picker] { return picker->get_BankProg() == QStringLiteral("U1 P2") ? QStringLiteral("1")
                                                                                                  : picker->get_BankProg(); }};
         },
         true, true, false},
    };

    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != window && w->isVisible() && !qobject_cast<QMenu*>(w))
                w->hide();
        window->Timer1->stop(); // no edit-buffer request of its own on activation
        sentSince();
        const ListView list = c.open(*this);
        window->Timer1->stop();
        if (c.clickSelects) {
            sentSince();
            // A plain click selects row 1 (and, where it does so, auditions it).
            QTest::mouseClick(list.clicked, Qt::LeftButton, Qt::NoModifier, list.rowAt(1));
        }
        ASSERT_EQ(list.selection(), QStringLiteral("1")) << "the list takes clicks";
        // The patch maker sends on a timer: what the choice sends has left before the right click.
        EXPECT_EQ(QTest::qWaitFor([&] { midi.flush(); return !midi.sent().isEmpty(); }, c.leftClickSends ? 3000 : 0),
                  c.leftClickSends);
        sentSince();
        window->Timer1->stop();
        QCoreApplication::processEvents();
        const QImage before = list.clicked->grab().toImage();

        // A right click on row 3.
        ModalAnswerer answers;
        if (c.hasMenu)
            answers.dismissMenu();
        rightClick(list.clicked, list.rowAt(3));
        EXPECT_TRUE(QTest::qWaitFor([&] { return answers.allAnswered(); }, GenerousWaitMs)) << "the pop-up menu opened";
        EXPECT_EQ(answers.seen().size(), c.hasMenu ? 1 : 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(list.selection(), QStringLiteral("1"));
        EXPECT_TRUE(list.clicked->grab().toImage() == before) << "the list looks as it did";
        const QList<QByteArray> sent = sentSince();
        EXPECT_TRUE(sent.isEmpty()) << (sent.isEmpty() ? "" : qPrintable(hex(sent.first())));
    }
}

// Control with the primary button is a contextual click too: in the bank manager's bank grid it
// opens the menu and selects nothing.
TEST_F(ProgramListSafety, ControlClickIsAContextualClick)
{
    testCore().commands.invoke(CommandTargets::Target::BankManager);
    MBANK* w = MBANK::existing();
    front(w);
    const ListView list = itemView(w->PrGrid);
    QTest::mouseClick(list.clicked, Qt::LeftButton, Qt::NoModifier, list.rowAt(1));
    window->Timer1->stop();
    sentSince();
    ModalAnswerer answers;
    answers.dismissMenu();
    QTest::mouseClick(list.clicked, Qt::LeftButton, Qt::MetaModifier, list.rowAt(3));
    EXPECT_TRUE(QTest::qWaitFor([&] { return answers.allAnswered(); }, GenerousWaitMs));
    EXPECT_TRUE(answers.seen().value(0).startsWith(QStringLiteral("Copy: ")));
    EXPECT_EQ(list.selection(), QStringLiteral("1"));
    EXPECT_TRUE(sentSince().isEmpty());
}

// The write dialog's slot list: a right click never chooses the slot that OK writes into.
TEST_F(ProgramListSafety, RightClickInTheWriteDialogLeavesItsDestination)
{
    testCore().editSession.flags().currentBank = 0;
    testCore().editSession.flags().currentProgram = 1;
    sentSince();
    ModalAnswerer answers;
    QString chosen;
    answers.handleModal([&chosen](QWidget* box) {
        auto* dialog = qobject_cast<writesnd*>(box);
        ASSERT_NE(dialog, nullptr);
        const ListView list = itemView(dialog->BankCombo);
        rightClick(list.clicked, list.rowAt(3));
        chosen = list.selection();
        dialog->oks->click();
    });
    testCore().commands.invoke(Target::WriteDialog);
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(chosen, QStringLiteral("1"));
    QStringList written;
    for (const QByteArray& m : sentSince())
        if (m.startsWith(QByteArray("\xF0\x01\x2C\x02", 4)))
            written << hex(m.left(6));
    EXPECT_EQ(written, QStringList{QStringLiteral("F0 01 2C 02 00 01")});
}

namespace {

// A command that replaces a stored program: the pop-up menu item it is chosen with (none: a
// menu-bar command), how it is reached, and what slot U2 P 04 holds once the user agreed.
struct ReplaceCase {
    const char* name;
    QString menuItem;
    std::function<void(ProgramListSafety&)> act;
    std::function<QByteArray()> replacement;
    bool written; // the slot is written to the instrument too
};

} // namespace

// Every command that replaces a program on the instrument or in a user bank asks first, as the
// bank manager's paste does: Cancel changes nothing and sends nothing; OK does the work.
TEST_F(ProgramListSafety, ReplacingProgramsAsksFirst)
{
    const QByteArray pasted = named(QStringLiteral("Pasted"))->Data();
    P2_program fresh;
    fresh.INITIALIZE();
    const QByteArray factory = VUD_FileL_Module::GET_DATA_FROM_FILE(
        QByteArray(VUD_FileL_Module::DataStart), QByteArray(VUD_FileL_Module::DataEnd), VUD_FileL_Module::P2_Factory_AllBanks());
    ASSERT_GE(factory.size(), VUD_FileL_Module::BankBytes);
    // Row U2 P 04 of the program browser's bank grid, right-clicked.
    const auto browserRow = [](ProgramListSafety& t) {
        P2_FunctionsModule::OrganizeEdit(P2_FunctionsModule::BankMode);
        front(t.window);
        const ListView list = canvasList(qobject_cast<PRBK_cont*>(t.window->PRBK)->BankHolder->PBGrid(1));
        rightClick(list.clicked, list.rowAt(3));
    };
    // The bank manager in front with U2 on show and its row P 04 selected.
    const auto bankManager = [] {
        testCore().commands.invoke(CommandTargets::Target::BankManager);
        MBANK* w = MBANK::existing();
        w->ButB_Changed(1);
        front(w);
        const EditSession::Applying quiet(testCore().editSession, Origin::Stored);
        w->PrGrid->setCurrentItem(w->PrGrid->topLevelItem(3));
        return w;
    };
    const ReplaceCase cases[] = {
        {"Edit > Paste Program with the bank pane up", {},
         [](ProgramListSafety& t) {
             P2_FunctionsModule::OrganizeEdit(P2_FunctionsModule::BankMode);
             testCore().editSession.flags().currentBank = 1;
             testCore().editSession.flags().currentProgram = 3;
             t.window->runMenuCommand(QStringLiteral("EditPasteProgram"));
         },
         [&pasted] { return pasted; }, true},
        {"program browser, Paste", QStringLiteral("Paste Pasted"), browserRow, [&pasted] { return pasted; }, true},
        {"program browser, Initialize", QStringLiteral("Initialize "), browserRow, [&fresh] { return fresh.Data(); }, true},
        {"bank manager, the bank grid's Initialize", QStringLiteral("Initialize: ") + MBANK::String_ProgramRange(1, 3, 1, 3),
         [bankManager](ProgramListSafety&) {
             const ListView list = itemView(bankManager()->PrGrid);
             rightClick(list.clicked, list.rowAt(3));
         },
         [&fresh] { return fresh.Data(); }, true},
        {"bank manager, Bank > Initialize", {},
         [bankManager](ProgramListSafety&) { bankManager()->runMenuCommand(QStringLiteral("mnuIni")); },
         [&fresh] { return fresh.Data(); }, true},
        {"bank manager, Load Factory Preset Bank > Bank F 1 into U2", {},
         [bankManager](ProgramListSafety&) { bankManager()->runMenuCommand(QStringLiteral("Pro21stReleaseBankF1")); },
         [&factory] { return factory.mid(3 * 1024, 1024); }, false},
    };

    for (const ReplaceCase& c : cases) {
        for (const char* answer : {"&Cancel", "&OK"}) {
            SCOPED_TRACE(QStringLiteral("%1, %2").arg(QString::fromLatin1(c.name), QString::fromLatin1(answer)).toStdString());
            fillBanks();
            Declaration_Module::PutInList(testCore().editSession.clipboards().programs, 0, named(QStringLiteral("Pasted")));
            testCore().editSession.clipboards().programCount = 1;
            const QByteArray before = testCore().editSession.bankImage().slot(1, 3)->Data();
            window->Timer1->stop();
            sentSince();
            {
                ModalAnswerer answers;
                if (!c.menuItem.isEmpty())
                    answers.chooseMenuItem(c.menuItem);
                answers.clickButton(QString::fromLatin1(answer));
                c.act(*this);
                EXPECT_TRUE(QTest::qWaitFor([&] { return answers.allAnswered(); }, GenerousWaitMs));
                EXPECT_TRUE(answers.seen().value(answers.seen().size() - 1).startsWith(QStringLiteral("Write/Replace Program")));
            }
            window->Timer1->stop();
            const bool ok = QByteArray(answer) == "&OK";
            EXPECT_EQ(testCore().editSession.bankImage().slot(1, 3)->Data(), ok ? c.replacement() : before);
            QStringList writes;
            for (const QByteArray& m : sentSince())
                if (m.startsWith(QByteArray("\xF0\x01\x2C\x02", 4)))
                    writes << hex(m.left(6));
            EXPECT_EQ(writes, ok && c.written ? QStringList{QStringLiteral("F0 01 2C 02 01 03")} : QStringList{});
        }
    }
}
