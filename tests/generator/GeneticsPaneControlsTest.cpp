/*
 * Tests the genetics pane's controls against a session whose eight banks of 99 programs are
 * mirrored in a simulated instrument reached over an in-memory MIDI backend. The fixture builds
 * the bank image and the instrument's banks from the same records, then shows and prepares the
 * pane. It then clears the sent messages, so each test starts with nothing sent. Helpers click
 * parents in the mother and father grids, click a breeding mode button, choose list rows by mouse
 * and drag rows with synthesized mouse moves, while taken() returns and clears what left for the
 * instrument. The tests check what breeding puts in the generator's offspring, which edit buffer
 * dumps choosing sends, and how the Top Offspring list collects, numbers, drags, takes drops and
 * fits its height.
 */
#include "GeneratorUiFixture.h"
#include "sim/CoreRoad.h"
#include "Waits.h"
#include "app/App.h"
#include "banks/BankBrowser.h"
#include "controls/ui/ArrowButton.h"
#include "controls/ui/PictureScrollBar.h"
#include "controls/ui/PictureButton.h"
#include "controls/ui/ProgramGrid.h"
#include "generator/ui/GenerationFilters.h"
#include "generator/ui/PadControl.h"
#include "generator/ui/GeneticsPane.h"
#include "generator/ui/GeneticsList.h"
#include "midi/ControllerNames.h"
#include "model/EditSession.h"
#include "model/DragList.h"
#include "platform/MidiClient.h"
#include "platform/OutputQueue.h"
#include "sim/SimulatedInstrument.h"

#include <QCheckBox>
#include <QDrag>
#include <QMimeData>
#include <QTest>

namespace {


// The size in bytes expected of the single message sent when an offspring row is chosen.
constexpr int EditBufferDumpBytes = 1176;

// The genetics panel shown and prepared, the bank image holding what the simulated instrument
// holds, connected to it over the in-memory backend.
class GeneticsPaneControlsTest : public GeneratorUiTest {
protected:
    // The simulated instrument shares midi's backend and clock, so it receives what the session
    // sends, and moving midi.clock() forward drives its timing.
    GeneticsPaneControlsTest() : sim(midi.backend(), midi.clock())
    {
        testCore().editSession.flags().setLiveEdit(true); // as the application starts
        // Joins the session's editor to the simulated instrument over that same backend, so what
        // taken() reports has passed through the instrument.
        SimulatedInstrument::connectEditor(midi.backend(), testRoad());
        // The lambda captures the fixture, so the clock reads 1000, 2000, 3000 and so on from the
        // ticks field, one step per reading.
        testCore().doubleClick.setTickSource([this] { return ticks += 1000; }); // no two clicks make a double click
        // Each of the 8 banks gets 99 programs; seed b * 99 + p differs per slot, e.g. bank 1
        // program 4 uses seed 103, so its byte i is minValue + (7i + 103) mod (range size).
        for (int b = 0; b < 8; ++b)
            for (int p = 0; p < 99; ++p) {
                auto program = std::make_shared<Program>();
                program->setRecord(recordWithin(b * 99 + p));
                program->setName(QStringLiteral("Bank %1 No %2").arg(b).arg(p));
                // The record copy is taken after setName, so the instrument's slot and the bank
                // image's program start from the same program state.
                sim.banks[std::size_t(b)][std::size_t(p)] = program->recordCopy();
                testCore().editSession.bankImage().setSlot(b, p, program);
            }
        // Built from paneContext(), so the pane's notices land in the fixture's CoreNotice and its
        // breeding uses the session's seeded generator.
        panel = new GeneticsPane(paneContext());
        panel->show();
        // Later clicks land on positions computed from the laid-out widgets, such as grid row
        // heights and list visual rects, so the window must be shown first.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(panel, GenerousWaitMs));
        // Preparing lists user bank 1 in both grids, as ControlsAsCreatedAndPrepared checks.
        panel->prepare();
        // Drops whatever showing and preparing sent, so a test's first taken() holds only what its
        // own actions caused.
        midi.clear();
    }
    ~GeneticsPaneControlsTest() override
    {
        // The pane is created with new and deleted in the destructor body, so it goes before the
        // sim and midi members are destroyed.
        delete panel;
    }

