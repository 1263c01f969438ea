#include "GeneratorUiFixture.h"
#include "sim/CoreRoad.h"
#include "Waits.h"
#include "app/App.h"
#include "banks/Bank_Module.h"
#include "controls/ArrowButton.h"
#include "controls/LscrollClass.h"
#include "controls/QrvBut.h"
#include "controls/QrvGridCont.h"
#include "generator/ui/GenFilters_cont.h"
#include "generator/ui/PadControl.h"
#include "generator/ui/SndMutCont.h"
#include "generator/ui/SndMutList.h"
#include "midi/Declarations.h"
#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "model/Program_Module.h"
#include "platform/MidiClient.h"
#include "platform/OutputQueue.h"
#include "sim/SimulatedInstrument.h"

#include <QCheckBox>
#include <QDrag>
#include <QMimeData>
#include <QTest>

namespace {


constexpr int EditBufferDumpBytes = 1176;

// The genetics panel shown and prepared, the bank image holding what the simulated instrument
// holds, connected to it over the in-memory backend.
class SndMutTest : public GeneratorUiTest {
protected:
    SndMutTest() : sim(midi.backend(), midi.clock())
    {
        testCore().editSession.flags().liveEdit = true; // as the application starts
        SimulatedInstrument::connectEditor(midi.backend(), testRoad());
        testCore().doubleClick.setTickSource([this] { return ticks += 1000; }); // no two clicks make a double click
        for (int b = 0; b < 8; ++b)
            for (int p = 0; p < 99; ++p) {
                auto program = std::make_shared<P2_program>();
                program->SetData(recordWithin(b * 99 + p));
                program->SetNameA(QStringLiteral("Bank %1 No %2").arg(b).arg(p));
                sim.banks[std::size_t(b)][std::size_t(p)] = program->GetData();
                testCore().editSession.bankImage().setSlot(b, p, program);
            }
        panel = new SndMutCont(paneContext());
        panel->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(panel, GenerousWaitMs));
        panel->OpenMe();
        midi.clear();
    }
    ~SndMutTest() override
    {
        delete panel;
    }

