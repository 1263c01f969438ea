#include "TestPhantoms.h"
#include "ui/TestWindows.h"
#include "FreshCore.h"
#include "TestLibrary.h"
#include "WholeAppFixture.h"
#include "Waits.h"

#include "banks/ui/BankGridsPanel.h"
#include "banks/ui/CategoryBankBrowser.h"
#include "banks/ui/BankManagerGrid.h"
#include "banks/ui/BankManagerWindow.h"
#include "banks/ui/BankPane.h"
#include "banks/ui/LibraryPane.h"
#include "banks/ui/ProgramBrowserStrip.h"
#include "banks/ui/PhantomBankWindow.h"
#include "banks/ui/SnapshotWindow.h"
#include "banks/ui/WriteProgramDialog.h"
#include "controls/ui/CaptionedLedSwitch.h"
#include "controls/ui/PictureButton.h"
#include "controls/ui/ProgramGrid.h"
#include "editor/DisplayModes.h"
#include "files/DataFiles.h"
#include "generator/ui/MorpherPane.h"
#include "generator/ui/GeneticsPane.h"
#include "generator/ui/GeneticsList.h"
#include "generator/ui/GenerationFilters.h"
#include "generator/ui/FiltersPadPane.h"
#include "model/ProgramList.h"
#include "model/EditSession.h"
#include "model/Library.h"
#include "model/Snapshots.h"
#include "patchmaker/SourceSlotPicker.h"
#include "patchmaker/PatchMaker.h"
#include "templates/TemplateLibrary.h"
#include "templates/ui/TemplateGrid.h"
#include "templates/ui/TemplateWindow.h"
#include "ui/ModalAnswerer.h"
#include "ui/RightClick.h"
#include "Settle.h"
#include "sim/CoreRoad.h"
#include "sim/SimulatedInstrument.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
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
                const int h = grid->model().rowHeight();
                return QPoint(30, (row - grid->model().topRow()) * h + h / 2);
            },
            [grid] { return QString::number(grid->selectedRow()); }};
}