    // Every message that left for the instrument since the last call, after the instrument took it.
    QList<QByteArray> taken()
    {
        // Flushing first lets queued output reach the instrument before sent() is read; clearing
        // afterwards makes the next call start from nothing.
        midi.flush();
        QList<QByteArray> m = midi.sent();
        midi.clear();
        return m;
    }
    // Clicks at x = 30 on the vertical centre of a grid row; for example, with a row height of 16,
    // row 3 is clicked at y = 3 * 16 + 8 = 56.
    void chooseParent(ProgramGrid* grid, int row)
    {
        const int h = grid->model().rowHeight();
        QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, QPoint(30, row * h + h / 2));
    }
    // The row is scrolled into view first, so its visual rect lies inside the viewport; the click
    // goes to column 1's centre in viewport coordinates.
    void chooseRow(GeneticsList* list, int row)
    {
        list->scrollToItem(list->item(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(list->model()->index(row, 1)).center());
    }
    // Breeding is started by clicking a mode button; Mix is used unless a test names another mode.
    void breed(BreedingTable::Mode mode = BreedingTable::Mode::Mix) { QTest::mouseClick(panel->modeButton(mode), Qt::LeftButton); }
    // Auto audition is off while the parents are chosen, so those choices send no dumps; it is
    // switched back on afterwards and whatever was sent is discarded, so later row choices
    // audition.
    void breedFrom(int mom, int dad)
    {
        panel->autoAudition()->setChecked(false);
        chooseParent(panel->motherGrid(), mom);
        chooseParent(panel->fatherGrid(), dad);
        breed();
        panel->autoAudition()->setChecked(true);
        taken();
    }
    // A drag of a list's row by the hand: the drag's text, or empty when none started.
    QString dragRow(GeneticsList* list, int row)
    {
        QString text;
        list->setDragRunner([&](QDrag* drag) {
            text = QString::fromUtf8(drag->mimeData()->data(BankBrowser::DragMimeType));
        });
        list->scrollToItem(list->item(row, 0));
        const QPoint at = list->visualRect(list->model()->index(row, 1)).center();
        QWidget* v = list->viewport();
        QTest::mousePress(v, Qt::LeftButton, Qt::NoModifier, at);
        // Both moves keep the left button held and land 40 and 44 pixels right of the press point;
        // the release at 40 pixels then ends the gesture.
        QMouseEvent move(QEvent::MouseMove, QPointF(at + QPoint(40, 3)), v->mapToGlobal(QPointF(at + QPoint(40, 3))),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(v, &move); // the first movement arms the drag, the next starts it
        QMouseEvent further(QEvent::MouseMove, QPointF(at + QPoint(44, 3)), v->mapToGlobal(QPointF(at + QPoint(44, 3))),
                            Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(v, &further);
        QTest::mouseRelease(v, Qt::LeftButton, Qt::NoModifier, at + QPoint(40, 3));
        return text;
    }
    // The exact message expected for p's record, to compare with what taken() returns.
    static QByteArray dumpOf(const Program& p) { return SimulatedInstrument::editBufferDump(p.recordCopy()); }

    // The double-click tick counter read by the lambda set in the constructor.
    qint64 ticks = 0;
    SimulatedInstrument sim;
    GeneticsPane* panel = nullptr;
};

TEST_F(GeneticsPaneControlsTest, ControlsAsCreatedAndPrepared)
{
    // A second pane that is never prepared, to check the state as created against the fixture's
    // prepared pane.
    GeneticsPane fresh(paneContext());
    EXPECT_FALSE(fresh.isPrepared());
    EXPECT_TRUE(fresh.autoAudition()->isChecked());
    EXPECT_TRUE(fresh.autoAudition()->text().isEmpty());
    EXPECT_TRUE(fresh.topOffspringBar()->isHidden());
    EXPECT_TRUE(fresh.offspringBar()->isHidden());
    EXPECT_TRUE(fresh.toTopButton()->isHidden());
    EXPECT_EQ(fresh.offspringRow(), 0);
    EXPECT_EQ(fresh.topOffspringRow(), 0);
    EXPECT_EQ(fresh.offspringList()->rowCount(), 0);
    EXPECT_EQ(fresh.topOffspringList()->columnCount(), 2);
    // Rows are added only so that a row height can be read from the list.
    fresh.offspringList()->setRowCount(3);
    EXPECT_EQ(fresh.offspringList()->rowHeight(2), GeneticsList::RowHeight);
    EXPECT_EQ(fresh.size(), QSize(1147, 600));

    std::vector<int> members;
    // The selectors are keyed by index and iterated in key order; keys 8 and 9 are absent, and 10,
    // 11 and 12 are the Arps, By Category and From Kids buttons.
    for (const auto& [index, b] : panel->motherSelectors())
        members.push_back(index);
    EXPECT_EQ(members, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12}));
    const struct {
        PictureButton* button;
        const char* caption;
        QRect place;
    } buttons[] = {
        {panel->motherSelectors().at(0), "U - 1", {7, 28, 50, 18}},      {panel->motherSelectors().at(7), "F - 4", {166, 49, 50, 18}},
        {panel->motherSelectors().at(11), "By Category", {59, 70, 76, 18}}, {panel->fatherSelectors().at(11), "By Category", {344, 70, 76, 18}},
        {panel->fatherSelectors().at(12), "From Kids", {423, 70, 76, 18}}, {panel->fatherSelectors().at(10), "Arps", {291, 70, 50, 18}},
        {panel->modeButton(BreedingTable::Mode::Random), "Random", {315, 2, 100, 18}},  {panel->clearTopButton(), "Clear", {448, 270, 49, 18}},
    };
    // Each listed button must have its caption, exact geometry, no command and the TallKey face.
    for (const auto& b : buttons) {
        EXPECT_EQ(b.button->caption(), QString::fromLatin1(b.caption));
        EXPECT_EQ(b.button->geometry(), b.place) << b.caption;
        EXPECT_FALSE(b.button->hasCommand()) << b.caption;
        EXPECT_EQ(b.button->face(), PictureButton::Face::TallKey) << b.caption;
    }

    // Prepared: both grids list user bank 1 with nothing chosen, the lists have their widths.
    EXPECT_TRUE(panel->isPrepared());
    EXPECT_TRUE(generator().geneticsOpened());
    for (ProgramGrid* grid : {panel->motherGrid(), panel->fatherGrid()}) {
        EXPECT_EQ(grid->rowCount(), 99);
        EXPECT_EQ(grid->selectedRow(), -1);
        // Slot labels are one-based and zero-padded, so row 4 reads "P 05".
        EXPECT_EQ(grid->cellText(4, 0), QStringLiteral("U1 P 05"));
        EXPECT_EQ(grid->cellText(4, 1), QString::fromLatin1(testCore().editSession.bankImage().slot(0, 4)->nameBytes()));
        // Neither grid accepts drops; among the lists only Top Offspring does.
        EXPECT_FALSE(grid->acceptDrops());
    }
    EXPECT_EQ(panel->offspringList()->columnWidth(0), 45);
    EXPECT_EQ(panel->topOffspringList()->columnWidth(1), 170);
    EXPECT_TRUE(panel->topOffspringList()->acceptDrops());
    EXPECT_FALSE(panel->offspringList()->acceptDrops());
    EXPECT_EQ(panel->topOffspringBar()->boundList(), panel->topOffspringList());
}

TEST_F(GeneticsPaneControlsTest, BreedingWantsBothParents)
{
    const struct {
        const char* what;
        int mom, dad;
        // The fourth case chooses both parents, then clicks the mother's first bank selector,
        // which clears the mother's choice and leaves only the father's.
        int selector; // a mother's selector clicked after the choice, -1 none
    } cases[] = {
        {"no parent", -1, -1, -1},
        {"mother only", 3, -1, -1},
        {"father only", -1, 3, -1},
        {"mother's bank chosen again", 3, 3, 0},
    };
    for (const auto& c : cases) {
        notice.notices.clear();
        // With audition off no choice sends a dump, which the final check of taken() relies on.
        panel->autoAudition()->setChecked(false);
        QTest::mouseClick(panel->motherSelectors().at(0), Qt::LeftButton); // both choices cleared
        QTest::mouseClick(panel->fatherSelectors().at(0), Qt::LeftButton);
        if (c.mom >= 0)
            chooseParent(panel->motherGrid(), c.mom);
        if (c.dad >= 0)
            chooseParent(panel->fatherGrid(), c.dad);
        if (c.selector >= 0)
            QTest::mouseClick(panel->motherSelectors().at(c.selector), Qt::LeftButton);
        breed();
        // Each case must give exactly one ParentsMissing notice, no offspring, no listed rows and
        // a hidden arrow.
        EXPECT_EQ(notice.notices, QStringList{GeneticsPane::ParentsMissing}) << c.what;
        EXPECT_FALSE(offspring[0]) << c.what;
        EXPECT_EQ(panel->offspringList()->rowCount(), 0) << c.what;
        EXPECT_TRUE(panel->toTopButton()->isHidden()) << c.what;
    }
    // The father's choice stayed through the mother's selector.
    EXPECT_EQ(panel->fatherGrid()->selectedRow(), 3);
    EXPECT_TRUE(taken().isEmpty());
}

TEST_F(GeneticsPaneControlsTest, BreedingListsTheOffspringAndSendsNothing)
{
    // Kept to show that breeding leaves the edit buffer untouched.
    const QByteArray editBefore = testCore().editSession.buffer().recordCopy();
    QTest::mouseClick(panel->fatherSelectors().at(5), Qt::LeftButton); // father from factory bank 2
    // Mother grid row 2 is user bank 1 program 3; father row 7 is taken from factory bank 2 after
    // the selector click.
    breedFrom(2, 7);
    ASSERT_TRUE(offspring[98]);
    ASSERT_EQ(panel->offspringList()->rowCount(), 99);
    // Offspring are numbered with two digits, from 01 to 99.
    EXPECT_EQ(panel->offspringList()->cell(0, 0), QStringLiteral("01"));
    EXPECT_EQ(panel->offspringList()->cell(98, 0), QStringLiteral("99"));
    EXPECT_EQ(panel->offspringList()->cell(40, 1), QString::fromLatin1(offspring[40]->nameBytes()));
    EXPECT_TRUE(panel->offspringList()->selectedItems().isEmpty());
    EXPECT_TRUE(panel->toTopButton()->isVisible());
    EXPECT_TRUE(panel->offspringList()->hasFocus());
    EXPECT_TRUE(panel->offspringBar()->isVisible()); // 99 rows do not fit
    EXPECT_EQ(testCore().editSession.buffer().recordCopy(), editBefore);
    // Every byte no row names is the mother's (user bank 1, program 3).
    EXPECT_EQ(offspring[0]->byteAt(20), testCore().editSession.bankImage().slot(0, 2)->byteAt(20));

    // A second breeding replaces the rows; the same slot as both parents breeds too.
    panel->autoAudition()->setChecked(false);
    // The father's row 2 is chosen in the factory bank, then the father's selector switches to
    // user bank 1, which clears the choice, so row 2 is chosen again there: the same slot as the
    // mother.
    chooseParent(panel->fatherGrid(), 2);
    QTest::mouseClick(panel->fatherSelectors().at(0), Qt::LeftButton);
    chooseParent(panel->fatherGrid(), 2);
    // Held to show that the second breeding replaces the first generation's program objects.
    const ProgramPtr first = offspring[0];
    breed(BreedingTable::Mode::Random);
    EXPECT_EQ(panel->offspringList()->rowCount(), 99);
    EXPECT_NE(offspring[0], first);
    EXPECT_TRUE(notice.notices.isEmpty());
    EXPECT_TRUE(taken().isEmpty());
}

// A new generation is shown from its first row, which is the current row: the arrow then adds
// offspring 01, whatever row of the earlier generation was chosen or scrolled to.
TEST_F(GeneticsPaneControlsTest, ANewBreedingShowsTheFirstOffspringAsCurrent)
{
    breedFrom(0, 1);
    chooseRow(panel->offspringList(), 80);
    // A wheel delta of -240 scrolls the list down, away from the top, before the next breeding.
    wheel(panel->offspringList()->viewport(), -120 * 2);
    // Discards the dump sent when row 80 was chosen.
    taken();
    ASSERT_GT(panel->offspringList()->topRow(), 40);
    ASSERT_EQ(panel->offspringRow(), 80);

    breedFrom(2, 3);
    // Once the list has laid out its new rows, row 01 is the top row on the screen.
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel->offspringList()->indexAt(QPoint(5, 2)).row() == 0; }, GenerousWaitMs));
    EXPECT_EQ(panel->offspringList()->topRow(), 0);
    EXPECT_EQ(panel->offspringBar()->value(), 0);
    EXPECT_EQ(panel->offspringList()->currentRow(), 0);
    EXPECT_TRUE(panel->offspringList()->selectedItems().isEmpty()) << "breeding chooses nothing";
    EXPECT_TRUE(taken().isEmpty()) << "and sends nothing";
    // Clicking the arrow at (14, 40) adds the current row's offspring to Top Offspring.
    QTest::mouseClick(panel->toTopButton(), Qt::LeftButton, Qt::NoModifier, QPoint(14, 40));
    ASSERT_EQ(generator().topOffspringCount(), 1);
    EXPECT_EQ(generator().topOffspring()[0]->recordCopy(), offspring[0]->recordCopy());
}