    // Every message that left for the instrument since the last call, after the instrument took it.
    QList<QByteArray> taken()
    {
        midi.flush();
        QList<QByteArray> m = midi.sent();
        midi.clear();
        return m;
    }
    void chooseParent(QrvGridCont* grid, int row)
    {
        const int h = grid->model().RowHeight;
        QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, QPoint(30, row * h + h / 2));
    }
    void chooseRow(SndMutList* list, int row)
    {
        list->scrollToItem(list->item(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(list->model()->index(row, 1)).center());
    }
    void breed(int mode = GeneratParClass::Mix) { QTest::mouseClick(panel->ButGen[std::size_t(mode)], Qt::LeftButton); }
    void breedFrom(int mom, int dad)
    {
        panel->AutoA->setChecked(false);
        chooseParent(panel->PrGM, mom);
        chooseParent(panel->PrGD, dad);
        breed();
        panel->AutoA->setChecked(true);
        taken();
    }
    // A drag of a list's row by the hand: the drag's text, or empty when none started.
    QString dragRow(SndMutList* list, int row)
    {
        QString text;
        list->setDragRunner([&](QDrag* drag) {
            text = QString::fromUtf8(drag->mimeData()->data(Bank_Module::DragMimeType));
        });
        list->scrollToItem(list->item(row, 0));
        const QPoint at = list->visualRect(list->model()->index(row, 1)).center();
        QWidget* v = list->viewport();
        QTest::mousePress(v, Qt::LeftButton, Qt::NoModifier, at);
        QMouseEvent move(QEvent::MouseMove, QPointF(at + QPoint(40, 3)), v->mapToGlobal(QPointF(at + QPoint(40, 3))),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(v, &move); // the first movement arms the drag, the next starts it
        QMouseEvent further(QEvent::MouseMove, QPointF(at + QPoint(44, 3)), v->mapToGlobal(QPointF(at + QPoint(44, 3))),
                            Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(v, &further);
        QTest::mouseRelease(v, Qt::LeftButton, Qt::NoModifier, at + QPoint(40, 3));
        return text;
    }
    static QByteArray dumpOf(const P2_program& p) { return SimulatedInstrument::editBufferDump(p.GetData()); }

    qint64 ticks = 0;
    SimulatedInstrument sim;
    SndMutCont* panel = nullptr;
};

TEST_F(SndMutTest, ControlsAsCreatedAndPrepared)
{
    SndMutCont fresh(paneContext());
    EXPECT_FALSE(fresh.Loaded);
    EXPECT_TRUE(fresh.AutoA->isChecked());
    EXPECT_TRUE(fresh.AutoA->text().isEmpty());
    EXPECT_TRUE(fresh.TopListLS->isHidden());
    EXPECT_TRUE(fresh.KidsLS->isHidden());
    EXPECT_TRUE(fresh.AButton->isHidden());
    EXPECT_EQ(fresh.kdrow, 0);
    EXPECT_EQ(fresh.torow, 0);
    EXPECT_EQ(fresh.Kids->rowCount(), 0);
    EXPECT_EQ(fresh.TopList->columnCount(), 2);
    fresh.Kids->setRowCount(3);
    EXPECT_EQ(fresh.Kids->rowHeight(2), SndMutList::RowHeight);
    EXPECT_EQ(fresh.size(), QSize(1147, 600));

    std::vector<int> members;
    for (const auto& [index, b] : panel->BUT_M)
        members.push_back(index);
    EXPECT_EQ(members, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12}));
    const struct {
        QrvBut* button;
        const char* caption;
        QRect place;
    } buttons[] = {
        {panel->BUT_M[0], "U - 1", {7, 28, 50, 18}},      {panel->BUT_M[7], "F - 4", {166, 49, 50, 18}},
        {panel->BUT_M[11], "By Category", {59, 70, 76, 18}}, {panel->BUT_D[11], "By Category", {344, 70, 76, 18}},
        {panel->BUT_D[12], "From Kids", {423, 70, 76, 18}}, {panel->BUT_D[10], "Arps", {291, 70, 50, 18}},
        {panel->ButGen[3], "Random", {315, 2, 100, 18}},  {panel->BUT_CT, "Clear", {448, 270, 49, 18}},
    };
    for (const auto& b : buttons) {
        EXPECT_EQ(b.button->Caption, QString::fromLatin1(b.caption));
        EXPECT_EQ(b.button->geometry(), b.place) << b.caption;
        EXPECT_FALSE(b.button->Command) << b.caption;
        EXPECT_EQ(b.button->Style, 202) << b.caption;
    }

    // Prepared: both grids list user bank 1 with nothing chosen, the lists have their widths.
    EXPECT_TRUE(panel->Loaded);
    EXPECT_EQ(generator().Win_GENE, 1);
    for (QrvGridCont* grid : {panel->PrGM, panel->PrGD}) {
        EXPECT_EQ(grid->Rows(), 99);
        EXPECT_EQ(grid->Row(), -1);
        EXPECT_EQ(grid->GetCaption(4, 0), QStringLiteral("U1 P 05"));
        EXPECT_EQ(grid->GetCaption(4, 1), QString::fromLatin1(testCore().editSession.bankImage().slot(0, 4)->Name()));
        EXPECT_FALSE(grid->acceptDrops());
    }
    EXPECT_EQ(panel->Kids->columnWidth(0), 45);
    EXPECT_EQ(panel->TopList->columnWidth(1), 170);
    EXPECT_TRUE(panel->TopList->acceptDrops());
    EXPECT_FALSE(panel->Kids->acceptDrops());
    EXPECT_EQ(panel->TopListLS->LSB, panel->TopList);
}

TEST_F(SndMutTest, BreedingWantsBothParents)
{
    const struct {
        const char* what;
        int mom, dad;
        int selector; // a mother's selector clicked after the choice, -1 none
    } cases[] = {
        {"no parent", -1, -1, -1},
        {"mother only", 3, -1, -1},
        {"father only", -1, 3, -1},
        {"mother's bank chosen again", 3, 3, 0},
    };
    for (const auto& c : cases) {
        notice.notices.clear();
        panel->AutoA->setChecked(false);
        QTest::mouseClick(panel->BUT_M[0], Qt::LeftButton); // both choices cleared
        QTest::mouseClick(panel->BUT_D[0], Qt::LeftButton);
        if (c.mom >= 0)
            chooseParent(panel->PrGM, c.mom);
        if (c.dad >= 0)
            chooseParent(panel->PrGD, c.dad);
        if (c.selector >= 0)
            QTest::mouseClick(panel->BUT_M[c.selector], Qt::LeftButton);
        breed();
        EXPECT_EQ(notice.notices, QStringList{SndMutCont::ParentsMissing}) << c.what;
        EXPECT_FALSE(MW_Kid[0]) << c.what;
        EXPECT_EQ(panel->Kids->rowCount(), 0) << c.what;
        EXPECT_TRUE(panel->AButton->isHidden()) << c.what;
    }
    // The father's choice stayed through the mother's selector.
    EXPECT_EQ(panel->PrGD->Row(), 3);
    EXPECT_TRUE(taken().isEmpty());
}