// The whole application on the in-memory link, every bank filled with usable programs named
// after their slots.
class ProgramListSafety : public WholeAppTest {
public:
    ProgramListSafety()
    {
        testCore().doubleClick.setTickSource([this] { return ticks += 1000; }); // no two clicks make a double click
        fillBanks();
    }
    static void fillBanks()
    {
        for (int bank = 0; bank < 8; ++bank)
            for (int slot = 0; slot < BankImage::SlotsPerBank; ++slot)
                testCore().editSession.bankImage().setSlot(bank, slot, named(QStringLiteral("B%1 P%2").arg(bank + 1).arg(slot + 1)));
    }
    static ProgramPtr named(const QString& name)
    {
        auto p = std::make_shared<Program>();
        p->initialise();
        p->setName(name);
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

    // --- the program lists whose pop-up menu acts on the selection, opened and in front ---

    // The bank manager's bank grid on U1, nothing selected.
    static ListView bankManagerBankGrid(bool useLoadedData)
    {
        testCore().commands.bankManager();
        BankManagerWindow* w = testWindows().bankManager.get();
        w->bankPane().useLoadedData()->setOn(useLoadedData);
        front(w);
        const EditSession::Applying quiet(testCore().editSession, Origin::Stored); // the row the activation chose is not a click
        w->bankPane().grid()->clearSelection();
        return itemView(w->bankPane().grid());
    }
    // The library grid on a category holding copies of U1 P 01 to P 06.
    static ListView libraryGrid()
    {
        testCore().commands.bankManager();
        BankManagerWindow* w = testWindows().bankManager.get();
        testLibrary().clearCategory(2);
        for (int i = 0; i < 6; ++i)
            testLibrary().addQuietly(*testCore().editSession.bankImage().slot(0, i), 2);
        w->libraryPane().showCategoryFromTop(2);
        w->libraryPane().autoAudition()->setOn(true);
        front(w);
        return itemView(w->libraryPane().grid());
    }
    static ProgramBrowserStrip* browserPane(ProgramListSafety& t)
    {
        DisplayModes::switchDisplayMode(*t.window, DisplayModes::BankMode);
        front(t.window);
        return qobject_cast<ProgramBrowserStrip*>(t.window->programBrowser());
    }
    // The category browser listing bank U3.
    static ListView categoryGrid(ProgramListSafety& t)
    {
        CategoryBankBrowser* cat = browserPane(t)->categoryBrowser();
        cat->showBank(2);
        cat->show();
        cat->raise();
        return canvasList(cat->programGrid());
    }
    // The phantom bank holding U2 P 01 to P 06 in its first slots.
    static ListView phantomGrid()
    {
        testCore().commands.phantomBanks();
        PhantomBankWindow* w = testWindows().phantomBanks.get();
        for (int slot = 0; slot < 6; ++slot) {
            testPhantoms().setProgram(0, slot, std::make_shared<Program>(*testCore().editSession.bankImage().slot(1, slot)));
            w->showSlotRow(0, slot);
        }
        front(w);
        return itemView(w->programGrid());
    }
    // Snapshots of U3 P 01 to P 06.
    static ListView snapshotGrid()
    {
        for (int i = 0; i < 6; ++i)
            testCore().snapshots.add(*testCore().editSession.bankImage().slot(2, i));
        testCore().commands.snapshotWindow();
        front(testWindows().snapshots.get());
        return itemView(testWindows().snapshots.get()->snapshotGrid());
    }

    // The genetics panel in the editor window in front, auditioning what its lists choose.
    static GeneticsPane* genetics(ProgramListSafety& t)
    {
        DisplayModes::switchDisplayMode(*t.window, DisplayModes::GeneratorMode);
        front(t.window);
        GeneticsPane* panel = t.window->findChild<GeneticsPane*>();
        panel->autoAudition()->setChecked(true);
        return panel;
    }
    static MorpherPane* morpher(ProgramListSafety& t)
    {
        DisplayModes::switchDisplayMode(*t.window, DisplayModes::MorpherMode);
        front(t.window);
        return t.window->findChild<MorpherPane*>();
    }
    // The morpher's list of program A or B, showing the first bank.
    // The genetics pane's Top Offspring list, holding six programs of U4.
    static ListView topOffspringList(ProgramListSafety& t)
    {
        GeneticsPane* panel = genetics(t);
        for (int i = 0; i < 6; ++i)
            panel->addToTopOffspring(*testCore().editSession.bankImage().slot(3, i));
        return itemView(panel->topOffspringList());
    }
    static ListView morpherList(ProgramListSafety& t, bool a)
    {
        MorpherPane* panel = morpher(t);
        (a ? panel->selectorsA() : panel->selectorsB()).at(0)->click();
        return canvasList(a ? panel->listA() : panel->listB());
    }
    // A template window listing the first bank's templates, in front.
    template <class Window>
    static ListView templateGrid(OwnedWindow<Window>& owned, TemplateLibrary::Kind kind)
    {
        TemplateLibrary::addBank(testCore().templates, testCore().editSession, kind, 0);
        Window* w = &owned.instance();
        w->refresh();
        front(w);
        return canvasList(w->grid());
    }

    // Hides every window but the editor's (and open menus), and stops the editor's own request.
    void onlyTheEditorShown()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != window && w->isVisible() && !qobject_cast<QMenu*>(w))
                w->hide();
        window->cancelEditBufferRequest(); // no edit-buffer request of its own on activation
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

// Whether the list's pop-up menu acts on its selection, so that a right click points the
// selection at its row (the patch maker's picker is no list: its menu chooses a slot).
bool menuActsOnSelection(const GridCase& c) { return c.hasMenu && c.clickSelects; }

} // namespace