TEST_F(GeneticsPaneControlsTest, ParentsFromEarlierOffspring)
{
    // Before any breeding "From Kids" changes nothing.
    panel->autoAudition()->setChecked(false);
    chooseParent(panel->motherGrid(), 2);
    // Before any breeding the From Kids selector leaves the grid listing user bank 1 and keeps row
    // 2 chosen.
    QTest::mouseClick(panel->motherSelectors().at(GeneticsPane::KidsSelector), Qt::LeftButton);
    EXPECT_EQ(panel->motherGrid()->selectedRow(), 2);
    EXPECT_EQ(panel->motherGrid()->cellText(0, 0), QStringLiteral("U1 P 01"));

    breedFrom(2, 3);
    const ProgramPtr firstGeneration = offspring[6];
    panel->autoAudition()->setChecked(false);
    // After breeding, From Kids lists the holding bank and clears the mother's choice.
    QTest::mouseClick(panel->motherSelectors().at(GeneticsPane::KidsSelector), Qt::LeftButton);
    EXPECT_EQ(panel->motherGrid()->selectedRow(), -1);
    EXPECT_EQ(panel->motherGrid()->cellText(6, 0), QString()); // the holding bank has no slot label
    EXPECT_EQ(panel->motherGrid()->cellText(6, 1), QString::fromLatin1(firstGeneration->nameBytes()));
    chooseParent(panel->motherGrid(), 6);
    chooseParent(panel->fatherGrid(), 6);
    // Kept to show that breeding from a holding bank slot leaves that slot unchanged.
    const QByteArray held = testCore().editSession.bankImage().slot(BankImage::HoldingBank, 6)->recordCopy();
    breed();
    EXPECT_NE(offspring[6], firstGeneration);
    EXPECT_EQ(offspring[0]->byteAt(20), firstGeneration->byteAt(20)); // the mother is the earlier offspring
    EXPECT_EQ(testCore().editSession.bankImage().slot(BankImage::HoldingBank, 6)->recordCopy(), held);
}