TEST_F(SndMutTest, BreedingListsTheOffspringAndSendsNothing)
{
    const QByteArray editBefore = testCore().editSession.buffer().GetData();
    QTest::mouseClick(panel->BUT_D[5], Qt::LeftButton); // father from factory bank 2
    breedFrom(2, 7);
    ASSERT_TRUE(MW_Kid[98]);
    ASSERT_EQ(panel->Kids->rowCount(), 99);
    EXPECT_EQ(panel->Kids->cell(0, 0), QStringLiteral("01"));
    EXPECT_EQ(panel->Kids->cell(98, 0), QStringLiteral("99"));
    EXPECT_EQ(panel->Kids->cell(40, 1), QString::fromLatin1(MW_Kid[40]->Name()));
    EXPECT_TRUE(panel->Kids->selectedItems().isEmpty());
    EXPECT_TRUE(panel->AButton->isVisible());
    EXPECT_TRUE(panel->Kids->hasFocus());
    EXPECT_TRUE(panel->KidsLS->isVisible()); // 99 rows do not fit
    EXPECT_EQ(testCore().editSession.buffer().GetData(), editBefore);
    // Every byte no row names is the mother's (user bank 1, program 3).
    EXPECT_EQ(MW_Kid[0]->Byte(20), testCore().editSession.bankImage().slot(0, 2)->Byte(20));

    // A second breeding replaces the rows; the same slot as both parents breeds too.
    panel->AutoA->setChecked(false);
    chooseParent(panel->PrGD, 2);
    QTest::mouseClick(panel->BUT_D[0], Qt::LeftButton);
    chooseParent(panel->PrGD, 2);
    const P2_programPtr first = MW_Kid[0];
    breed(GeneratParClass::Random);
    EXPECT_EQ(panel->Kids->rowCount(), 99);
    EXPECT_NE(MW_Kid[0], first);
    EXPECT_TRUE(notice.notices.isEmpty());
    EXPECT_TRUE(taken().isEmpty());
}

// A new generation is shown from its first row, which is the current row: the arrow then adds
// offspring 01, whatever row of the earlier generation was chosen or scrolled to.
TEST_F(SndMutTest, ANewBreedingShowsTheFirstOffspringAsCurrent)
{
    breedFrom(0, 1);
    chooseRow(panel->Kids, 80);
    wheel(panel->Kids->viewport(), -120 * 2);
    taken();
    ASSERT_GT(panel->Kids->topRow(), 40);
    ASSERT_EQ(panel->kdrow, 80);

    breedFrom(2, 3);
    // Once the list has laid out its new rows, row 01 is the top row on the screen.
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel->Kids->indexAt(QPoint(5, 2)).row() == 0; }, GenerousWaitMs));
    EXPECT_EQ(panel->Kids->topRow(), 0);
    EXPECT_EQ(panel->KidsLS->Value, 0);
    EXPECT_EQ(panel->Kids->currentRow(), 0);
    EXPECT_TRUE(panel->Kids->selectedItems().isEmpty()) << "breeding chooses nothing";
    EXPECT_TRUE(taken().isEmpty()) << "and sends nothing";
    QTest::mouseClick(panel->AButton, Qt::LeftButton, Qt::NoModifier, QPoint(14, 40));
    ASSERT_EQ(generator().TopKidsCount, 1);
    EXPECT_EQ(generator().TopKids[0]->GetData(), MW_Kid[0]->GetData());
}

