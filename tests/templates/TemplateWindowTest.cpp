/*
 * Drives the sequencer and filter template windows with simulated clicks, key presses and menu
 * choices. Each test then checks what the action did to the template sets in `sets`, to the
 * window's grid, to the bytes the simulated instrument received and to the file the quit saves
 * write. The fixture installs both windows on the command set, but a window is created only when
 * its command runs; seqWin and fltWin run that command and wait until the window is on screen.
 * Menus and questions are answered ahead of time: a ModalAnswerer holds the menu item to choose,
 * `notice.answers` holds the buttons to press, and `notice.questions` and `notice.buttons` record
 * what was asked.
 */
#include "FreshCore.h"
#include "ScriptedChooser.h"
#include "ui/DrawnTexts.h"
#include "ui/TestWindows.h"
#include "TemplateFixture.h"
#include "Waits.h"
#include "app/App.h"
#include "controls/ui/PictureButton.h"
#include "commands/CommandTargets.h"
#include "files/FileSession.h"
#include "model/EditSession.h"
#include "templates/ui/TemplateGrid.h"
#include "templates/ui/TemplateWindow.h"
#include "ui/ModalAnswerer.h"

#include <QCheckBox>
#include <QTemporaryDir>
#include <QTest>

using TemplateLibrary::Kind;

namespace {

// Each test starts with both template windows installed and neither one created yet.
class WindowTest : public TemplateTest {
protected:
    WindowTest()
    {
        // Registers both window holders with the commands, so that sequencerTemplateWindow() and
        // filterTemplateWindow() can create and show them. Until one of those commands runs, that
        // holder's get() returns null, as the first test checks.
        TemplateWindows::install(testCore().commands, testWindows().sequencerTemplates, testWindows().filterTemplates);
    }
    static SequencerTemplateWindow* seqWin()
    {
        // The command creates the window on first use and shows it again on later calls. The first
        // test checks that a second call returns the same object.
        testCore().commands.sequencerTemplateWindow();
        SequencerTemplateWindow* w = testWindows().sequencerTemplates.get();
        // Waits until the window is really exposed, so the clicks and key presses that follow
        // reach a grid that has been laid out.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w, GenerousWaitMs));
        return w;
    }
    static FilterTemplateWindow* fltWin()
    {
        testCore().commands.filterTemplateWindow();
        FilterTemplateWindow* w = testWindows().filterTemplates.get();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w, GenerousWaitMs));
        return w;
    }
    // A left click at `at`, in the widget's own coordinates. The Auto Send check box is clicked at
    // (7, 7) instead of this default.
    static void click(QWidget* w, QPoint at = QPoint(10, 9)) { QTest::mouseClick(w, Qt::LeftButton, {}, at); }
    // A click on the middle of grid row r.
    static void clickRow(TemplateWindow* w, int r) { click(w->grid(), QPoint(60, r * 46 + 20)); }
    // Chooses `item` of the menu of a pop-up button ("LOAD FROM...", "EDIT").
    static void choose(PictureButton* button, const char* item, ModalAnswerer& answers)
    {
        // The answer is queued before the press, so that it is already waiting when the button's
        // menu comes up.
        answers.chooseMenuItem(QString::fromLatin1(item));
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 9));
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(10, 9));
        // Fails, naming the item, when the queued menu answer was not used.
        EXPECT_TRUE(answers.allAnswered()) << item;
    }
    static void loadFrom(TemplateWindow* w, const char* item, ModalAnswerer& answers)
    {
        choose(w->loadButton(), item, answers);
    }
    // Chooses `item` of the "EDIT" menu, its question answered with `answer`: the questions
    // asked and their buttons are those of this item alone.
    void editAnswering(TemplateWindow* w, const char* item, platform::UserNotice::Answer answer)
    {
        notice.questions.clear();
        notice.buttons.clear();
        // Only one answer is queued, because each EDIT item tested here asks a single question.
        notice.answers = {answer};
        ModalAnswerer answers;
        choose(w->editButton(), item, answers);
    }
    // The sequencer templates' file as the quit writes it.
    QByteArray sequencerFileAtQuit()
    {
        // Runs every quit save but checks only the result for this file; the file's bytes are then
        // read back from disk.
        for (const QuitSaves::SaveResult& r : App::runQuitSaves(testCore()))
            if (r.file == "Rur2izavod.ini") {
                EXPECT_TRUE(r.ok);
            }
        return readFile(appPath("Rur2izavod.ini"));
    }
};