TEST_F(GeneticsPaneControlsTest, ExcludedRowsKeepTheMothersValues)
{
    const int row = 0;
    // Row 0 of the filters' own breeding table is excluded before breeding.
    panel->filters()->table().setRowExcluded(int(row), true);
    breedFrom(1, 50);
    const int byte = int(panel->filters()->table().rowByte(row));
    // Every one of the 99 offspring keeps the mother's value (user bank 1 program 2, slot 0, 1) at
    // the byte that row names.
    for (int k = 0; k < 99; ++k)
        EXPECT_EQ(offspring[std::size_t(k)]->byteAt(byte), testCore().editSession.bankImage().slot(0, 1)->byteAt(byte));
}

TEST_F(GeneticsPaneControlsTest, ChoosingAuditionsOneEditBufferDump)
{
    // A parent.
    chooseParent(panel->motherGrid(), 6);
    // Choosing a parent with audition on sends exactly one message, the dump of that slot.
    QList<QByteArray> m = taken();
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m[0], dumpOf(*testCore().editSession.bankImage().slot(0, 6)));
    EXPECT_EQ(sim.editBuffer, testCore().editSession.bankImage().slot(0, 6)->recordCopy());

    // Offspring 05, then the same row again, then the next by the down arrow.
    breedFrom(0, 1);
    // Row 4 is offspring 05.
    chooseRow(panel->offspringList(), 4);
    m = taken();
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m[0].size(), EditBufferDumpBytes);
    EXPECT_EQ(sim.editBuffer, offspring[4]->recordCopy());
    EXPECT_EQ(testCore().editSession.buffer().nameBytes(), offspring[4]->nameBytes()); // shown in the editor
    EXPECT_EQ(panel->offspringRow(), 4);
    // Choosing the row that is already current sends nothing.
    chooseRow(panel->offspringList(), 4);
    EXPECT_TRUE(taken().isEmpty());
    // The Down key moves to row 5 and auditions it like a click.
    QTest::keyClick(panel->offspringList(), Qt::Key_Down);
    m = taken();
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(sim.editBuffer, offspring[5]->recordCopy());
    EXPECT_FALSE(testCore().editSession.applying());

    // A Top Offspring entry.
    panel->addChosenToTop();
    panel->addChosenToTop();
    chooseRow(panel->topOffspringList(), 1);
    m = taken();
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m[0], dumpOf(*offspring[5]));
    EXPECT_EQ(panel->topOffspringRow(), 1);
}