TEST_F(SndMutTest, ParentsFromEarlierOffspring)
{
    // Before any breeding "From Kids" changes nothing.
    panel->AutoA->setChecked(false);
    chooseParent(panel->PrGM, 2);
    QTest::mouseClick(panel->BUT_M[SndMutCont::KidsSelector], Qt::LeftButton);
    EXPECT_EQ(panel->PrGM->Row(), 2);
    EXPECT_EQ(panel->PrGM->GetCaption(0, 0), QStringLiteral("U1 P 01"));

    breedFrom(2, 3);
    const P2_programPtr firstGeneration = MW_Kid[6];
    panel->AutoA->setChecked(false);
    QTest::mouseClick(panel->BUT_M[SndMutCont::KidsSelector], Qt::LeftButton);
    EXPECT_EQ(panel->PrGM->Row(), -1);
    EXPECT_EQ(panel->PrGM->GetCaption(6, 0), QString()); // the holding bank has no slot label
    EXPECT_EQ(panel->PrGM->GetCaption(6, 1), QString::fromLatin1(firstGeneration->Name()));
    chooseParent(panel->PrGM, 6);
    chooseParent(panel->PrGD, 6);
    const QByteArray held = testCore().editSession.bankImage().slot(Declaration_Module::HoldingBank, 6)->GetData();
    breed();
    EXPECT_NE(MW_Kid[6], firstGeneration);
    EXPECT_EQ(MW_Kid[0]->Byte(20), firstGeneration->Byte(20)); // the mother is the earlier offspring
    EXPECT_EQ(testCore().editSession.bankImage().slot(Declaration_Module::HoldingBank, 6)->GetData(), held);
}

TEST_F(SndMutTest, ExcludedRowsKeepTheMothersValues)
{
    const qint64 row = 0;
    panel->GFT->GEN_OBJ->set_ParFilter(int(row), true);
    breedFrom(1, 50);
    const int byte = int(panel->GFT->GEN_OBJ->GenPar_Inx[row]);
    for (int k = 0; k < 99; ++k)
        EXPECT_EQ(MW_Kid[std::size_t(k)]->Byte(byte), testCore().editSession.bankImage().slot(0, 1)->Byte(byte));
}

TEST_F(SndMutTest, ChoosingAuditionsOneEditBufferDump)
{
    // A parent.
    chooseParent(panel->PrGM, 6);
    QList<QByteArray> m = taken();
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m[0], dumpOf(*testCore().editSession.bankImage().slot(0, 6)));
    EXPECT_EQ(sim.editBuffer, testCore().editSession.bankImage().slot(0, 6)->GetData());

    // Offspring 05, then the same row again, then the next by the down arrow.
    breedFrom(0, 1);
    chooseRow(panel->Kids, 4);
    m = taken();
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m[0].size(), EditBufferDumpBytes);
    EXPECT_EQ(sim.editBuffer, MW_Kid[4]->GetData());
    EXPECT_EQ(testCore().editSession.buffer().Name(), MW_Kid[4]->Name()); // shown in the editor
    EXPECT_EQ(panel->kdrow, 4);
    chooseRow(panel->Kids, 4);
    EXPECT_TRUE(taken().isEmpty());
    QTest::keyClick(panel->Kids, Qt::Key_Down);
    m = taken();
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(sim.editBuffer, MW_Kid[5]->GetData());
    EXPECT_FALSE(testCore().editSession.applying());

    // A Top Offspring entry.
    panel->AButton_Action();
    panel->AButton_Action();
    chooseRow(panel->TopList, 1);
    m = taken();
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m[0], dumpOf(*MW_Kid[5]));
    EXPECT_EQ(panel->torow, 1);
}

// Held down, the Down key passes offspring faster than their dumps leave: the instrument plays the
// one chosen last one pause after the first, and the ones passed over are never sent.
TEST_F(SndMutTest, WalkingFasterThanTheDumpsLeaveAuditionsTheLastOneChosen)
{
    breedFrom(0, 1);
    chooseRow(panel->Kids, 0);
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(panel->Kids, Qt::Key_Down);
    ASSERT_EQ(panel->kdrow, 10);
    EXPECT_EQ(sim.editBuffer, MW_Kid[0]->GetData());
    midi.clock().advance(392); // the first dump's pause
    EXPECT_EQ(sim.editBuffer, MW_Kid[10]->GetData());
    EXPECT_EQ(taken(), (QList<QByteArray>{dumpOf(*MW_Kid[0]), dumpOf(*MW_Kid[10])}));
    EXPECT_EQ(testCore().editSession.buffer().Name(), MW_Kid[10]->Name()) << "and the editor shows it";
}

