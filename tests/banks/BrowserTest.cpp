/*
 * Tests the program browser strip against a simulated instrument joined to it through an in-memory
 * MIDI backend. The fixture copies the simulator's 8 banks of 99 records into the edit session's
 * bank image, then builds and shows the strip. Tests drive the strip with synthetic mouse and drag
 * events and drain the link with settle(). They then compare the bytes that left, the simulator's
 * state and the bank image. Slot exchanges go through a drag runner set on a grid: it receives the
 * grid's QDrag and passes its payload text to a landing callback, which usually hands it to dropOn
 * on a target grid.
 */
#include "RecordingNotice.h"
#include "ui/SavedPictures.h"
#include "Settle.h"
#include "sim/CoreRoad.h"
#include "Waits.h"
#include "FreshCore.h"
#include "TestMidi.h"
#include "app/App.h"
#include "banks/ui/BankGridsPanel.h"
#include "banks/BankBrowser.h"
#include "banks/ui/CategoryBankBrowser.h"
#include "banks/ui/ProgramBrowserStrip.h"
#include "commands/CommandTargets.h"
#include "controls/ui/PaneScroll.h"
#include "controls/ui/PictureButton.h"
#include "controls/ui/ProgramGrid.h"
#include "files/DataFiles.h"
#include "midi/ControllerNames.h"
#include "midi/MidiPorts.h"
#include "midi/ProgramDumps.h"
#include "model/EditSession.h"
#include "model/ProgramCategories.h"
#include "model/DragList.h"
#include "platform/MidiClient.h"
#include "platform/OutputQueue.h"
#include "sim/SimulatedInstrument.h"
#include "ui/SlotChanges.h"

#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QDropEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {



// The browser strip on its own, with the bank image holding what the simulated instrument holds,
// connected to that instrument over the in-memory backend.
class BrowserTest : public ::testing::Test {
protected:
    // sim is built from midi's backend and clock. This works because midi is declared before sim
    // and so is constructed first.
    BrowserTest() : sim(midi.backend(), midi.clock())
    {
        SimulatedInstrument::connectEditor(midi.backend(), testRoad());
        // Drops what connecting put on the link, so that sent() in the tests shows only what each
        // test causes.
        midi.clear();
        // Each call moves the clock on by 100, returning 100, then 200, then 300.
        testCore().doubleClick.setTickSource([this] { return ticks += 100; }); // no two presses make a double click
        // Memory and instrument start identical, which later checks rely on, for example slot(1,
        // 1) against sim.banks[1][1].
        for (int b = 0; b < 8; ++b)
            for (int p = 0; p < 99; ++p) {
                auto program = std::make_shared<Program>();
                program->setRecord(sim.banks[std::size_t(b)][std::size_t(p)]);
                testCore().editSession.bankImage().setSlot(b, p, program);
            }
        // The strip is created without a parent and is deleted in the destructor.
        strip = new ProgramBrowserStrip(testCore().editSession, testCore().midi, testCore().commands, testCore().notices, testCore().doubleClick);
        strip->resize(979, 646);
        strip->show();
        // Mouse events need a shown, exposed window, because mouse() maps positions with
        // mapToGlobal.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(strip, GenerousWaitMs));
    }
    ~BrowserTest() override
    {
        // The destructor body runs before members are destroyed, so the strip goes before midi and
        // sim.
        delete strip;

    }

    ProgramGrid* grid(int bank) const { return strip->bankGrids()->bankGrid(bank); }
    // Rows are 46 px tall, and the point sits 10 px into the row: row 5 gives (20, 240).
    static QPoint rowPoint(int row, int x = 20) { return QPoint(x, row * 46 + 10); }