// A right click on any program list sends nothing to the instrument (no audition and no dump
// request whose answer would replace a stored program) and opens its pop-up menu where it has
// one. A list whose menu acts on its selection makes the row under the pointer the selection and
// shows it so; a list without a menu keeps its selection and looks the same.
TEST_F(ProgramListSafety, RightClickSendsNothingAndPointsOnlyTheMenuInEveryProgramList)
{
    const GridCase cases[] = {
        {"bank manager, bank grid, Use Loaded Data off", [](ProgramListSafety&) { return bankManagerBankGrid(false); }, true, true},
        {"bank manager, bank grid, Use Loaded Data on", [](ProgramListSafety&) { return bankManagerBankGrid(true); }, true, true},
        {"bank manager, library grid, Auto Audition on", [](ProgramListSafety&) { return libraryGrid(); }, true, true},
        {"program browser, user bank grid",
         [](ProgramListSafety& t) { return canvasList(browserPane(t)->bankGrids()->bankGrid(1)); }, true, true},
        {"program browser, factory bank grid",
         [](ProgramListSafety& t) { return canvasList(browserPane(t)->bankGrids()->bankGrid(5)); }, true, true},
        {"program browser, category grid", categoryGrid, true, true},
        {"phantom banks", [](ProgramListSafety&) { return phantomGrid(); }, true, true}, // a click silences the piano
        {"snapshots", [](ProgramListSafety&) { return snapshotGrid(); }, true, true},
        {"genetics, mother grid", [](ProgramListSafety& t) { return canvasList(genetics(t)->motherGrid()); }, true, false},
        {"genetics, father grid", [](ProgramListSafety& t) { return canvasList(genetics(t)->fatherGrid()); }, true, false},
        {"genetics, offspring",
         [](ProgramListSafety& t) {
             GeneticsPane* panel = genetics(t);
             panel->motherGrid()->model().selectRow(0);
             panel->fatherGrid()->model().selectRow(1);
             panel->breed(BreedingTable::Mode::Mix);
             return itemView(panel->offspringList());
         },
         true, false},
        {"genetics, Top Offspring",
         [](ProgramListSafety& t) { return topOffspringList(t); },
         true, false},
        {"morpher, program A", [](ProgramListSafety& t) { return morpherList(t, true); }, true, false},
        {"morpher, program B", [](ProgramListSafety& t) { return morpherList(t, false); }, true, false},
        {"sequencer templates, sent when chosen",
         [](ProgramListSafety&) {
             testWindows().sequencerTemplates.instance().setAutoSend(true);
             return templateGrid(testWindows().sequencerTemplates, TemplateLibrary::Kind::Sequencer);
         },
         true, false},
        {"patch maker, program picker",
         [](ProgramListSafety&) {
             testCore().commands.patchMaker();
             PatchMaker* w = testWindows().patchMaker.get();
             front(w);
             SourceSlotPicker* picker = w->picker(0);
             picker->selectSlot(0, 1);
             return ListView{picker, [picker](int) { return picker->rect().center(); },
                             [picker] { return picker->slotText() == QStringLiteral("U1 P2") ? QStringLiteral("1")
                                                                                                  : picker->slotText(); }};
         },
         true, true, false},
    };

    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        onlyTheEditorShown();
        sentSince();
        const ListView list = c.open(*this);
        window->cancelEditBufferRequest();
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
        window->cancelEditBufferRequest();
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
        const bool pointed = menuActsOnSelection(c);
        EXPECT_EQ(list.selection(), pointed ? QStringLiteral("3") : QStringLiteral("1"));
        EXPECT_EQ(list.clicked->grab().toImage() == before, !pointed) << "the list shows its selection";
        const QList<QByteArray> sent = sentSince();
        EXPECT_TRUE(sent.isEmpty()) << (sent.isEmpty() ? "" : qPrintable(hex(sent.first())));
    }
}