// Held down, the Down key passes offspring faster than their dumps leave: the instrument plays the
// one chosen last one pause after the first, and the ones passed over are never sent.
TEST_F(GeneticsPaneControlsTest, WalkingFasterThanTheDumpsLeaveAuditionsTheLastOneChosen)
{
    breedFrom(0, 1);
    // Row 0's dump is sent at once; the ten Down keys that follow come faster than the dumps can
    // leave.
    chooseRow(panel->offspringList(), 0);
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(panel->offspringList(), Qt::Key_Down);
    ASSERT_EQ(panel->offspringRow(), 10);
    // Until the clock moves, the instrument still holds the first offspring sent.
    EXPECT_EQ(sim.editBuffer, offspring[0]->recordCopy());
    midi.clock().advance(392); // the first dump's pause
    EXPECT_EQ(sim.editBuffer, offspring[10]->recordCopy());
    // Only the first and the last chosen dumps left; rows 1 to 9 were never sent.
    EXPECT_EQ(taken(), (QList<QByteArray>{dumpOf(*offspring[0]), dumpOf(*offspring[10])}));
    EXPECT_EQ(testCore().editSession.buffer().nameBytes(), offspring[10]->nameBytes()) << "and the editor shows it";
}

TEST_F(GeneticsPaneControlsTest, ChoosingWithoutAuditionOrUnderAnotherGuard)
{
    breedFrom(0, 1);
    // With audition off the choice is kept as current but sends nothing.
    panel->autoAudition()->setChecked(false);
    chooseRow(panel->offspringList(), 7);
    EXPECT_TRUE(taken().isEmpty());
    EXPECT_EQ(panel->offspringRow(), 7);
    QTest::mouseClick(panel->toTopButton(), Qt::LeftButton, Qt::NoModifier, QPoint(14, 40));
    ASSERT_EQ(generator().topOffspringCount(), 1);
    EXPECT_EQ(generator().topOffspring()[0]->recordCopy(), offspring[7]->recordCopy());

    // Another path holds the echo guard: the choice is neither kept nor heard, and the guard stays.
    panel->autoAudition()->setChecked(true);
    {
        // While another path holds the guard with Origin::Stored, choosing row 9 neither becomes
        // current nor sends, and the guard is still held afterwards.
        EditSession::Applying guard(testCore().editSession, Origin::Stored);
        chooseRow(panel->offspringList(), 9);
        EXPECT_TRUE(testCore().editSession.applying());
        EXPECT_EQ(panel->offspringRow(), 7);
    }
    EXPECT_TRUE(taken().isEmpty());
}