// The markers the file starts and ends with, around the template records. An empty set is written
// as SS + SE alone, as the Clear All test checks.
const QByteArray SS("Vir2SeqTempl>");
const QByteArray SE("<Vir2SeqTempl");

} // namespace

TEST_F(WindowTest, OpensWithItsFileHidesOnCloseAndSavesAtQuit)
{
    // The two-template file is written before the window exists, so that opening the window reads
    // it.
    writeFile(appPath("Rur2izavod.ini"), SS + templateRecord(1) + templateRecord(2) + SE);
    EXPECT_EQ(testWindows().sequencerTemplates.get(), nullptr);
    SequencerTemplateWindow* w = seqWin();
    EXPECT_EQ(w->windowTitle(), "Step Sequencer Templates");
    EXPECT_EQ(w->grid()->rowCount(), 2);
    EXPECT_TRUE(w->grid()->isVisible());
    EXPECT_EQ(testWindows().filterTemplates.get(), nullptr) << "the other window is created only when asked for";

    // Row 1 is selected and Auto Send turned on before the close, to check that both survive the
    // hide.
    clickRow(w, 1);
    click(w->autoSendCheck(), QPoint(7, 7));
    w->close();
    EXPECT_NE(testWindows().sequencerTemplates.get(), nullptr);
    EXPECT_TRUE(w->isHidden());
    // Shown again: the same templates (the file is not read again), selection and Auto Send.
    TemplateLibrary::addTemplate(sets, Kind::Sequencer, templateRecord(3));
    EXPECT_EQ(seqWin(), w);
    EXPECT_EQ(TemplateLibrary::templateCount(sets, Kind::Sequencer), 3);
    EXPECT_EQ(w->grid()->selectedRow(), 1);
    EXPECT_TRUE(w->autoSend());

    // At quit the set is written back.
    bool saved = false;
    // Every quit save runs; `saved` takes only the result for the sequencer templates' file.
    for (const QuitSaves::SaveResult& r : App::runQuitSaves(testCore()))
        if (r.file == "Rur2izavod.ini")
            saved = r.ok;
    EXPECT_TRUE(saved);
    // The third template, added straight to the set while the window was hidden, is written too,
    // in the order the templates were added.
    EXPECT_EQ(readFile(appPath("Rur2izavod.ini")), SS + templateRecord(1) + templateRecord(2) + templateRecord(3) + SE);
    EXPECT_FALSE(QFileInfo::exists(appPath("Vir2fltlib.ini"))) << "a window never opened leaves its file";
}

TEST_F(WindowTest, AddThenSendAppliesTheSelectedTemplate)
{
    FilterTemplateWindow* w = fltWin();
    // With no templates the grid is hidden; it shows once the first template is added.
    EXPECT_TRUE(w->grid()->isHidden());
    setEdit(voiceRecord(20));
    click(w->addButton());
    ASSERT_EQ(TemplateLibrary::templateCount(sets, Kind::Filter), 1);
    EXPECT_TRUE(w->grid()->isVisible());
    // The template keeps what the edit buffer held when it was added.
    setEdit(voiceRecord(30));
    click(w->sendButton());
    settle();
    EXPECT_TRUE(sim.received.isEmpty()) << "no row selected";

    clickRow(w, 0);
    click(w->sendButton());
    settle();
    EXPECT_EQ(sim.received.size(), 27 * 4);
    // At these offsets the edit buffer must hold the template's bytes, while byte 0 keeps the
    // newer edit buffer's value.
    for (int n : {85, 86, 98, 185})
        EXPECT_EQ(edit().byteAt(n), quint8(voiceRecord(20).at(n))) << n;
    EXPECT_EQ(edit().byteAt(0), quint8(voiceRecord(30).at(0))) << "only the filter changes";
}