// Letters typed on any list of the windows whose keys play the computer-keyboard piano (the
// editor's panes, the bank manager, the phantom banks, the snapshots, the templates) play their
// notes on the instrument, and the list keeps its row: no search by typed letters moves it.
TEST_F(ProgramListSafety, LettersTypedOnEveryListPlayAndKeepItsRow)
{
    SimulatedInstrument sim(midi.backend(), midi.clock());
    SimulatedInstrument::connectEditor(midi.backend(), testRoad());
    // The generation filters' list, clicked on a row's number (a click on its box ticks it only).
    const auto filtersOf = [](FiltersPadPane* pane) {
        QTableWidget* rows = pane->filters()->rowList();
        ListView list = itemView(rows);
        list.rowAt = [rows](int row) { return rows->visualRect(rows->model()->index(row, 0)).center(); };
        return list;
    };
    const std::pair<const char*, std::function<ListView(ProgramListSafety&)>> cases[] = {
        {"bank manager, library grid",
         [](ProgramListSafety&) {
             const ListView list = libraryGrid();
             testWindows().bankManager.get()->libraryPane().autoAudition()->setOn(false);
             return list;
         }},
        {"bank manager, bank grid", [](ProgramListSafety&) { return bankManagerBankGrid(false); }},
        {"program browser, user bank grid",
         [](ProgramListSafety& t) { return canvasList(browserPane(t)->bankGrids()->bankGrid(1)); }},
        {"program browser, category grid", categoryGrid},
        {"phantom banks, bank list",
         [](ProgramListSafety&) {
             phantomGrid();
             return itemView(testWindows().phantomBanks.get()->pathList());
         }},
        {"phantom banks, program grid", [](ProgramListSafety&) { return phantomGrid(); }},
        {"snapshots", [](ProgramListSafety&) { return snapshotGrid(); }},
        {"genetics, mother grid", [](ProgramListSafety& t) { return canvasList(genetics(t)->motherGrid()); }},
        {"genetics, Top Offspring",
         [](ProgramListSafety& t) { return topOffspringList(t); }},
        {"genetics, generation filters", [filtersOf](ProgramListSafety& t) { return filtersOf(genetics(t)); }},
        {"morpher, program A", [](ProgramListSafety& t) { return morpherList(t, true); }},
        {"morpher, generation filters", [filtersOf](ProgramListSafety& t) { return filtersOf(morpher(t)); }},
        {"sequencer templates",
         [](ProgramListSafety&) { return templateGrid(testWindows().sequencerTemplates, TemplateLibrary::Kind::Sequencer); }},
        {"filter templates",
         [](ProgramListSafety&) { return templateGrid(testWindows().filterTemplates, TemplateLibrary::Kind::Filter); }},
    };
    // z, s and x: the first three notes of the octave on the global channel, at velocity 100.
    const QString status = QString::number(0x90 + testCore().midi.channel(), 16).toUpper();
    const QStringList played{status + QStringLiteral(" 24 64"), status + QStringLiteral(" 25 64"),
                             status + QStringLiteral(" 26 64")};

    for (const auto& [name, open] : cases) {
        SCOPED_TRACE(name);
        // Back in the editor window, the user opens the list's window (a hidden window leaves
        // the keyboard to none on this platform).
        onlyTheEditorShown();
        front(window);
        const ListView list = open(*this);
        window->cancelEditBufferRequest();
        QTest::mouseClick(list.clicked, Qt::LeftButton, Qt::NoModifier, list.rowAt(1));
        ASSERT_EQ(list.selection(), QStringLiteral("1")) << "the list takes clicks";
        settleLink(midi, sim);
        sim.received.clear();

        for (const char key : {'z', 's', 'x'})
            QTest::keyClick(QGuiApplication::focusWindow(), key);
        settleLink(midi, sim);
        QStringList notes;
        for (const QByteArray& m : sim.received)
            if ((quint8(m.at(0)) & 0xF0) == 0x90)
                notes << hex(m);
        EXPECT_EQ(notes, played);
        EXPECT_EQ(list.selection(), QStringLiteral("1"));
        // Each note ends as its key is let go, so the next list starts in silence.
        for (const char key : {'z', 's', 'x'})
            EXPECT_TRUE(QTest::qWaitFor([key] { return !testCore().midi.keyboardPiano().sounds(key); }, GenerousWaitMs));
    }
}

namespace {

// A program list whose pop-up menu acts on its selection, and the program its row r lists.
struct MenuListCase {
    const char* name;
    std::function<ListView(ProgramListSafety&)> open;
    std::function<QString(int row)> program;
    bool severalRows; // several rows can be selected
};

QString slotName(int bank, int row) { return QStringLiteral("B%1 P%2").arg(bank + 1).arg(row + 1); }

// The items of the menu the last right click opened.
QStringList menuItems(const ModalAnswerer& answers) { return answers.seen().value(answers.seen().size() - 1).split(QLatin1Char('\n')); }

QString copyItem(const QStringList& items)
{
    for (const QString& item : items)
        if (item.startsWith(QStringLiteral("Copy")))
            return item;
    return {};
}

QStringList copiedNames()
{
    QStringList names;
    const ProgramClipboards& clip = testCore().editSession.clipboards();
    for (int i = 0; i < clip.programCount; ++i)
        names << QString::fromLatin1(ProgramList::at(clip.programs, i)->nameBytes()).trimmed();
    return names;
}

} // namespace