TEST_F(GeneticsPaneControlsTest, TopOffspringCollectsCopiesAndClears)
{
    // Before any choice the arrow adds offspring 01.
    breedFrom(3, 4);
    // Nothing has been chosen since breeding, so both calls add offspring 01, each as its own
    // copy.
    panel->addChosenToTop();
    panel->addChosenToTop();
    ASSERT_EQ(panel->topOffspringList()->rowCount(), 2);
    // Top Offspring numbers use at least three digits, from 001.
    EXPECT_EQ(panel->topOffspringList()->cell(0, 0), QStringLiteral("001"));
    EXPECT_EQ(panel->topOffspringList()->cell(1, 0), QStringLiteral("002"));
    EXPECT_EQ(panel->topOffspringList()->cell(1, 1), QString::fromLatin1(offspring[0]->nameBytes()));
    EXPECT_NE(generator().topOffspring()[0], generator().topOffspring()[1]);
    EXPECT_EQ(generator().topOffspring()[1]->recordCopy(), offspring[0]->recordCopy());

    // After a new breeding the arrow adds the new generation's first offspring, the current row.
    chooseRow(panel->offspringList(), 10);
    breedFrom(5, 6);
    panel->addChosenToTop();
    EXPECT_EQ(generator().topOffspring()[2]->recordCopy(), offspring[0]->recordCopy());

    // An unusable program is passed over.
    generator().setOffspring(11, std::make_shared<Program>());
    chooseRow(panel->offspringList(), 11);
    panel->addChosenToTop();
    EXPECT_EQ(generator().topOffspringCount(), 3);

    // Clear empties both the list and the generator's store, and numbering then starts again at
    // 001.
    QTest::mouseClick(panel->clearTopButton(), Qt::LeftButton);
    EXPECT_EQ(panel->topOffspringList()->rowCount(), 0);
    EXPECT_EQ(generator().topOffspringCount(), 0);
    chooseRow(panel->offspringList(), 1);
    panel->addChosenToTop();
    EXPECT_EQ(panel->topOffspringList()->cell(0, 0), QStringLiteral("001"));
    EXPECT_EQ(generator().topOffspring()[0]->recordCopy(), offspring[1]->recordCopy());
}