TEST_F(SndMutTest, ChoosingWithoutAuditionOrUnderAnotherGuard)
{
    breedFrom(0, 1);
    panel->AutoA->setChecked(false);
    chooseRow(panel->Kids, 7);
    EXPECT_TRUE(taken().isEmpty());
    EXPECT_EQ(panel->kdrow, 7);
    QTest::mouseClick(panel->AButton, Qt::LeftButton, Qt::NoModifier, QPoint(14, 40));
    ASSERT_EQ(generator().TopKidsCount, 1);
    EXPECT_EQ(generator().TopKids[0]->GetData(), MW_Kid[7]->GetData());

    // Another path holds the echo guard: the choice is neither kept nor heard, and the guard stays.
    panel->AutoA->setChecked(true);
    {
        EditSession::Applying guard(testCore().editSession, Origin::Stored);
        chooseRow(panel->Kids, 9);
        EXPECT_TRUE(testCore().editSession.applying());
        EXPECT_EQ(panel->kdrow, 7);
    }
    EXPECT_TRUE(taken().isEmpty());
}

TEST_F(SndMutTest, TopOffspringCollectsCopiesAndClears)
{
    // Before any choice the arrow adds offspring 01.
    breedFrom(3, 4);
    panel->AButton_Action();
    panel->AButton_Action();
    ASSERT_EQ(panel->TopList->rowCount(), 2);
    EXPECT_EQ(panel->TopList->cell(0, 0), QStringLiteral("001"));
    EXPECT_EQ(panel->TopList->cell(1, 0), QStringLiteral("002"));
    EXPECT_EQ(panel->TopList->cell(1, 1), QString::fromLatin1(MW_Kid[0]->Name()));
    EXPECT_NE(generator().TopKids[0], generator().TopKids[1]);
    EXPECT_EQ(generator().TopKids[1]->GetData(), MW_Kid[0]->GetData());

    // After a new breeding the arrow adds the new generation's first offspring, the current row.
    panel->kdrow = 10;
    breedFrom(5, 6);
    panel->AButton_Action();
    EXPECT_EQ(generator().TopKids[2]->GetData(), MW_Kid[0]->GetData());

    // An unusable program is passed over.
    MW_Kid[11] = std::make_shared<P2_program>();
    panel->kdrow = 11;
    panel->AButton_Action();
    EXPECT_EQ(generator().TopKidsCount, 3);

    QTest::mouseClick(panel->BUT_CT, Qt::LeftButton);
    EXPECT_EQ(panel->TopList->rowCount(), 0);
    EXPECT_EQ(generator().TopKidsCount, 0);
    panel->kdrow = 1;
    panel->AButton_Action();
    EXPECT_EQ(panel->TopList->cell(0, 0), QStringLiteral("001"));
    EXPECT_EQ(generator().TopKids[0]->GetData(), MW_Kid[1]->GetData());
}

TEST_F(SndMutTest, TopOffspringNumbersAndLimit)
{
    breedFrom(0, 1);
    for (int i = 0; i < 1000; ++i)
        panel->AddToTopOf(*MW_Kid[std::size_t(i % 99)]);
    EXPECT_EQ(panel->TopList->cell(998, 0), QStringLiteral("999"));
    EXPECT_EQ(panel->TopList->cell(999, 0), QStringLiteral("1000"));
    chooseRow(panel->TopList, 999);
    EXPECT_EQ(taken(), QList<QByteArray>{dumpOf(*generator().TopKids[999])});
    EXPECT_TRUE(panel->TopListLS->isVisible());

    // A full store takes nothing more.
    generator().TopKidsCount = 20001;
    panel->AddToTopOf(*MW_Kid[0]);
    EXPECT_EQ(generator().TopKidsCount, 20001);
    EXPECT_EQ(panel->TopList->rowCount(), 1000);
}

TEST_F(SndMutTest, ScrollBarsFollowTheirLists)
{
    breedFrom(0, 1);
    ASSERT_EQ(panel->Kids->topRow(), 0);
    wheel(panel->Kids->viewport(), -120 * 3);
    const int top = panel->Kids->topRow();
    EXPECT_GT(top, 0);
    EXPECT_EQ(panel->KidsLS->Value, top);
    panel->KidsLS->SetPosition(40);
    EXPECT_EQ(panel->Kids->topRow(), 40);
    EXPECT_TRUE(taken().isEmpty());
}