    // Lets everything queued leave and every reply arrive.
    void settle()
    {
        // FAIL() returns only from settle(); the calling test carries on with a failure recorded.
        if (!settleLink(midi, sim))
            FAIL() << "the link never went quiet";
        // Delivers queued Qt events, so replies that have arrived reach the session and the
        // widgets before the checks.
        QCoreApplication::processEvents();
    }
    QList<QByteArray> sent()
    {
        // Flushes first, so messages still waiting in the queue are counted as sent.
        midi.flush();
        return midi.sent();
    }
    // The program dumps that left for the instrument.
    QList<QByteArray> dumpsSent()
    {
        QList<QByteArray> out;
        // Keeps messages longer than 4 bytes that open with this 4-byte header. Bytes 4 and 5 of
        // such a message are checked as bank and program: a drop on grid 5, row 10 gives
        // "\x05\x0A".
        for (const QByteArray& m : sent())
            if (m.size() > 4 && m.startsWith(QByteArray("\xF0\x01\x2C\x02", 4)))
                out << m;
        return out;
    }
    static void mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // Press and release report the left button as the one that changed, while a move reports
        // none. The left button counts as held except after release.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, at, w->mapToGlobal(at), button, held, mods);
        // sendEvent delivers synchronously, so the event's effects are visible when mouse()
        // returns.
        QApplication::sendEvent(w, &e);
    }
    // A Shift-drag from a row of `from` whose drag ends as `land` says (nothing: outside every
    // grid). Returns whether a drag started.
    bool exchangeDrag(ProgramGrid* from, int row, std::function<void(const QString& text)> land)
    {
        bool started = false;
        // The runner receives the drag the grid builds; started records whether the grid built one
        // at all.
        from->setDragRunner([&](QDrag* drag) {
            started = true;
            // The drag picture is one row tall, 210 by 46 px.
            EXPECT_EQ(drag->pixmap().deviceIndependentSize().toSize(), QSize(210, 46));
            // The payload under BankBrowser::DragMimeType is decoded as UTF-8 and handed on
            // unchanged to the landing callback.
            land(QString::fromUtf8(drag->mimeData()->data(BankBrowser::DragMimeType)));
        });
        // Shift is held from press to release, because without a modifier a drag only selects.
        mouse(from, QEvent::MouseButtonPress, rowPoint(row), Qt::ShiftModifier);
        settle(); // the instrument answers the selection before the hand moves on
        // Moving 8 px right and 8 px down from the press is enough for the grid to start a drag,
        // as the tests that expect started show.
        mouse(from, QEvent::MouseMove, rowPoint(row) + QPoint(8, 8), Qt::ShiftModifier);
        mouse(from, QEvent::MouseButtonRelease, rowPoint(row) + QPoint(8, 8), Qt::ShiftModifier);
        return started;
    }
    static void dropOn(ProgramGrid* target, int row, const QString& text)
    {
        // The drop point lies 20 px into the row: row 10 gives y 480.
        target->dragOver(30, row * 46 + 20, text);
        target->dropText(text);
    }

    // Starts at 0 and is advanced only by the double-click tick source.
    qint64 ticks = 0;
    TestMidi midi;
    SimulatedInstrument sim;
    ProgramBrowserStrip* strip = nullptr;
};

TEST_F(BrowserTest, ClickSelectsTheProgramOnTheInstrumentAndClearsOtherHighlights)
{
    // Rows in other grids are highlighted first, so the test can check that the click clears them.
    grid(0)->model().selectRow(0); // program 1 of U1 highlighted
    grid(6)->model().selectRow(40);
    QTest::mouseClick(grid(2), Qt::LeftButton, Qt::NoModifier, rowPoint(5));
    // In order: bank select on controller 0x20 to 2, program change 5, then a system-exclusive
    // message carrying 02 05.
    EXPECT_EQ(sent(), (QList<QByteArray>{bytesFromHex("B02002"), bytesFromHex("C005"), bytesFromHex("F0012C050205F7")}));
    for (int b = 0; b < 8; ++b)
        EXPECT_EQ(grid(b)->selectedRow(), b == 2 ? 5 : -1) << b;
    EXPECT_EQ(testCore().editSession.flags().currentBank(), 2);
    EXPECT_EQ(testCore().editSession.flags().currentProgram(), 5);
    // After settling, the edit buffer holds the record of bank 2, program 5.
    settle();
    EXPECT_EQ(sim.currentBank, 2);
    EXPECT_EQ(sim.currentProgram, 5);
    EXPECT_EQ(testCore().editSession.buffer().record(), sim.banks[2][5]);

    // While received data is applied, the highlight moves and nothing is sent.
    midi.clear();
    // The guard lasts to the end of the test; while it exists, a click moves the highlight without
    // sending.
    EditSession::Applying guard(testCore().editSession, Origin::Stored);
    QTest::mouseClick(grid(7), Qt::LeftButton, Qt::NoModifier, rowPoint(3));
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(grid(7)->selectedRow(), 3);
    EXPECT_EQ(grid(2)->selectedRow(), -1);
}