TEST_F(WindowTest, AutoSendAppliesEverySelection)
{
    TemplateLibrary::addTemplate(sets, Kind::Sequencer, templateRecord(1));
    TemplateLibrary::addTemplate(sets, Kind::Sequencer, templateRecord(2));
    SequencerTemplateWindow* w = seqWin();
    clickRow(w, 0);
    settle();
    EXPECT_TRUE(sim.received.isEmpty()) << "Auto Send is off at first";

    // Turning Auto Send on hides the Send button; turning it off at the end of the test shows it
    // again.
    click(w->autoSendCheck(), QPoint(7, 7));
    EXPECT_TRUE(w->autoSend());
    EXPECT_TRUE(w->sendButton()->isHidden());
    // Each one leaves before the next (a newer dump would replace one still waiting).
    clickRow(w, 1);
    settle();
    // A click on the row that is already selected applies it again. This click and the row change
    // before it give two of the three sends.
    clickRow(w, 1);
    settle();
    // An arrow key that moves the selection applies too; one that cannot move does not.
    QTest::keyClick(w->grid(), Qt::Key_Up);
    settle();
    QTest::keyClick(w->grid(), Qt::Key_Up);
    settle();
    // Three sends in all: row 1, row 1 again, and Up from row 1 to row 0. The second Up finds the
    // selection at row 0 and sends nothing.
    ASSERT_EQ(sim.received.size(), 3);
    // The last message sent is a dump of the edit buffer as the template left it.
    EXPECT_EQ(sim.received.last(), SimulatedInstrument::editBufferDump(edit().record()));

    click(w->autoSendCheck(), QPoint(7, 7));
    EXPECT_FALSE(w->autoSend());
    EXPECT_FALSE(w->sendButton()->isHidden());
}

TEST_F(WindowTest, EditMenuCopyPasteDeleteAndClear)
{
    TemplateLibrary::addTemplate(sets, Kind::Filter, templateRecord(1));
    TemplateLibrary::addTemplate(sets, Kind::Filter, templateRecord(2));
    FilterTemplateWindow* w = fltWin();
    ModalAnswerer answers;
    // Runs one item of the EDIT menu the way choose() does, but with this test's own answerer.
    auto edit = [&](const char* item) {
        answers.chooseMenuItem(QString::fromLatin1(item));
        QTest::mousePress(w->editButton(), Qt::LeftButton, {}, QPoint(10, 9));
        QTest::mouseRelease(w->editButton(), Qt::LeftButton, {}, QPoint(10, 9));
        EXPECT_TRUE(answers.allAnswered()) << item;
    };
    edit("Copy"); // nothing selected
    EXPECT_EQ(testCore().editSession.clipboards().filter, nullptr);
    clickRow(w, 1);
    edit("Copy");
    // Paste appends the copy at the end of the set, at index 2 of 3.
    edit("Paste");
    ASSERT_EQ(TemplateLibrary::templateCount(sets, Kind::Filter), 3);
    EXPECT_EQ(w->grid()->rowCount(), 3);
    EXPECT_EQ(TemplateLibrary::templateAt(sets, Kind::Filter, 2)->record(), templateRecord(2));
    // Delete asks first, and the Ok queued here lets it go through. It removes row 1, the original
    // of template 2, so the pasted copy moves up to index 1.
    notice.answers = {platform::UserNotice::Ok};
    edit("Delete");
    EXPECT_EQ(notice.questions, QStringList{QStringLiteral("Delete from the templates: 2 Template?")});
    EXPECT_EQ(TemplateLibrary::templateCount(sets, Kind::Filter), 2);
    EXPECT_EQ(TemplateLibrary::templateAt(sets, Kind::Filter, 1)->record(), templateRecord(2));
    notice.questions.clear();
    notice.answers = {platform::UserNotice::Ok};
    // Clear All asks how many templates will go; with OK it empties the set, and the grid hides
    // again.
    edit("Clear All");
    EXPECT_EQ(notice.questions, QStringList{QStringLiteral("Clear All: delete all 2 templates?")});
    EXPECT_EQ(TemplateLibrary::templateCount(sets, Kind::Filter), 0);
    EXPECT_TRUE(w->grid()->isHidden());
    // Applying with an empty set sends nothing to the instrument.
    w->applySelected();
    settle();
    EXPECT_TRUE(sim.received.isEmpty());
}