TEST_F(SndMutTest, DragsCarryTheDraggedProgram)
{
    breedFrom(0, 1);
    // Out of the offspring list: one copy of the row dragged, as "The Kid".
    EXPECT_EQ(dragRow(panel->Kids, 3), SndMutCont::KidDragText);
    ASSERT_EQ(testCore().editSession.clipboards().draggedCount, 1);
    EXPECT_EQ(testCore().editSession.clipboards().dragged[0]->GetData(), MW_Kid[3]->GetData());
    EXPECT_NE(testCore().editSession.clipboards().dragged[0], MW_Kid[3]);

    // Dropped on the Top Offspring list it is added, and the drag list is emptied.
    panel->TopList_DropObject(SndMutCont::KidDragText);
    ASSERT_EQ(generator().TopKidsCount, 1);
    EXPECT_EQ(generator().TopKids[0]->GetData(), MW_Kid[3]->GetData());
    EXPECT_EQ(testCore().editSession.clipboards().draggedCount, 0);

    // Out of the Top Offspring list: the row under the hand, whichever row was chosen before.
    panel->kdrow = 8;
    panel->AButton_Action();
    panel->AutoA->setChecked(false);
    chooseRow(panel->TopList, 0);
    EXPECT_EQ(dragRow(panel->TopList, 1), SndMutCont::TopDragText);
    ASSERT_EQ(testCore().editSession.clipboards().draggedCount, 1);
    EXPECT_EQ(testCore().editSession.clipboards().dragged[0]->GetData(), MW_Kid[8]->GetData());
    // ... which the list itself does not take back.
    panel->TopList_DropObject(SndMutCont::TopDragText);
    EXPECT_EQ(generator().TopKidsCount, 2);

    // A cleared list has nothing to drag.
    panel->torow = 1;
    panel->BUT_CT_Changed();
    EXPECT_EQ(panel->TopList_DragRow(1), QString());
    EXPECT_EQ(testCore().editSession.clipboards().draggedCount, 0);
}

TEST_F(SndMutTest, DropsOnTopOffspring)
{
    // Before any program drag of the run nothing is taken, whatever the text.
    panel->TopList_DropObject(SndMutCont::BankDragText);
    EXPECT_EQ(generator().TopKidsCount, 0);

    // Three programs of the bank manager's grid, in its row order.
    for (int p : {4, 2, 9})
        ASSERT_TRUE(Program_Module::DragProgram(testCore().editSession.clipboards(), testCore().editSession.bankImage().slot(1, p).get()));
    const struct {
        QString text;
        int added;
    } cases[] = {
        {QStringLiteral("something else"), 0},
        {SndMutCont::BankDragText, 3},
        {SndMutCont::LibraryDragText, 3},
    };
    for (const auto& c : cases) {
        panel->BUT_CT_Changed();
        testCore().editSession.clipboards().draggedCount = 3;
        panel->TopList_DropObject(c.text);
        EXPECT_EQ(generator().TopKidsCount, c.added) << c.text.toStdString();
        EXPECT_EQ(testCore().editSession.clipboards().draggedCount, 0);
    }
    EXPECT_EQ(generator().TopKids[2]->GetData(), testCore().editSession.bankImage().slot(1, 9)->GetData());
    EXPECT_EQ(panel->TopList->cell(0, 1), QString::fromLatin1(testCore().editSession.bankImage().slot(1, 4)->Name()));

    // The drop through the platform's drag and drop: the list takes the program drag's text.
    panel->BUT_CT_Changed();
    ASSERT_TRUE(Program_Module::DragProgram(testCore().editSession.clipboards(), testCore().editSession.bankImage().slot(2, 0).get()));
    auto* data = new QMimeData;
    data->setData(Bank_Module::DragMimeType, SndMutCont::BankDragText.toUtf8());
    QWidget* v = panel->TopList->viewport();
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(v, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QApplication::sendEvent(v, &drop);
    delete data;
    EXPECT_EQ(generator().TopKidsCount, 1);
}

TEST_F(SndMutTest, FitsItsHeight)
{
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
        panel->resize(1147, 600);
        for (QWidget* w : std::initializer_list<QWidget*>{panel->Kids, panel->TopList, panel->KidsLS, panel->TopListLS})
            w->resize(w->width(), 272);
        panel->GFT->resize(381, 556);
        panel->ResizeMe(c.h);
        EXPECT_EQ(panel->height(), c.panelHeight) << c.h;
        for (QWidget* w : std::initializer_list<QWidget*>{panel->Kids, panel->TopList, panel->KidsLS, panel->TopListLS})
            EXPECT_EQ(w->height(), c.listHeight) << c.h;
        EXPECT_EQ(panel->GFT->height(), c.filterHeight) << c.h;
    }
}

TEST_F(SndMutTest, TypedKeysGoOnToTheWindow)
{
    breedFrom(0, 1);
    QKeyEvent z(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
    QApplication::sendEvent(panel->Kids, &z);
    EXPECT_FALSE(z.isAccepted());
}

} // namespace