TEST_F(GeneticsPaneControlsTest, TopOffspringNumbersAndLimit)
{
    breedFrom(0, 1);
    // 1000 additions cycle through the 99 offspring by i % 99.
    for (int i = 0; i < 1000; ++i)
        panel->addToTopOffspring(*offspring[std::size_t(i % 99)]);
    // Numbers widen past three digits: row 998 is 999 and row 999 is 1000.
    EXPECT_EQ(panel->topOffspringList()->cell(998, 0), QStringLiteral("999"));
    EXPECT_EQ(panel->topOffspringList()->cell(999, 0), QStringLiteral("1000"));
    chooseRow(panel->topOffspringList(), 999);
    EXPECT_EQ(taken(), QList<QByteArray>{dumpOf(*generator().topOffspring()[999])});
    EXPECT_TRUE(panel->topOffspringBar()->isVisible());

    // A full store takes nothing more.
    while (generator().topOffspringCount() < 20001)
        generator().keepTopOffspring(offspring[0]);
    // With the store at 20001 this adds to neither the store nor the list.
    panel->addToTopOffspring(*offspring[0]);
    EXPECT_EQ(generator().topOffspringCount(), 20001);
    EXPECT_EQ(panel->topOffspringList()->rowCount(), 1000);
}

TEST_F(GeneticsPaneControlsTest, ScrollBarsFollowTheirLists)
{
    breedFrom(0, 1);
    ASSERT_EQ(panel->offspringList()->topRow(), 0);
    // A wheel delta of -360 scrolls the list down; the bar's value must then equal the new top
    // row.
    wheel(panel->offspringList()->viewport(), -120 * 3);
    const int top = panel->offspringList()->topRow();
    EXPECT_GT(top, 0);
    EXPECT_EQ(panel->offspringBar()->value(), top);
    // Moving the bar moves the list's top row, and scrolling either way sends nothing.
    panel->offspringBar()->setPosition(40);
    EXPECT_EQ(panel->offspringList()->topRow(), 40);
    EXPECT_TRUE(taken().isEmpty());
}

TEST_F(GeneticsPaneControlsTest, DragsCarryTheDraggedProgram)
{
    breedFrom(0, 1);
    // Out of the offspring list: one copy of the row dragged, as "The Kid".
    EXPECT_EQ(dragRow(panel->offspringList(), 3), GeneticsPane::KidDragText);
    ASSERT_EQ(testCore().editSession.clipboards().draggedCount, 1);
    EXPECT_EQ(testCore().editSession.clipboards().dragged[0]->recordCopy(), offspring[3]->recordCopy());
    EXPECT_NE(testCore().editSession.clipboards().dragged[0], offspring[3]);

    // Dropped on the Top Offspring list it is added, and the drag list is emptied.
    panel->dropOnTopOffspring(GeneticsPane::KidDragText);
    ASSERT_EQ(generator().topOffspringCount(), 1);
    EXPECT_EQ(generator().topOffspring()[0]->recordCopy(), offspring[3]->recordCopy());
    EXPECT_EQ(testCore().editSession.clipboards().draggedCount, 0);

    // Out of the Top Offspring list: the row under the hand, whichever row was chosen before.
    chooseRow(panel->offspringList(), 8);
    panel->addChosenToTop();
    panel->autoAudition()->setChecked(false);
    chooseRow(panel->topOffspringList(), 0);
    EXPECT_EQ(dragRow(panel->topOffspringList(), 1), GeneticsPane::TopDragText);
    ASSERT_EQ(testCore().editSession.clipboards().draggedCount, 1);
    EXPECT_EQ(testCore().editSession.clipboards().dragged[0]->recordCopy(), offspring[8]->recordCopy());
    // ... which the list itself does not take back.
    panel->dropOnTopOffspring(GeneticsPane::TopDragText);
    EXPECT_EQ(generator().topOffspringCount(), 2);

    // A cleared list has nothing to drag.
    chooseRow(panel->topOffspringList(), 1);
    // After clearing, row 1 gives no drag text and the drag list is empty.
    panel->clearTopOffspring();
    EXPECT_EQ(panel->topOffspringDragText(1), QString());
    EXPECT_EQ(testCore().editSession.clipboards().draggedCount, 0);
}