// The step-sequencer templates' "Clear All" asks first, naming how many templates go: Cancel
// keeps the set, which the quit then writes whole; OK empties it.
TEST_F(WindowTest, ClearAllAsksFirstNamingHowManyGo)
{
    for (int i = 1; i <= 3; ++i)
        TemplateLibrary::addTemplate(sets, Kind::Sequencer, templateRecord(i));
    SequencerTemplateWindow* w = seqWin();
    const QByteArray whole = SS + templateRecord(1) + templateRecord(2) + templateRecord(3) + SE;
    // Cancel runs first, so the OK pass still starts with all three templates in the set.
    for (const platform::UserNotice::Answer answer : {platform::UserNotice::Cancel, platform::UserNotice::Ok}) {
        SCOPED_TRACE(buttonText(answer));
        const bool ok = answer == platform::UserNotice::Ok;
        editAnswering(w, "Clear All", answer);
        EXPECT_EQ(notice.questions, QStringList{QStringLiteral("Clear All: delete all 3 templates?")});
        EXPECT_EQ(notice.buttons, QList<platform::UserNotice::Buttons>{platform::UserNotice::OkCancel});
        EXPECT_EQ(w->grid()->isHidden(), ok);
        // On Cancel the quit writes the whole set; on OK it writes only the start and end markers.
        EXPECT_EQ(sequencerFileAtQuit(), ok ? SS + SE : whole);
    }
}

// "Delete" asks first, naming the selected template as its row shows it: Cancel keeps it on
// screen and in the file the quit writes; OK removes it from both.
TEST_F(WindowTest, DeleteAsksFirstNamingTheTemplate)
{
    // Named records let the delete question and the painted rows be told apart by name.
    const QByteArray first = templateRecord(1, true, "First");
    const QByteArray second = templateRecord(2, true, "Second");
    const QByteArray third = templateRecord(3, true, "Third");
    for (const QByteArray& record : {first, second, third})
        TemplateLibrary::addTemplate(sets, Kind::Sequencer, record);
    SequencerTemplateWindow* w = seqWin();
    // Selects the middle template, the one the question is expected to name.
    clickRow(w, 1);
    // The names the grid draws as it paints its rows.
    const auto namesDrawn = [w] {
        PictureTexts drawn;
        // grab() makes the grid paint its rows, so the texts it draws can be read from `drawn`.
        w->grid()->grab();
        QStringList names;
        for (const QList<DrawnText>& picture : drawn.pictures())
            for (const DrawnText& t : picture)
                if (QStringList{"First", "Second", "Third"}.contains(t.text.trimmed()))
                    names << t.text.trimmed();
        return names;
    };
    for (const platform::UserNotice::Answer answer : {platform::UserNotice::Cancel, platform::UserNotice::Ok}) {
        SCOPED_TRACE(buttonText(answer));
        const bool ok = answer == platform::UserNotice::Ok;
        editAnswering(w, "Delete", answer);
        EXPECT_EQ(notice.questions, QStringList{QStringLiteral("Delete from the templates: 2 Second?")});
        EXPECT_EQ(notice.buttons, QList<platform::UserNotice::Buttons>{platform::UserNotice::OkCancel});
        EXPECT_EQ(w->grid()->rowCount(), ok ? 2 : 3);
        EXPECT_EQ(namesDrawn(), ok ? QStringList({"First", "Third"}) : QStringList({"First", "Second", "Third"}));
        EXPECT_EQ(sequencerFileAtQuit(), ok ? SS + first + third + SE : SS + first + second + third + SE);
    }
}