TEST_F(BrowserTest, SlotExchangeSwapsBothSlotsOnTheInstrumentAndInMemory)
{
    const QByteArray recordA = sim.banks[0][5], recordB = sim.banks[5][10];
    ASSERT_NE(recordA, recordB);
    // Row 5 of U1 is dropped on row 10 of grid 5.
    EXPECT_TRUE(exchangeDrag(grid(0), 5, [&](const QString& text) { dropOn(grid(5), 10, text); }));
    settle();
    const QList<QByteArray> dumps = dumpsSent();
    ASSERT_EQ(dumps.size(), 2);
    // The first dump targets 05 0A and carries record A; the second dump returns record B to 00
    // 05.
    EXPECT_EQ(dumps[0].mid(4, 2), QByteArray("\x05\x0A", 2)) << "the source's program into the target first";
    EXPECT_EQ(dumps[1].mid(4, 2), QByteArray("\x00\x05", 2));
    EXPECT_EQ(sim.banks[5][10], recordA);
    EXPECT_EQ(sim.banks[0][5], recordB);
    EXPECT_EQ(testCore().editSession.bankImage().slot(5, 10)->record(), recordA);
    EXPECT_EQ(testCore().editSession.bankImage().slot(0, 5)->record(), recordB);
    // The source row stays selected and now shows the target's former program.
    EXPECT_EQ(grid(0)->selectedRow(), 5);
    // Column 1 shows the 20 bytes at offset 378 of the record.
    EXPECT_EQ(grid(0)->cellText(5, 1), QString::fromLatin1(recordB.mid(378, 20)));
    // The exchange's drag state is cleared once the drop is done.
    EXPECT_FALSE(testCore().editSession.slotExchange().drag);

    // Within one bank: both slots of that bank.
    midi.clear();
    // Row 2 dropped on row 7 of the same grid: the target, 03 07, is written first here as well.
    EXPECT_TRUE(exchangeDrag(grid(3), 2, [&](const QString& text) { dropOn(grid(3), 7, text); }));
    settle();
    const QList<QByteArray> sameBank = dumpsSent();
    ASSERT_EQ(sameBank.size(), 2);
    EXPECT_EQ(sameBank[0].mid(4, 2), QByteArray("\x03\x07", 2));
    EXPECT_EQ(sameBank[1].mid(4, 2), QByteArray("\x03\x02", 2));
    // The picture is saved under a folder relative to the working directory, which mkpath creates
    // if it is missing.
    QDir().mkpath(QStringLiteral("pictures"));
    SavedPictures::save(strip, QStringLiteral("browser-strip-user-banks"));
}

