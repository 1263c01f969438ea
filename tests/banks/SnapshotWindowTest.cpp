#include "FreshCore.h"
#include "RecordingNotice.h"
#include "ui/TestWindows.h"
#include "app/App.h"
#include "sim/CoreRoad.h"
#include "ScriptedMenus.h"
#include "Waits.h"
#include "Settle.h"
#include "TestMidi.h"
#include "ValueMenuAnswer.h"
#include "commands/CommandTargets.h"
#include "commands/ProgramCommands.h"
#include "model/EditSession.h"
#include "model/Snapshots.h"
#include "banks/ui/SnapshotWindow.h"
#include "banks/ui/RenameDialog.h"
#include "files/FileChooser.h"
#include "files/FileDialogs.h"
#include "files/DataFiles.h"
#include "midi/ControllerNames.h"
#include "midi/ProgramDumps.h"
#include "midisetup/ComputerKeyPiano.h"
#include "model/ProgramList.h"
#include "model/ProgramCategories.h"
#include "model/DragList.h"
#include "platform/MidiClient.h"
#include "platform/OutputQueue.h"
#include "platform/UserNotice.h"
#include "sim/SimulatedInstrument.h"
#include "ui/ModalAnswerer.h"
#include "ui/RightClick.h"
#include "ui/ScreenPixels.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <deque>

#include <gtest/gtest.h>

namespace {

// Answers the save dialog with one path and the open dialog with another (empty: a cancel).
class PathChooser : public FileChooser {
public:
    PathChooser(const QString& save, const QString& open) : save(save), open(open) {}
    QString chooseOpen(const QString&, const QStringList&) override { return open; }
    QString chooseSave(const QString&, const QStringList&, const QString&) override { return save; }

private:
    const QString& save;
    const QString& open;
};


// A 1024-byte record with its own name and category.
QByteArray record(int seed, const char* name, int category = 3)
{
    QByteArray r(1024, '\0');
    for (int i = 0; i < 1024; ++i)
        r[i] = char((i * 7 + seed * 13) & 0x7F);
    r[Program::CategoryByte] = char(category);
    const QByteArray n = QByteArray(name).leftJustified(Program::NameLength, ' ', true);
    r.replace(Program::NameFirstByte, Program::NameLength, n);
    return r;
}

Program programOf(const QByteArray& data)
{
    Program p;
    p.setRecord(data);
    return p;
}

QString padded(const char* name) { return QString::fromLatin1(QByteArray(name).leftJustified(20, ' ', true)); }

// The snapshot window over the in-memory link to the simulated instrument.
class SnapshotWindowTest : public ::testing::Test {
protected:
    Snapshots& snapshots = testCore().snapshots;

    SnapshotWindowTest() : sim(midi.backend(), midi.clock())
    {
        ProgramCategories::setDefaultNames(testCore().editSession.categoryNames());
        SimulatedInstrument::connectEditor(midi.backend(), testRoad());
        testCore().editSession.flags().setLiveEdit(true); // as after start-up
        testCore().commands.setMenuPresenter(&menus);
        testCore().files.setChooser(&paths);
        // as at start-up
        SnapshotWindow::registerCommand(testWindows().snapshots, snapshots, testCore().commands)
            .setAlertRunner([this] { ++beeps; });
        midi.clear();
    }
    ~SnapshotWindowTest() override
    {
        snapshots.setView(nullptr);
        testCore().commands.setMenuPresenter(nullptr);
        testCore().files.setChooser(nullptr);
    }

    // Takes a snapshot of the edit buffer holding `data`, as "Add Snapshot" does.
    void snapEditBuffer(const QByteArray& data)
    {
        testCore().editSession.buffer().setRecord(data);
        snapshots.add(testCore().editSession.buffer());
    }
    SnapshotWindow* open()
    {
        testCore().commands.snapshotWindow();
        SnapshotWindow* w = testWindows().snapshots.get();
        EXPECT_NE(w, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w, GenerousWaitMs));
        return w;
    }
    QString cell(int row, int column) const
    {
        const QTableWidgetItem* item = testWindows().snapshots.get()->snapshotGrid()->item(row, column);
        return item ? item->text() : QStringLiteral("<none>");
    }
    QPoint cellCentre(int row, int column) const
    {
        return testWindows().snapshots.get()->snapshotGrid()->visualRect(testWindows().snapshots.get()->snapshotGrid()->model()->index(row, column)).center();
    }
    void click(int row, int column, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(testWindows().snapshots.get()->snapshotGrid()->viewport(), button, {}, cellCentre(row, column));
    }
    void rightClickMenu(int row) { rightClick(testWindows().snapshots.get()->snapshotGrid()->viewport(), cellCentre(row, 1)); }
    void select(int row) { testWindows().snapshots.get()->snapshotGrid()->selectRow(row); }
    QString snapName(int i) const { return QString::fromLatin1(snapshots.program(i)->nameBytes()); }