// Each item of "LOAD FROM..." adds what it names: the programs of that bank, or those of every
// bank whose sequencer is on; the menu shows its items and separators in their order.
TEST_F(WindowTest, LoadMenuItemsAddWhatTheyName)
{
    // Template numbers run from 1 to 792 over the 8 banks of 99 programs; for example, bank 2
    // program 40 gives 2*99+40+1 = 239. The second argument is true for programs 0, 40 and 80 of
    // each bank, the ones the Active Sequencers item is expected to gather.
    const auto record = [](int bank, int program) { return templateRecord(bank * 99 + program + 1, program % 40 == 0); };
    for (int b = 0; b < 8; ++b)
        for (int p = 0; p < 99; ++p) {
            auto program = std::make_shared<Program>();
            program->setRecord(record(b, p));
            // Every slot of all 8 banks in the bank image gets a program, so each Load From item
            // has something to add.
            testCore().editSession.bankImage().setSlot(b, p, program);
        }
    const auto bank = [&record](int b) {
        QList<QByteArray> records;
        for (int p = 0; p < 99; ++p)
            records << record(b, p);
        return records;
    };
    // The expected result of the last menu item: programs 0, 40 and 80 of bank 0, then those of
    // bank 1, and so on in bank order.
    QList<QByteArray> active;
    for (int b = 0; b < 8; ++b)
        for (int p : {0, 40, 80})
            active << record(b, p);
    const struct Case {
        const char* item;
        QList<QByteArray> added;
    } cases[] = {
        {"From User Bank1", bank(0)},    {"From User Bank4", bank(3)},
        {"From Factory Bank1", bank(4)}, {"From Factory Bank3", bank(6)},
        {"Active Sequencers only from All Banks", active},
    };
    SequencerTemplateWindow* w = seqWin();
    ModalAnswerer answers;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // The set is emptied before each item, so `added` holds only what that item added.
        TemplateLibrary::resetSet(sets, Kind::Sequencer);
        loadFrom(w, c.item, answers);
        QList<QByteArray> added;
        for (int i = 0; i < TemplateLibrary::templateCount(sets, Kind::Sequencer); ++i)
            added << TemplateLibrary::templateAt(sets, Kind::Sequencer, i)->record();
        EXPECT_EQ(added, c.added);
        EXPECT_EQ(w->grid()->rowCount(), c.added.size());
    }
    // The menu text as the answerer saw it, one item per line, with "-" for each separator.
    QStringList shown{"From File...", "-"};
    for (const char* kind : {"User", "Factory"})
        for (int n = 1; n <= 4; ++n)
            shown << QStringLiteral("From %1 Bank%2").arg(QLatin1String(kind)).arg(n);
    EXPECT_EQ(answers.seen().last(), (shown + QStringList{"-", "Active Sequencers only from All Banks"}).join('\n'));

    FilterTemplateWindow* f = fltWin();
    loadFrom(f, "From Factory Bank4", answers);
    EXPECT_EQ(answers.seen().last(), shown.join('\n')) << "the filter templates have no sequencers to gather";
    EXPECT_EQ(TemplateLibrary::templateCount(sets, Kind::Filter), 99);
    // Factory Bank4 is bank 7 of the image, just as User Bank1 is bank 0 and Factory Bank1 is bank
    // 4, so its first template is record(7, 0).
    EXPECT_EQ(TemplateLibrary::templateAt(sets, Kind::Filter, 0)->record(), record(7, 0));
}