// The pop-up menu acts on the row the user points at and names it: with row 1 selected, a right
// click on row 3 makes row 3 the selection, and Copy names and copies row 3's program alone. A
// right click inside a selection of several rows keeps them all, and Copy takes them all.
TEST_F(ProgramListSafety, TheMenuActsOnTheSelectionItNames)
{
    const MenuListCase cases[] = {
        {"bank manager, bank grid", [](ProgramListSafety&) { return bankManagerBankGrid(false); },
         [](int row) { return slotName(0, row); }, true},
        {"bank manager, library grid", [](ProgramListSafety&) { return libraryGrid(); },
         [](int row) { return slotName(0, row); }, true},
        {"program browser, user bank grid",
         [](ProgramListSafety& t) { return canvasList(browserPane(t)->bankGrids()->bankGrid(1)); },
         [](int row) { return slotName(1, row); }, false},
        {"program browser, category grid", categoryGrid, [](int row) { return slotName(2, row); }, false},
        {"phantom banks", [](ProgramListSafety&) { return phantomGrid(); }, [](int row) { return slotName(1, row); }, true},
        {"snapshots", [](ProgramListSafety&) { return snapshotGrid(); }, [](int row) { return slotName(2, row); }, false},
    };
    for (const MenuListCase& c : cases) {
        SCOPED_TRACE(c.name);
        onlyTheEditorShown();
        const ListView list = c.open(*this);
        window->cancelEditBufferRequest();
        QTest::mouseClick(list.clicked, Qt::LeftButton, Qt::NoModifier, list.rowAt(1));
        testCore().editSession.clipboards().programCount = 0;

        // Row 3 pointed at: the menu names its program, not row 1's.
        QString copy;
        QStringList items;
        {
            ModalAnswerer answers;
            answers.dismissMenu();
            rightClick(list.clicked, list.rowAt(3));
            ASSERT_TRUE(QTest::qWaitFor([&] { return answers.allAnswered(); }, GenerousWaitMs));
            items = menuItems(answers);
            copy = copyItem(items);
        }
        EXPECT_EQ(list.selection(), QStringLiteral("3"));
        EXPECT_TRUE(copy.contains(c.program(3))) << qPrintable(items.join(QLatin1Char('|')));
        EXPECT_FALSE(copy.contains(c.program(1))) << qPrintable(copy);
        {
            ModalAnswerer answers;
            answers.chooseMenuItem(copy);
            rightClick(list.clicked, list.rowAt(3));
            ASSERT_TRUE(QTest::qWaitFor([&] { return answers.allAnswered(); }, GenerousWaitMs));
        }
        EXPECT_EQ(copiedNames(), QStringList{c.program(3)});
        if (!c.severalRows)
            continue;

        // Rows 1 to 3 selected, row 2 pointed at: all three stay selected and are copied.
        QTest::mouseClick(list.clicked, Qt::LeftButton, Qt::NoModifier, list.rowAt(1));
        QTest::mouseClick(list.clicked, Qt::LeftButton, Qt::ShiftModifier, list.rowAt(3));
        ASSERT_EQ(list.selection(), QStringLiteral("1,2,3"));
        testCore().editSession.clipboards().programCount = 0;
        {
            ModalAnswerer answers;
            answers.dismissMenu();
            rightClick(list.clicked, list.rowAt(2));
            ASSERT_TRUE(QTest::qWaitFor([&] { return answers.allAnswered(); }, GenerousWaitMs));
            copy = copyItem(menuItems(answers));
        }
        EXPECT_EQ(list.selection(), QStringLiteral("1,2,3"));
        EXPECT_TRUE(copy.contains(c.program(1)) && copy.contains(c.program(3))) << qPrintable(copy);
        {
            ModalAnswerer answers;
            answers.chooseMenuItem(copy);
            rightClick(list.clicked, list.rowAt(2));
            ASSERT_TRUE(QTest::qWaitFor([&] { return answers.allAnswered(); }, GenerousWaitMs));
        }
        EXPECT_EQ(copiedNames(), (QStringList{c.program(1), c.program(2), c.program(3)}));
    }
}