    void settle()
    {
        if (!settleLink(midi, sim))
            FAIL() << "the link never went quiet";
    }
    // What the instrument received since the last clear, as message kinds: "edit" for an
    // edit-buffer dump, "off" for all notes off, "other".
    QStringList received()
    {
        settle();
        QStringList kinds;
        for (const QByteArray& m : sim.received) {
            if (m.startsWith(QByteArray("\xF0\x01\x2C\x03", 4)))
                kinds << QStringLiteral("edit");
            else if (m.size() == 3 && (quint8(m[0]) & 0xF0) == 0xB0 && m[1] == 123)
                kinds << QStringLiteral("off");
            else
                kinds << QStringLiteral("other");
        }
        sim.received.clear();
        return kinds;
    }
    static QStringList offs() { return QStringList(16, QStringLiteral("off")); }

    TestMidi midi;
    SimulatedInstrument sim;
    ScriptedMenus menus;
    CoreNotice notices;
    int beeps = 0; // the system alerts sounded
    QString savePath;
    QString openPath;
    PathChooser paths{savePath, openPath};
};

TEST_F(SnapshotWindowTest, OpensOnItsCommandWithTheListTakenBeforeAndFollowsNewSnapshots)
{
    // Taken before the window ever opened: stored and confirmed by the alert, no window made.
    snapEditBuffer(record(1, "First"));
    snapEditBuffer(record(2, "Second", 24));
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(testWindows().snapshots.get(), nullptr);
    SnapshotWindow* w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Snapshots"));
    EXPECT_EQ(w->size(), QSize(387, 389));
    EXPECT_EQ(w->minimumSize(), QSize(387, 312));
    EXPECT_EQ(w->maximumWidth(), 387);
    EXPECT_EQ(w->statusLabel()->text(), QStringLiteral("-"));
    EXPECT_TRUE(w->sendButton()->isDefault());
    ASSERT_EQ(w->snapshotGrid()->rowCount(), 2);
    EXPECT_EQ(cell(0, 0), QStringLiteral("1"));
    EXPECT_EQ(cell(0, 1), padded("First")); // untrimmed
    EXPECT_EQ(cell(1, 2), QStringLiteral("Pads"));

    // Resizing lays out the grid; the width stays fixed.
    w->resize(500, 600);
    EXPECT_EQ(w->width(), 387);
    w->setMaximumWidth(500);
    w->setMinimumWidth(500);
    w->resize(500, 600);
    EXPECT_EQ(w->snapshotGrid()->geometry(), QRect(8, 27, 484, 559));

    // Closing hides; snapshots taken while hidden beep and are listed when it shows again.
    w->close();
    EXPECT_FALSE(w->isVisible());
    snapEditBuffer(record(3, "Third"));
    EXPECT_EQ(beeps, 3);
    testCore().commands.snapshotWindow();
    EXPECT_EQ(testWindows().snapshots.get(), w);
    EXPECT_TRUE(w->isVisible());
    ASSERT_EQ(w->snapshotGrid()->rowCount(), 3);
    EXPECT_EQ(cell(2, 0), QStringLiteral("3"));
    EXPECT_EQ(cell(2, 1), padded("Third"));
}