// A program library chosen through "From File..." is told for what it is, not called damaged,
// and adds nothing.
TEST_F(WindowTest, AProgramLibraryIsNoTemplateFile)
{
    // The file is named like a program library and holds the library start and end markers around
    // two records.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Vir2lib.p_2l"));
    writeFile(path, QByteArray(DataFiles::LibraryStart) + templateRecord(1) + templateRecord(2)
                        + QByteArray(DataFiles::LibraryEnd));
    ScriptedChooser chooser;
    // The scripted chooser answers the file dialog with `path`; it is unset again at the end of
    // the test.
    testCore().files.setChooser(&chooser);
    // From File... goes through the open-file command; this handler makes that command load by
    // type into the template sets.
    testCore().commands.openFileDialog.setHandler([](TypedFileCommands::DataKind kind, TypedFileCommands::SysexDestination to) {
        TypedFileCommands::loadByType(testCore().files, testCore().templates, kind, to);
    });
    // Both windows get the same file, and each message names the file type that window expects.
    const struct Case {
        TemplateWindow* (*open)();
        Kind kind;
        const char* type;
    } cases[] = {
        {[]() -> TemplateWindow* { return seqWin(); }, Kind::Sequencer, "Vir 2 Sequencer Templates file (.p2sq)"},
        {[]() -> TemplateWindow* { return fltWin(); }, Kind::Filter, "Vir 2 Filter Templates file (.p2ft)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        TemplateWindow* w = c.open();
        // Notices left from the other window's pass are dropped first.
        notice.notices.clear();
        chooser.answers = {path};
        ModalAnswerer answers;
        loadFrom(w, "From File...", answers);
        EXPECT_EQ(notice.notices, QStringList{QStringLiteral("\"Vir2lib.p_2l\" was not loaded: it is a program library, not a "
                                                             "template file. Choose a %1.")
                                                  .arg(QLatin1String(c.type))});
        EXPECT_EQ(TemplateLibrary::templateCount(sets, c.kind), 0);
        EXPECT_TRUE(w->grid()->isHidden());
    }
    testCore().files.setChooser(nullptr);
}

TEST_F(WindowTest, LoadFromABankAndSaveThroughTheFileCommands)
{
    // Bank 0 holds templates 1 to 99, one for each program.
    for (int p = 0; p < 99; ++p) {
        auto program = std::make_shared<Program>();
        program->setRecord(templateRecord(p + 1));
        testCore().editSession.bankImage().setSlot(0, p, program);
    }
    using TypedFileCommands::DataKind;
    QList<DataKind> saves, loads;
    // The save and open dialogs are replaced by handlers that only record which data kind each was
    // asked for.
    testCore().commands.saveFileDialog.setHandler([&](DataKind kind) { saves << kind; });
    testCore().commands.openFileDialog.setHandler([&](DataKind kind, TypedFileCommands::SysexDestination) { loads << kind; });
    SequencerTemplateWindow* w = seqWin();
    click(w->saveButton());
    EXPECT_TRUE(saves.isEmpty()) << "an empty set opens no dialog";

    ModalAnswerer answers;
    answers.chooseMenuItem(QStringLiteral("From User Bank1"));
    QTest::mousePress(w->loadButton(), Qt::LeftButton, {}, QPoint(10, 9));
    QTest::mouseRelease(w->loadButton(), Qt::LeftButton, {}, QPoint(10, 9));
    ASSERT_TRUE(answers.allAnswered());
    ASSERT_EQ(TemplateLibrary::templateCount(sets, Kind::Sequencer), 99);
    EXPECT_EQ(TemplateLibrary::templateAt(sets, Kind::Sequencer, 0)->record(), templateRecord(1));
    EXPECT_EQ(w->grid()->rowCount(), 99);
    // The sequencer window's menu ends with the Active Sequencers item.
    EXPECT_TRUE(answers.seen().last().endsWith("Active Sequencers only from All Banks"));

    // From File... opens the open dialog for sequencer templates. Save, now that the set holds 99
    // templates, opens the save dialog.
    loadFrom(w, "From File...", answers);
    EXPECT_EQ(loads, QList<DataKind>{DataKind::SequencerTemplates});
    click(w->saveButton());
    EXPECT_EQ(saves, QList<DataKind>{DataKind::SequencerTemplates});
    FilterTemplateWindow* f = fltWin();
    // The filter window's From File... asks for filter templates instead.
    loadFrom(f, "From File...", answers);
    EXPECT_EQ(loads, (QList<DataKind>{DataKind::SequencerTemplates, DataKind::FilterTemplates}));
}

TEST_F(WindowTest, ResizingFitsTheGridToWholeRows)
{
    FilterTemplateWindow* w = fltWin();
    // In the first layout the Send button sits 14 pixels below the 244-pixel grid.
    EXPECT_EQ(w->grid()->height(), 244);
    EXPECT_EQ(w->sendButton()->y(), 258);
    struct Case {
        int height, grid, send;
    };
    // Each grid height is a whole number of 46-pixel rows, the pitch clickRow uses: a window
    // height of 100 gives 1 row (46), 314 gives 6 rows (276) and 600 gives 12 rows (552). In every
    // case the Send button stays 14 pixels below the grid.
    for (const Case& c : {Case{100, 46, 60}, Case{314, 276, 290}, Case{600, 552, 566}}) {
        w->resize(800, c.height);
        EXPECT_EQ(w->grid()->height(), c.grid);
        EXPECT_EQ(w->sendButton()->y(), c.send);
        EXPECT_EQ(w->grid()->width(), 321) << "widening changes nothing inside";
        EXPECT_TRUE(w->grid()->isHidden()) << "an empty set stays hidden";
    }
}

TEST_F(WindowTest, KeysPlayThePiano)
{
    QStringList keys;
    // Key presses on the window reach the playComputerKey command as lowercase text.
    testCore().commands.playComputerKey.setHandler([&](const QString& key) { keys << key; });
    FilterTemplateWindow* w = fltWin();
    QTest::keyClick(w, Qt::Key_A);
    EXPECT_EQ(keys, QStringList{"a"});
}