// The library's Delete and Cut remove what the menu names, the row pointed at, and only once the
// question naming it allows it: Cancel changes nothing, the clipboard included.
TEST_F(ProgramListSafety, LibraryDeleteAndCutAskAndRemoveTheRowPointedAt)
{
    const ListView list = libraryGrid();
    const auto namesInCategory = [] {
        QStringList names;
        for (int j = 0; j < testLibrary().count(2); ++j)
            names << QString::fromLatin1(testLibrary().programAt(2, j)->nameBytes()).trimmed();
        return names;
    };
    struct Case {
        const char* item;
        const char* question;
        const char* answer;
        QStringList left;
        QStringList copied;
    };
    const QStringList all = {"B1 P1", "B1 P2", "B1 P3", "B1 P4", "B1 P5", "B1 P6"};
    const Case cases[] = {
        {"Delete: 003 B1 P3", "Delete from the library: 003 B1 P3?", "&Cancel", all, {}},
        {"Delete: 003 B1 P3", "Delete from the library: 003 B1 P3?", "&OK",
         {"B1 P1", "B1 P2", "B1 P4", "B1 P5", "B1 P6"}, {}},
        {"Cut: 003 B1 P4", "Cut from the library: 003 B1 P4?", "&Cancel", {"B1 P1", "B1 P2", "B1 P4", "B1 P5", "B1 P6"}, {}},
        {"Cut: 003 B1 P4", "Cut from the library: 003 B1 P4?", "&OK", {"B1 P1", "B1 P2", "B1 P5", "B1 P6"}, {"B1 P4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1, %2").arg(QString::fromLatin1(c.item), QString::fromLatin1(c.answer)).toStdString());
        testCore().editSession.clipboards().programCount = 0;
        front(list.clicked->window()); // back in front once the last question closed
        QTest::mouseClick(list.clicked, Qt::LeftButton, Qt::NoModifier, list.rowAt(0));
        ModalAnswerer answers;
        answers.chooseMenuItem(QString::fromLatin1(c.item));
        answers.clickButton(QString::fromLatin1(c.answer));
        rightClick(list.clicked, list.rowAt(2));
        ASSERT_TRUE(QTest::qWaitFor([&] { return answers.allAnswered(); }, GenerousWaitMs));
        EXPECT_EQ(answers.seen().value(1), QString::fromLatin1(c.question));
        EXPECT_EQ(namesInCategory(), c.left);
        EXPECT_EQ(copiedNames(), c.copied);
    }
}

// Control with the primary button is a contextual click too: in the bank manager's bank grid it
// points the menu at its row and sends nothing.
TEST_F(ProgramListSafety, ControlClickIsAContextualClick)
{
    testCore().commands.bankManager();
    BankManagerWindow* w = testWindows().bankManager.get();
    front(w);
    const ListView list = itemView(w->bankPane().grid());
    QTest::mouseClick(list.clicked, Qt::LeftButton, Qt::NoModifier, list.rowAt(1));
    window->cancelEditBufferRequest();
    sentSince();
    ModalAnswerer answers;
    answers.dismissMenu();
    QTest::mouseClick(list.clicked, Qt::LeftButton, Qt::MetaModifier, list.rowAt(3));
    EXPECT_TRUE(QTest::qWaitFor([&] { return answers.allAnswered(); }, GenerousWaitMs));
    EXPECT_TRUE(answers.seen().value(0).startsWith(QStringLiteral("Copy: U1 P 04")));
    EXPECT_EQ(list.selection(), QStringLiteral("3"));
    EXPECT_TRUE(sentSince().isEmpty());
}