// The exchange takes the row under the pointer where the drag is let go, whichever row it passed
// over last.
TEST_F(BrowserTest, TheExchangeTakesTheRowWhereTheDragIsLetGo)
{
    // Rows 3 and 6 of grid 2 are both kept, so the test can show which one changed.
    const QByteArray source = testCore().editSession.bankImage().slot(0, 5)->record();
    const QByteArray passed = testCore().editSession.bankImage().slot(2, 3)->record();
    EXPECT_TRUE(exchangeDrag(grid(0), 5, [&](const QString& text) {
        QMimeData data;
        data.setData(BankBrowser::DragMimeType, text.toUtf8());
        ProgramGrid* target = grid(2);
        // Enter and move happen over row 3, but the drop lands on row 6; only row 6 receives the
        // source program.
        QDragEnterEvent enter(rowPoint(3), Qt::MoveAction, &data, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(target, &enter);
        QDragMoveEvent move(rowPoint(3), Qt::MoveAction, &data, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(target, &move);
        QDropEvent drop(QPointF(rowPoint(6)), Qt::MoveAction, &data, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(target, &drop);
    }));
    settle();
    const QList<QByteArray> dumps = dumpsSent();
    ASSERT_EQ(dumps.size(), 2);
    EXPECT_EQ(dumps[0].mid(4, 2), QByteArray("\x02\x06", 2));
    EXPECT_EQ(dumps[1].mid(4, 2), QByteArray("\x00\x05", 2));
    EXPECT_EQ(testCore().editSession.bankImage().slot(2, 6)->record(), source);
    EXPECT_EQ(testCore().editSession.bankImage().slot(2, 3)->record(), passed);
    EXPECT_EQ(grid(2)->cellText(6, 1), QString::fromLatin1(source.mid(378, 20)));
}

TEST_F(BrowserTest, DropsThatExchangeNothingSendNothing)
{
    const QByteArray before = testCore().editSession.bankImage().slot(0, 5)->record();
    // Each case has a label for failure messages and a way to land the same drag from U1, row 5.
    struct Case {
        const char* what;
        std::function<void(const QString&)> land;
    } cases[] = {
        {"on its own row", [&](const QString& text) { dropOn(grid(0), 5, text); }},
        {"on the category grid", [&](const QString& text) { dropOn(strip->categoryBrowser()->programGrid(), 0, text); }},
        {"outside every grid", [](const QString&) {}},
        {"another drag's text", [&](const QString&) { dropOn(grid(1), 1, QStringLiteral("Bank Preset")); }},
    };
    // Slot (1, 1) is checked as well because the last case drops on it.
    for (const Case& c : cases) {
        midi.clear();
        EXPECT_TRUE(exchangeDrag(grid(0), 5, c.land)) << c.what;
        settle();
        EXPECT_TRUE(dumpsSent().isEmpty()) << c.what;
        EXPECT_EQ(testCore().editSession.bankImage().slot(0, 5)->record(), before) << c.what;
        EXPECT_EQ(testCore().editSession.bankImage().slot(1, 1)->record(), sim.banks[1][1]) << c.what;
    }
    // Without a modifier a drag only selects.
    midi.clear();
    bool started = false;
    // With no Shift held, the runner must never be called.
    grid(0)->setDragRunner([&](QDrag*) { started = true; });
    mouse(grid(0), QEvent::MouseButtonPress, rowPoint(4));
    mouse(grid(0), QEvent::MouseMove, rowPoint(4) + QPoint(10, 10));
    EXPECT_FALSE(started);
    EXPECT_EQ(grid(0)->selectedRow(), 4);
}

TEST_F(BrowserTest, SlotWithoutARecordShowsNothingAndCannotBeDragged)
{
    // Without replies, the simulator cannot refill the emptied slot.
    sim.replies = SimulatedInstrument::Replies::Missing; // no answer repairs the slot
    // A default Program with no record set stands in the slot.
    testCore().editSession.bankImage().setSlot(1, 3, std::make_shared<Program>());
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(grid(1)->cellText(3, column), QString());
    // A drag cannot start from the empty slot.
    EXPECT_FALSE(exchangeDrag(grid(1), 3, [&](const QString& text) { dropOn(grid(2), 0, text); }));
    // Nor can another program be swapped into it.
    EXPECT_TRUE(exchangeDrag(grid(2), 0, [&](const QString& text) { dropOn(grid(1), 3, text); }));
    settle();
    EXPECT_TRUE(dumpsSent().isEmpty());
    EXPECT_FALSE(testCore().editSession.bankImage().slot(1, 3)->isUsable());
}

TEST_F(BrowserTest, TabsMoveThePanelsAndOpenTheManagers)
{
    // The handlers record which manager windows the tab clicks ask for.
    std::vector<CommandTargets::Target> opened;
    testCore().commands.bankManager.setHandler([&opened] { opened.push_back(CommandTargets::Target::BankManager); });
    testCore().commands.phantomBanks.setHandler([&opened] { opened.push_back(CommandTargets::Target::PhantomBanks); });
    EXPECT_EQ(strip->userTab()->caption(), QStringLiteral("USER"));
    EXPECT_EQ(strip->phantomTab()->caption(), QStringLiteral("PHANTOM"));
    // The user tab is in front at the start, so the bank grids show and the category browser is
    // hidden.
    EXPECT_FALSE(strip->categoryBrowser()->isVisible());
    struct Step {
        PictureButton* tab;
        int left;
        bool category;
    } steps[] = {{strip->userTab(), 0, false}, {strip->factoryTab(), -960, false}, {strip->factoryTab(), -960, false},
                 {strip->userTab(), 0, false}, {strip->categoryTab(), 0, true},     {strip->librarianTab(), 0, true},
                 {strip->phantomTab(), 0, true},  {strip->userTab(), 0, false}};
    // The factory tab shifts the grids left by 960 px, four grids of 240. Clicking it again keeps
    // them there. Two of the clicks open managers: the bank manager first, then phantom banks.
    for (const Step& s : steps) {
        s.tab->click();
        EXPECT_EQ(strip->categoryBrowser()->isVisible(), s.category) << s.tab->caption().toStdString();
        EXPECT_EQ(strip->bankGrids()->isVisible(), !s.category) << s.tab->caption().toStdString();
        QWidget* shown = s.category ? static_cast<QWidget*>(strip->categoryBrowser()) : strip->bankGrids();
        EXPECT_EQ(shown->pos(), QPoint(s.left, 26)) << s.tab->caption().toStdString();
    }
    EXPECT_EQ(opened, (std::vector{CommandTargets::Target::BankManager, CommandTargets::Target::PhantomBanks}));
    // Switching tabs sends nothing to the instrument.
    EXPECT_TRUE(sent().isEmpty());

    // Layout: both panels fill the strip below the tabs, the grids their panel below the labels;
    // the bank grids reach beyond the strip, so its scroll bar takes the lowest pixels.
    strip->userTab()->click();
    strip->resize(979, 500);
    const int bar = PaneScroll::BarHeight;
    // At a height of 500 the panel is 472 px, less the scroll bar's height.
    EXPECT_EQ(strip->bankGrids()->height(), 500 - 28 - bar);
    EXPECT_EQ(strip->categoryBrowser()->height(), 500 - 28 - bar);
    for (int b = 0; b < 8; ++b)
        EXPECT_EQ(grid(b)->geometry(), QRect(240 * b, 20, 230, 500 - 28 - bar - 24)) << b;
    strip->categoryTab()->click(); // the browser fits: no bar
    // This grid is 438 px tall (500 - 28 - 34) and has no bar taken from it.
    EXPECT_EQ(strip->categoryBrowser()->programGrid()->geometry(), QRect(20, 28, 230, 500 - 28 - 34));
}

TEST_F(BrowserTest, CategoryBrowserListsAndCounts)
{
    CategoryBankBrowser* cat = strip->categoryBrowser();
    strip->categoryTab()->click();
    // Before any button is chosen, the label shows "-" and the list is empty.
    EXPECT_EQ(cat->statusLabel()->text(), QStringLiteral("-"));
    EXPECT_EQ(cat->programGrid()->rowCount(), 0);
    EXPECT_EQ(cat->categoryButton(3)->caption(), testCore().editSession.categoryNames()[3]);
    EXPECT_EQ(cat->bankButton(0)->caption(), QStringLiteral("U - 1"));
    EXPECT_EQ(cat->bankButton(7)->caption(), QStringLiteral("F - 4"));

    // Category 20 holds exactly three programs, user banks listed first.
    for (int b = 0; b < 8; ++b)
        for (int p = 0; p < 99; ++p)
            if (testCore().editSession.bankImage().slot(b, p)->category() == 20)
                testCore().editSession.bankImage().changeSlot(b, p, [](Program& q) { q.setCategory(0); });
    // The slots are set in the order bank 6, 0, 3, but the listing is sorted by bank: banks 0, 3,
    // 6 with programs 77, 4, 1.
    for (auto [b, p] : {std::pair{6, 1}, {0, 77}, {3, 4}})
        testCore().editSession.bankImage().changeSlot(b, p, [](Program& q) { q.setCategory(20); });
    cat->categoryButton(20)->click();
    // The label shows the category's name followed by its count in parentheses.
    EXPECT_EQ(cat->statusLabel()->text(), QStringLiteral("Caregory: ") + testCore().editSession.categoryNames()[20] + QStringLiteral("   (3)"));
    EXPECT_EQ(cat->programGrid()->model().rowBanks(), (std::vector<int>{0, 3, 6}));
    EXPECT_EQ(cat->programGrid()->model().rowPrograms(), (std::vector<int>{77, 4, 1}));
    // Row 2 is bank 6, program 1, shown as "F3 P 02": bank 6 is F3 and the program is counted from
    // 1 with two digits.
    EXPECT_EQ(cat->programGrid()->cellText(2, 0), QStringLiteral("F3 P 02"));

    for (auto [b, p] : {std::pair{6, 1}, {0, 77}, {3, 4}})
        testCore().editSession.bankImage().changeSlot(b, p, [](Program& q) { q.setCategory(0); });
    cat->categoryButton(20)->click();
    EXPECT_EQ(cat->statusLabel()->text(), QStringLiteral("Caregory: ") + testCore().editSession.categoryNames()[20] + QStringLiteral("   (0)"));
    EXPECT_EQ(cat->programGrid()->rowCount(), 0);

    // A bank button lists all 99 slots of that bank.
    cat->bankButton(5)->click();
    EXPECT_EQ(cat->statusLabel()->text(), QStringLiteral("Bank: F - 2   (99)"));
    EXPECT_EQ(cat->programGrid()->rowCount(), 99);

    // A click selects that slot on the instrument; the bank grids follow.
    QTest::mouseClick(cat->programGrid(), Qt::LeftButton, Qt::NoModifier, rowPoint(2));
    // Selecting from the category list sends the same three messages as a bank grid click, here
    // for bank 5, program 2.
    EXPECT_EQ(sent(), (QList<QByteArray>{bytesFromHex("B02005"), bytesFromHex("C002"), bytesFromHex("F0012C050502F7")}));
    EXPECT_EQ(grid(5)->selectedRow(), 2);
    SavedPictures::save(strip, QStringLiteral("browser-strip-category"));
}

// A slot the category browser lists that the instrument replaces shows on screen as it now is.
TEST_F(BrowserTest, CategoryBrowserShowsAChangedSlotAsItIs)
{
    CategoryBankBrowser* cat = strip->categoryBrowser();
    strip->categoryTab()->click();
    QTest::mouseClick(cat->bankButton(0), Qt::LeftButton); // "U - 1"
    ProgramGrid* g = cat->programGrid();
    ASSERT_EQ(g->rowCount(), 99);
    // row7 is program 7, at index 6, so its top is at 6 * h; its width leaves out
    // ProgramGrid::ListMargin.
    const int h = g->model().rowHeight();
    const QRect row7(0, 6 * h, g->width() - ProgramGrid::ListMargin, h);
    const ConstProgramPtr before = testCore().editSession.bankImage().slot(0, 6);
    const std::string category = before->categoryName(testCore().editSession.categoryNames()).toStdString();
    ASSERT_EQ(textsOnScreen(g, row7), "U1 P 07 | " + QString::fromLatin1(before->nameBytes()).trimmed().toStdString() + " | " + category);

    // The name field is replaced and padded with spaces to Program::NameLength.
    QByteArray fromPanel = sim.banks[0][6];
    fromPanel.replace(Program::NameFirstByte, Program::NameLength, QByteArray("FROM THE PANEL").leftJustified(Program::NameLength, ' '));
    // The record arrives for bank 0, slot 6, as if the instrument had sent it.
    sendFromInstrument(midi, sim, 0, 6, fromPanel);
    // Only the name cell changes; the slot number and category text stay as they were.
    EXPECT_EQ(textsOnScreen(g, row7), "U1 P 07 | FROM THE PANEL | " + category);
}

} // namespace

namespace {

TEST_F(BrowserTest, DroppedAllBanksFileReplacesTheUserBanksOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A file of the user banks whose U3 P 08 is renamed; F1-F4 and the instrument are not touched.
    testCore().editSession.bankImage().changeSlot(2, 7, [](Program& p) { p.setName(QStringLiteral("FROM THE FILE")); });
    const QByteArray content = DataFiles::allBanksFileContent(testCore().editSession);
    ASSERT_FALSE(content.isEmpty());
    testCore().editSession.bankImage().changeSlot(2, 7, [](Program& p) { p.setName(QStringLiteral("IN MEMORY")); });
    // A slot in F1 is kept to prove that the factory banks stay as they were.
    const QByteArray factory = testCore().editSession.bankImage().slot(4, 0)->record();
    auto write = [&dir](const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return dir.filePath(name);
    };
    // The file arrives as a local URL dropped on the bank grids panel.
    auto drop = [this](const QString& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        strip->bankGrids()->dropData(&data);
    };
    struct Case {
        QString file;
        QByteArray bytes;
        bool loads; // asks first, and the answer is OK
    } cases[] = {
        {QStringLiteral("short.vir2"), QByteArray("Vuzez12"), false},
        {QStringLiteral("other.txt"), content, false},
        {QStringLiteral("damaged.vir2"), content.left(content.size() / 2), false},
        {QStringLiteral("banks.vir2"), content, true},
    };
    // The notice answers OK to every question and records what it was asked.
    CoreNotice notice;
    notice.answer = platform::UserNotice::Ok;
    for (const Case& c : cases) {
        notice.questions.clear();
        drop(write(c.file, c.bytes));
        // Only the last case asks; the short file, the wrong extension and the half file are
        // refused without asking.
        EXPECT_EQ(notice.questions.size(), c.loads ? 1 : 0) << c.file.toStdString();
        EXPECT_EQ(QString::fromLatin1(testCore().editSession.bankImage().slot(2, 7)->nameBytes()).trimmed(),
                  c.loads ? QStringLiteral("FROM THE FILE") : QStringLiteral("IN MEMORY"))
            << c.file.toStdString();
    }
    EXPECT_EQ(testCore().editSession.bankImage().slot(4, 0)->record(), factory);
    // Loading the file changes memory only; nothing goes to the instrument.
    EXPECT_TRUE(sent().isEmpty());
}

} // namespace