TEST_F(GeneticsPaneControlsTest, DropsOnTopOffspring)
{
    // Before any program drag of the run nothing is taken, whatever the text.
    panel->dropOnTopOffspring(GeneticsPane::BankDragText);
    EXPECT_EQ(generator().topOffspringCount(), 0);

    // Three programs of the bank manager's grid, in its row order.
    for (int p : {4, 2, 9})
        ASSERT_TRUE(DragList::add(testCore().editSession.clipboards(), testCore().editSession.bankImage().slot(1, p).get()));
    const struct {
        QString text;
        int added;
    } cases[] = {
        {QStringLiteral("something else"), 0},
        {GeneticsPane::BankDragText, 3},
        {GeneticsPane::LibraryDragText, 3},
    };
    for (const auto& c : cases) {
        panel->clearTopOffspring();
        // Each drop empties the drag list, so the count is set back to 3 to offer the same three
        // programs again for every case.
        testCore().editSession.clipboards().draggedCount = 3;
        panel->dropOnTopOffspring(c.text);
        EXPECT_EQ(generator().topOffspringCount(), c.added) << c.text.toStdString();
        EXPECT_EQ(testCore().editSession.clipboards().draggedCount, 0);
    }
    // Order is kept: the third entry is program 9 and the first row's name is program 4's.
    EXPECT_EQ(generator().topOffspring()[2]->recordCopy(), testCore().editSession.bankImage().slot(1, 9)->recordCopy());
    EXPECT_EQ(panel->topOffspringList()->cell(0, 1), QString::fromLatin1(testCore().editSession.bankImage().slot(1, 4)->nameBytes()));

    // The drop through the platform's drag and drop: the list takes the program drag's text.
    panel->clearTopOffspring();
    ASSERT_TRUE(DragList::add(testCore().editSession.clipboards(), testCore().editSession.bankImage().slot(2, 0).get()));
    // A real enter then drop on the viewport; the enter must be accepted for the drop to follow,
    // and the mime data is deleted after both events have been handled.
    auto* data = new QMimeData;
    data->setData(BankBrowser::DragMimeType, GeneticsPane::BankDragText.toUtf8());
    QWidget* v = panel->topOffspringList()->viewport();
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(v, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QApplication::sendEvent(v, &drop);
    delete data;
    EXPECT_EQ(generator().topOffspringCount(), 1);
}

TEST_F(GeneticsPaneControlsTest, FitsItsHeight)
{
    // From 331 up, the lists get h - 311 and the filters h - 20 (700 gives 389 and 680, 331 gives
    // 20 and 311); at 320 only the pane takes the height and its children keep their sizes; at 9
    // nothing changes.
    const struct {
        int h;
        int panelHeight, listHeight, filterHeight;
    } cases[] = {
        {9, 600, 272, 556},
        {320, 320, 272, 556},
        {331, 331, 20, 311},
        {700, 700, 389, 680},
    };
    for (const auto& c : cases) {
        // Every case starts from the same sizes: a 1147 by 600 pane, 272-high lists and bars, and
        // 381 by 556 filters.
        panel->resize(1147, 600);
        for (QWidget* w : std::initializer_list<QWidget*>{panel->offspringList(), panel->topOffspringList(), panel->offspringBar(), panel->topOffspringBar()})
            w->resize(w->width(), 272);
        panel->filters()->resize(381, 556);
        panel->fitHeight(c.h);
        EXPECT_EQ(panel->height(), c.panelHeight) << c.h;
        for (QWidget* w : std::initializer_list<QWidget*>{panel->offspringList(), panel->topOffspringList(), panel->offspringBar(), panel->topOffspringBar()})
            EXPECT_EQ(w->height(), c.listHeight) << c.h;
        EXPECT_EQ(panel->filters()->height(), c.filterHeight) << c.h;
    }
}

TEST_F(GeneticsPaneControlsTest, TypedKeysGoOnToTheWindow)
{
    breedFrom(0, 1);
    // A plain "z" typed on the offspring list is left unaccepted, so it travels on to the window.
    QKeyEvent z(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
    QApplication::sendEvent(panel->offspringList(), &z);
    EXPECT_FALSE(z.isAccepted());
}

} // namespace