TEST_F(SnapshotWindowTest, ClicksInEachColumnAuditionOrRecategoriseAndAlwaysSilence)
{
    struct Case {
        int column;
        std::deque<QString> menuAnswers;
        QStringList sent;
        bool statusShowsName;
        QString category;
    };
    const Case cases[] = {
        {0, {}, offs(), false, QStringLiteral("Bass")},
        {1, {}, offs(), false, QStringLiteral("Bass")},
        {2, {}, offs(), false, QStringLiteral("Bass")},   // menu dismissed
        {2, {QStringLiteral("Pads")}, offs(), false, QStringLiteral("Pads")},
        {3, {}, QStringList{QStringLiteral("edit")} + offs(), true, QStringLiteral("Bass")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        testWindows().snapshots.destroy(); // each case on a new window
        snapshots.clear(); // cleared, as the File menu's "Clear the list" does
        testCore().editSession.categoryNames()[3] = QStringLiteral("Bass");
        testCore().editSession.categoryNames()[24] = QStringLiteral("Pads");
        snapEditBuffer(record(4, "Audition", 3));
        const QByteArray snap = snapshots.program(0)->record();
        testCore().editSession.buffer().setRecord(record(9, "Edited since"));
        SnapshotWindow* w = open();
        received();
        menus.answers = c.menuAnswers;
        click(0, c.column);
        EXPECT_EQ(received(), c.sent);
        EXPECT_EQ(cell(0, 2), c.category);
        EXPECT_EQ(w->currentSnapshot(), 0);
        if (c.statusShowsName) {
            EXPECT_EQ(sim.editBuffer, snap);
            EXPECT_EQ(testCore().editSession.buffer().record(), snap);
            EXPECT_EQ(w->statusLabel()->text(), QStringLiteral("Sent: ") + padded("Audition"));
            EXPECT_TRUE(w->statusTimer().isActive());
            EXPECT_TRUE(QTest::qWaitFor([w] { return w->statusLabel()->text().isEmpty(); }, GenerousWaitMs));
        } else {
            EXPECT_EQ(w->statusLabel()->text(), QStringLiteral("-"));
        }
        EXPECT_FALSE(testCore().editSession.applying());
    }
}

TEST_F(SnapshotWindowTest, RightClickAndEchoGuardSendNothing)
{
    snapEditBuffer(record(1, "One"));
    snapEditBuffer(record(2, "Two"));
    SnapshotWindow* w = open();
    received();
    click(1, 3, Qt::RightButton);
    EXPECT_EQ(w->currentSnapshot(), 1);
    EXPECT_EQ(w->selectedRow(), 1); // selected for its menu, and not sent
    {
        EditSession::Applying guard(testCore().editSession, Origin::Stored);
        click(0, 3);
    }
    EXPECT_TRUE(received().isEmpty());
}

// Letters typed over the grid play the computer-keyboard piano and go no further: the grid's
// search by typed letters would move the current row that the menus, Send and Edit act on.
TEST_F(SnapshotWindowTest, KeysTypedOverTheGridPlayThePianoAndLeaveTheCurrentRowAlone)
{
    for (const char* name : {"One", "Bass", "Choir", "Bells", "Clav"})
        snapEditBuffer(record(1, name));
    SnapshotWindow* w = open();
    QTableWidget* g = w->snapshotGrid();
    g->setCurrentCell(0, 1);
    received();
    for (const char key : {'c', 'c'}) { // the search would take "Choir", then "Clav"
        QTest::keyClick(g, key);
        EXPECT_EQ(g->currentRow(), 0) << key;
        EXPECT_EQ(g->selectionModel()->selectedRows().size(), 1);
        EXPECT_TRUE(g->selectionModel()->isRowSelected(0)) << key;
    }
    settle();
    QStringList notes;
    for (const QByteArray& m : sim.received)
        if ((quint8(m[0]) & 0xF0) == 0x90)
            notes << hex(m);
    EXPECT_EQ(notes, QStringList{"90 28 64"});
}

TEST_F(SnapshotWindowTest, SendAndEditButtonsRestoreTheSelectedSnapshot)
{
    snapEditBuffer(record(1, "One"));
    snapEditBuffer(record(2, "Two"));
    const QByteArray two = snapshots.program(1)->record();
    SnapshotWindow* w = open();
    received();

    // Nothing clicked or selected yet: both buttons do nothing.
    QTest::mouseClick(w->sendButton(), Qt::LeftButton);
    QTest::mouseClick(w->editButton(), Qt::LeftButton);
    EXPECT_TRUE(received().isEmpty());
    EXPECT_TRUE(w->isVisible());

    // A right click selects its row for the menu and sends nothing; Send then sends it.
    click(1, 1, Qt::RightButton);
    EXPECT_TRUE(received().isEmpty());
    EXPECT_EQ(w->selectedRow(), 1);

    select(1);
    testCore().editSession.buffer().setRecord(record(9, "Edited since"));
    QTest::mouseClick(w->sendButton(), Qt::LeftButton);
    EXPECT_EQ(received(), QStringList{QStringLiteral("edit")}); // no all-notes-off
    EXPECT_EQ(sim.editBuffer, two);
    EXPECT_EQ(testCore().editSession.buffer().record(), two);
    EXPECT_EQ(w->statusLabel()->text(), QStringLiteral("Sent: ") + padded("Two"));
    EXPECT_FALSE(w->statusTimer().isActive());

    bool mainShown = false;
    testCore().commands.showMainWindow.setHandler([&] { mainShown = true; });
    select(0);
    QTest::mouseClick(w->editButton(), Qt::LeftButton);
    EXPECT_EQ(received(), QStringList{QStringLiteral("edit")});
    EXPECT_EQ(sim.editBuffer, snapshots.program(0)->record());
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(mainShown);
}

// "Clear the list" asks first, naming how many snapshots go: Cancel keeps every row, OK empties
// the list and its grid.
TEST_F(SnapshotWindowTest, ClearTheListAsksFirstThenEmptiesTheGridAndForgetsTheCurrentSnapshot)
{
    snapEditBuffer(record(1, "One"));
    snapEditBuffer(record(2, "Two"));
    SnapshotWindow* w = open();
    click(1, 1);
    ASSERT_EQ(w->currentSnapshot(), 1);
    received();
    for (const platform::UserNotice::Answer answer : {platform::UserNotice::Cancel, platform::UserNotice::Ok}) {
        SCOPED_TRACE(buttonText(answer));
        const bool ok = answer == platform::UserNotice::Ok;
        notices.questions.clear();
        notices.answers = {answer};
        menus.answers = {QStringLiteral("Clear the list")};
        QTest::mouseClick(w->fileButton(), Qt::LeftButton);
        EXPECT_EQ(menus.shown.back(), (QStringList{QStringLiteral("Save Programs"), QStringLiteral("Load Programs"),
                                                   QStringLiteral("-"), QStringLiteral("Clear the list")}));
        EXPECT_EQ(notices.questions, QStringList{QStringLiteral("Clear the list: delete all 2 snapshots?")});
        EXPECT_EQ(snapshots.count(), ok ? 0 : 2);
        EXPECT_EQ(w->snapshotGrid()->rowCount(), ok ? 0 : 2);
        EXPECT_EQ(cell(1, 1), ok ? QStringLiteral("<none>") : padded("Two"));
    }

    // The cleared snapshot is named and acted on by nothing.
    const int clipboard = testCore().editSession.clipboards().programCount;
    menus.answers = {QStringLiteral("Copy")};
    w->showContextMenu();
    EXPECT_EQ(menus.shown.back(), (QStringList{QStringLiteral("Copy"), QStringLiteral("Paste"), QStringLiteral("Rename")}));
    EXPECT_EQ(testCore().editSession.clipboards().programCount, clipboard);
    w->renameSelected(); // opens no dialog (a modal box would fail under the answerer's watchdog)
    QTest::mouseClick(w->sendButton(), Qt::LeftButton);
    EXPECT_TRUE(received().isEmpty());

    snapEditBuffer(record(3, "Three"));
    ASSERT_EQ(w->snapshotGrid()->rowCount(), 1);
    EXPECT_EQ(cell(0, 0), QStringLiteral("1"));
    EXPECT_EQ(cell(0, 1), padded("Three"));
}

TEST_F(SnapshotWindowTest, CopyTakesWhatTheMenuNamesAndPasteAppendsCopies)
{
    snapEditBuffer(record(1, "One"));
    snapEditBuffer(record(2, "Two"));
    snapEditBuffer(record(3, "Three"));
    snapEditBuffer(record(4, "Four"));
    snapEditBuffer(record(5, "Five"));
    SnapshotWindow* w = open();

    // Empty clipboard: the row's number as the list shows it and its untrimmed name; paste does
    // nothing.
    rightClickMenu(4);
    EXPECT_EQ(cell(4, 0), QStringLiteral("5"));
    EXPECT_EQ(menus.shown.back(), (QStringList{QStringLiteral("Copy 005 ") + padded("Five"), QStringLiteral("Paste"),
                                               QStringLiteral("Rename 005 ") + padded("Five")}));
    menus.answers = {QStringLiteral("Paste")};
    w->showContextMenu();
    EXPECT_EQ(snapshots.count(), 5);

    // Row 2 selected, menu opened on row 5: the copy takes snapshot 4, the one it names.
    select(1);
    menus.answers = {QStringLiteral("Copy 005 ") + padded("Five")};
    rightClickMenu(4);
    ASSERT_EQ(testCore().editSession.clipboards().programCount, 1);
    EXPECT_EQ(testCore().editSession.clipboards().programs[0]->record(), snapshots.program(4)->record());
    EXPECT_NE(testCore().editSession.clipboards().programs[0], snapshots.program(4)); // a copy, not the snapshot

    // Paste between rows: appended at the end whatever row is current, and the clipboard stays.
    menus.answers = {QStringLiteral("Paste ") + padded("Five")};
    rightClickMenu(0);
    ASSERT_EQ(snapshots.count(), 6);
    EXPECT_EQ(snapshots.program(5)->record(), snapshots.program(4)->record());
    EXPECT_EQ(cell(5, 0), QStringLiteral("6"));
    EXPECT_EQ(cell(5, 1), padded("Five"));
    EXPECT_EQ(testCore().editSession.clipboards().programCount, 1);

    // Three programs copied elsewhere: the item names the first and the last; all three appended.
    testCore().editSession.clipboards().programCount = 0;
    const char* names[] = {"Lib A", "Lib B", "Lib C"};
    for (int i = 0; i < 3; ++i) {
        auto p = std::make_shared<Program>(programOf(record(20 + i, names[i])));
        ProgramList::put(testCore().editSession.clipboards().programs, i, p);
    }
    testCore().editSession.clipboards().programCount = 3;
    menus.answers = {QStringLiteral("Paste ") + padded("Lib A") + QStringLiteral("...") + padded("Lib C")};
    rightClickMenu(2);
    ASSERT_EQ(snapshots.count(), 9);
    EXPECT_EQ(snapName(6), padded("Lib A"));
    EXPECT_EQ(snapName(8), padded("Lib C"));
    EXPECT_EQ(w->snapshotGrid()->rowCount(), 9);
    // Later changes to the clipboard do not reach the snapshots.
    testCore().editSession.clipboards().programs[0]->setName(QStringLiteral("Changed"));
    EXPECT_EQ(snapName(6), padded("Lib A"));
}

TEST_F(SnapshotWindowTest, RenameThroughTheDialogAndInPlace)
{
    App::loadParameterMap(testCore()); // the category menu pops up through its entries
    testCore().editSession.categoryNames()[3] = QStringLiteral("Bass");
    testCore().editSession.categoryNames()[7] = QStringLiteral("Lead");
    snapEditBuffer(record(1, "One", 3));
    snapEditBuffer(record(2, "Two", 3));
    snapEditBuffer(record(3, "Three", 3));
    SnapshotWindow* w = open();

    // The shared rename dialog: its OK renames the snapshot and rewrites its row; Cancel keeps both.
    struct Case {
        const char* typed;
        int category; // -1: left as it was
        bool ok;
        QString name;
        QString categoryCell;
    };
    const Case cases[] = {
        {"Warm Pad", -1, true, padded("Warm Pad"), QStringLiteral("Bass")},
        {"Solo", 7, true, padded("Solo"), QStringLiteral("Lead")},
        {"Solo", 7, false, padded("Two"), QStringLiteral("Bass")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ModalAnswerer answers;
        answers.handleModal([&c](QWidget* box) {
            auto* dialog = qobject_cast<RenameDialog*>(box);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->listKind(), ListKind::Snapshot);
            EXPECT_EQ(dialog->nameEdit()->text(), QStringLiteral("Two")); // trimmed
            EXPECT_EQ(dialog->categoryLabel()->text(), QStringLiteral("Bass"));
            dialog->nameEdit()->setText(QString::fromLatin1(c.typed));
            if (c.category >= 0) {
                ValueMenuAnswer pick;
                pick.choice = c.category;
                QTest::mouseClick(dialog->categoryLabel(), Qt::LeftButton);
            }
            (c.ok ? dialog->okButton() : dialog->cancelButton())->click();
        });
        menus.answers = {QStringLiteral("Rename 002 ") + padded("Two")};
        rightClickMenu(1);
        EXPECT_TRUE(answers.allAnswered());
        EXPECT_EQ(cell(1, 1), c.name);
        EXPECT_EQ(cell(1, 2), c.categoryCell);
        EXPECT_EQ(snapName(1), c.name);
        snapshots.program(1)->setName(QStringLiteral("Two"));
        snapshots.program(1)->setCategory(3);
        w->showSnapshotRow(1);
    }

    // In place: every keystroke renames, cut at 20 characters; the cell keeps what was typed.
    select(2);
    QTest::mouseDClick(w->snapshotGrid()->viewport(), Qt::LeftButton, {}, cellCentre(2, 1));
    EXPECT_EQ(w->editableRow(), 2);
    auto* editor = w->snapshotGrid()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"));
    EXPECT_EQ(snapName(2), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    EXPECT_EQ(snapName(2), QString(20, QLatin1Char(' ')));
    QTest::keyClicks(editor, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"));
    // Editing ends as a Return in the editor ends it.
    emit w->snapshotGrid()->itemDelegate()->commitData(editor);
    emit w->snapshotGrid()->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
    EXPECT_EQ(cell(2, 1), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"));
    EXPECT_FALSE(w->snapshotGrid()->item(2, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(snapName(0), padded("One"));
}

TEST_F(SnapshotWindowTest, AnUnusableSnapshotIsNeitherSentNorRenamed)
{
    snapEditBuffer(record(1, "One"));
    SnapshotWindow* w = open();
    snapshots.program(0)->setRecord(QByteArray()); // holds no record
    ASSERT_FALSE(snapshots.program(0)->isUsable());
    received();
    click(0, 3);
    EXPECT_TRUE(received().isEmpty()); // not even all-notes-off
    select(0);
    QTest::mouseDClick(w->snapshotGrid()->viewport(), Qt::LeftButton, {}, cellCentre(0, 1));
    EXPECT_EQ(w->snapshotGrid()->findChild<QLineEdit*>(), nullptr);
    rightClickMenu(0);
    EXPECT_EQ(menus.shown.back()[0], QStringLiteral("Copy"));
}

TEST_F(SnapshotWindowTest, SnapshotFileSavedAndLoadedThroughTheFileMenu)
{
    QTemporaryDir dir;
    snapEditBuffer(record(1, "One"));
    snapEditBuffer(record(2, "Two"));
    snapEditBuffer(record(3, "Three"));
    const QByteArray three = DataFiles::snapshotFileContent(snapshots);
    SnapshotWindow* w = open();

    savePath = dir.filePath(QStringLiteral("snaps.p_2l"));
    menus.answers = {QStringLiteral("Save Programs")};
    QTest::mouseClick(w->fileButton(), Qt::LeftButton);
    QFile saved(savePath);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), three);
    saved.close();

    // Loading appends after what the list holds.
    notices.answers = {platform::UserNotice::Ok};
    menus.answers = {QStringLiteral("Clear the list"), QStringLiteral("Load Programs")};
    QTest::mouseClick(w->fileButton(), Qt::LeftButton);
    snapEditBuffer(record(4, "Four"));
    snapEditBuffer(record(5, "Five"));
    openPath = savePath;
    QTest::mouseClick(w->fileButton(), Qt::LeftButton);
    ASSERT_EQ(snapshots.count(), 5);
    EXPECT_EQ(cell(2, 0), QStringLiteral("3"));
    EXPECT_EQ(cell(4, 1), padded("Three"));
    EXPECT_TRUE(notices.notices.isEmpty());

    // Saving two programs over the file of three keeps the three as ".bak" and says so.
    notices.answers = {platform::UserNotice::Ok};
    menus.answers = {QStringLiteral("Clear the list")};
    QTest::mouseClick(w->fileButton(), Qt::LeftButton);
    snapEditBuffer(record(6, "Six"));
    snapEditBuffer(record(7, "Seven"));
    menus.answers = {QStringLiteral("Save Programs")};
    QTest::mouseClick(w->fileButton(), Qt::LeftButton);
    QFile backup(savePath + QStringLiteral(".bak"));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), three);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), DataFiles::snapshotFileContent(snapshots));
    saved.close();
    EXPECT_EQ(notices.notices, QStringList{QStringLiteral("\"snaps.p_2l\" held more than the list saved over it, so it "
                                                          "was kept as \"snaps.p_2l.bak\".")});
    notices.notices.clear();

    // An empty list saves nothing.
    notices.answers = {platform::UserNotice::Ok};
    menus.answers = {QStringLiteral("Clear the list"), QStringLiteral("Save Programs")};
    QTest::mouseClick(w->fileButton(), Qt::LeftButton);
    QTest::mouseClick(w->fileButton(), Qt::LeftButton);
    EXPECT_EQ(notices.notices, QStringList{QStringLiteral("Nothing to save.")});
    EXPECT_EQ(notices.questions, (QStringList{QStringLiteral("Clear the list: delete all 3 snapshots?"),
                                              QStringLiteral("Clear the list: delete all 5 snapshots?"),
                                              QStringLiteral("Clear the list: delete all 2 snapshots?")}));
}