// The write dialog's slot list: a right click never chooses the slot that OK writes into.
TEST_F(ProgramListSafety, RightClickInTheWriteDialogLeavesItsDestination)
{
    testCore().editSession.flags().setCurrentSlot(0, 1);
    sentSince();
    ModalAnswerer answers;
    QString chosen;
    answers.handleModal([&chosen](QWidget* box) {
        auto* dialog = qobject_cast<WriteProgramDialog*>(box);
        ASSERT_NE(dialog, nullptr);
        const ListView list = itemView(dialog->slotList());
        rightClick(list.clicked, list.rowAt(3));
        chosen = list.selection();
        dialog->okButton()->click();
    });
    testCore().commands.writeDialog();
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
    const QByteArray pasted = named(QStringLiteral("Pasted"))->record();
    Program fresh;
    fresh.initialise();
    const QByteArray factory = DataFiles::sectionBetween(
        QByteArray(DataFiles::DataStart), QByteArray(DataFiles::DataEnd), DataFiles::builtInFactoryContent());
    ASSERT_GE(factory.size(), DataFiles::BankBytes);
    // Row U2 P 04 of the program browser's bank grid, right-clicked.
    const auto browserRow = [](ProgramListSafety& t) {
        DisplayModes::switchDisplayMode(*t.window, DisplayModes::BankMode);
        front(t.window);
        const ListView list = canvasList(qobject_cast<ProgramBrowserStrip*>(t.window->programBrowser())->bankGrids()->bankGrid(1));
        rightClick(list.clicked, list.rowAt(3));
    };
    // The bank manager in front with U2 on show and its row P 04 selected.
    const auto bankManager = [] {
        testCore().commands.bankManager();
        BankManagerWindow* w = testWindows().bankManager.get();
        w->bankPane().bankButtonPressed(1);
        front(w);
        const EditSession::Applying quiet(testCore().editSession, Origin::Stored);
        w->bankPane().grid()->setCurrentItem(w->bankPane().grid()->topLevelItem(3));
        return w;
    };
    const ReplaceCase cases[] = {
        {"Edit > Paste Program with the bank pane up", {},
         [](ProgramListSafety& t) {
             DisplayModes::switchDisplayMode(*t.window, DisplayModes::BankMode);
             testCore().editSession.flags().setCurrentSlot(1, 3);
             t.window->runMenuCommand(QStringLiteral("EditPasteProgram"));
         },
         [&pasted] { return pasted; }, true},
        {"program browser, Paste", QStringLiteral("Paste Pasted"), browserRow, [&pasted] { return pasted; }, true},
        {"program browser, Initialize", QStringLiteral("Initialize "), browserRow, [&fresh] { return fresh.record(); }, true},
        {"bank manager, the bank grid's Initialize", QStringLiteral("Initialize: ") + BankPane::slotRangeText(testCore().editSession.bankImage(), 1, 3, 1, 3),
         [bankManager](ProgramListSafety&) {
             const ListView list = itemView(bankManager()->bankPane().grid());
             rightClick(list.clicked, list.rowAt(3));
         },
         [&fresh] { return fresh.record(); }, true},
        {"bank manager, Bank > Initialize", {},
         [bankManager](ProgramListSafety&) { bankManager()->runMenuCommand(QStringLiteral("BankInitialize")); },
         [&fresh] { return fresh.record(); }, true},
        {"bank manager, Load Factory Preset Bank > Bank F 1 into U2", {},
         [bankManager](ProgramListSafety&) { bankManager()->runMenuCommand(QStringLiteral("FirstReleaseBankF1")); },
         [&factory] { return factory.mid(3 * 1024, 1024); }, false},
    };

    for (const ReplaceCase& c : cases) {
        for (const char* answer : {"&Cancel", "&OK"}) {
            SCOPED_TRACE(QStringLiteral("%1, %2").arg(QString::fromLatin1(c.name), QString::fromLatin1(answer)).toStdString());
            fillBanks();
            ProgramList::put(testCore().editSession.clipboards().programs, 0, named(QStringLiteral("Pasted")));
            testCore().editSession.clipboards().programCount = 1;
            const QByteArray before = testCore().editSession.bankImage().slot(1, 3)->record();
            window->cancelEditBufferRequest();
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
            window->cancelEditBufferRequest();
            const bool ok = QByteArray(answer) == "&OK";
            EXPECT_EQ(testCore().editSession.bankImage().slot(1, 3)->record(), ok ? c.replacement() : before);
            QStringList writes;
            for (const QByteArray& m : sentSince())
                if (m.startsWith(QByteArray("\xF0\x01\x2C\x02", 4)))
                    writes << hex(m.left(6));
            EXPECT_EQ(writes, ok && c.written ? QStringList{QStringLiteral("F0 01 2C 02 01 03")} : QStringList{});
        }
    }
}