TEST_F(SnapshotWindowTest, ADamagedSnapshotFileLoadsWhatItCanAndSaysSo)
{
    QTemporaryDir dir;
    snapEditBuffer(record(1, "One"));
    snapEditBuffer(record(2, "Two"));
    QByteArray damaged = DataFiles::snapshotFileContent(snapshots);
    damaged.chop(13 + 500); // the end marker and half the last record gone
    snapshots.clear(); // cleared, as the File menu's "Clear the list" does
    openPath = dir.filePath(QStringLiteral("damaged.p_2l"));
    QFile f(openPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(damaged);
    f.close();

    SnapshotWindow* w = open();
    menus.answers = {QStringLiteral("Load Programs")};
    QTest::mouseClick(w->fileButton(), Qt::LeftButton);
    ASSERT_EQ(snapshots.count(), 1);
    EXPECT_EQ(snapName(0), padded("One"));
    ASSERT_EQ(notices.notices.size(), 1);
    EXPECT_TRUE(notices.notices[0].contains(QStringLiteral("damaged"))) << notices.notices[0].toStdString();

    // Saving the one program back over it keeps the damaged file first.
    savePath = openPath;
    menus.answers = {QStringLiteral("Save Programs")};
    QTest::mouseClick(w->fileButton(), Qt::LeftButton);
    QFile backup(openPath + QStringLiteral(".bak"));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), damaged);
}

// The snapshot grid shows thin dotted lines between its columns, every other pixel of one colour
// other than the cells', and no lines between its rows.
TEST_F(SnapshotWindowTest, DottedLinesBetweenTheGridsColumns)
{
    snapEditBuffer(record(1, "One"));
    snapEditBuffer(record(2, "Two"));
    SnapshotWindow* w = open();
    ProgramListGrid* grid = w->snapshotGrid();
    ASSERT_TRUE(screenCaughtUp(w));
    const QImage rows = freshPixels(w).copy(QRect(grid->viewport()->mapTo(w, QPoint(0, 0)), grid->viewport()->size()));
    // The second row, as a row looks while it is neither selected nor current.
    ASSERT_FALSE(grid->selectionModel()->isRowSelected(1, {}));
    ASSERT_NE(grid->currentRow(), 1);
    const int top = grid->rowViewportPosition(1);
    const int below = top + grid->rowHeight(1);
    for (int column = 1; column < 4; ++column) {
        SCOPED_TRACE(column);
        const int edge = grid->columnViewportPosition(column) - 1;
        const QColor dot = rows.pixelColor(edge, top);
        EXPECT_NE(dot, rows.pixelColor(edge - 1, top));
        for (int y = top; y < below; ++y) {
            if (y % 2 == 0)
                EXPECT_EQ(rows.pixelColor(edge, y), dot) << y;
            else
                EXPECT_EQ(rows.pixelColor(edge, y), rows.pixelColor(edge - 1, y)) << y;
        }
    }
    // None after the last column, nor between the rows.
    const int last = grid->columnViewportPosition(3) + grid->columnWidth(3) - 1;
    EXPECT_EQ(rows.pixelColor(last, top), rows.pixelColor(last - 1, top)); // above the "Send" picture
    const int middle = grid->columnViewportPosition(2) + 60;
    EXPECT_EQ(rows.pixelColor(middle, below - 1), rows.pixelColor(middle, below - 2));
}

} // namespace
