#include "../editor/EditorFixture.h"
#include "Settle.h"
#include "sim/CoreRoad.h"
#include "ui/SlotChanges.h"

#include "controls/ui/PictureButton.h"
#include "controls/ui/ProgramGrid.h"
#include "generator/ui/GeneticsPane.h"
#include "generator/ui/MorpherPane.h"
#include "model/InitialProgram.h"

#include <QTest>

#include <functional>
#include <string>
#include <utility>

namespace {

using DisplayModes::GeneratorMode;
using DisplayModes::MorpherMode;

constexpr int Bank = 0; // U1
constexpr int Slot = 6; // "U1 P 07"

// The editor window with its generator panes, its bank image holding what the simulated
// instrument holds ("Sync 1-07" in U1 P 07), talking to the instrument over the in-memory link.
class SlotListsTest : public EditorTest {
protected:
    SlotListsTest() : sim(midi.backend(), midi.clock())
    {
        SimulatedInstrument::connectEditor(midi.backend(), testRoad());
        testCore().editSession.flags().setLiveEdit(true); // as the application starts
        testCore().doubleClick.setTickSource([this] { return ticks += 1000; }); // no two clicks make a double click
        for (int b = 0; b < 8; ++b)
            for (int p = 0; p < 99; ++p) {
                const QByteArray r = programRecord(b * 99 + p, QStringLiteral("Sync %1-%2").arg(b + 1).arg(p + 1, 2, 10, QLatin1Char('0')));
                sim.banks[std::size_t(b)][std::size_t(p)] = r;
                auto program = std::make_shared<Program>();
                program->setRecord(r);
                testCore().editSession.bankImage().setSlot(b, p, program);
            }
    }
    ~SlotListsTest() override { testCore().doubleClick.setTickSource(nullptr); }

    // A whole program named `name`, told apart from the others by n.
    static QByteArray programRecord(int n, const QString& name)
    {
        Program p;
        p.setRecord(InitialProgram::makeBasicProgram());
        p.setByteAt(8, n % 100); // oscillator 1 level
        p.setName(name);
        return p.recordCopy();
    }
    static QByteArray slotRecord() { return testCore().editSession.bankImage().slot(Bank, Slot)->recordCopy(); }
    static QString slotName()
    {
        return QString::fromLatin1(testCore().editSession.bankImage().slot(Bank, Slot)->nameBytes()).trimmed();
    }
    static void clickRow(ProgramGrid* grid, int row)
    {
        const int h = grid->model().rowHeight();
        QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, QPoint(30, row * h + h / 2));
    }
    // The texts of a list's row as the screen shows them.
    static std::string rowOnScreen(ProgramGrid* list, int row)
    {
        const int h = list->model().rowHeight();
        return textsOnScreen(list, QRect(0, (row - list->model().topRow()) * h, list->width() - ProgramGrid::ListMargin, h));
    }
    int editBufferDumpsOf(const QByteArray& record) const
    {
        return int(sim.received.count(SimulatedInstrument::editBufferDump(record)));
    }

    qint64 ticks = 0;
    SimulatedInstrument sim;
};

// The lists of the genetics panel (Mommy, Daddy) and of the morpher (A, B) name the slots of the
// bank image. Whichever road changes a slot they list, the screen shows the slot as it now is,
// and a click on its row hears that program.
TEST_F(SlotListsTest, ParentListsShowAChangedSlotAsItIs)
{
    struct Pane {
        const char* name;
        CommandTargets::DisplayMode mode;
        std::function<std::pair<ProgramGrid*, ProgramGrid*>(EditorWindow*)> lists;
        // The user's clicks that make both lists show U1, nothing chosen.
        std::function<void(EditorWindow*)> showUser1;
    };
    const Pane panes[] = {
        {"genetics", GeneratorMode,
         [](EditorWindow* w) {
             auto* g = qobject_cast<GeneticsPane*>(w->generatorPane());
             return std::pair{g->motherGrid(), g->fatherGrid()};
         },
         [](EditorWindow*) {}}, // both show U1 from the first showing
        {"morpher", MorpherMode,
         [](EditorWindow* w) {
             auto* m = qobject_cast<MorpherPane*>(w->morpherPane());
             return std::pair{m->listA(), m->listB()};
         },
         [](EditorWindow* w) {
             auto* m = qobject_cast<MorpherPane*>(w->morpherPane());
             QTest::mouseClick(m->selectorsA().at(Bank), Qt::LeftButton);
             QTest::mouseClick(m->selectorsB().at(Bank), Qt::LeftButton);
         }},
    };
    struct Road {
        const char* name;
        // Changes the slot (to a program named `name`, where the road takes a name) and gives
        // the record the slot holds afterwards.
        std::function<QByteArray(const QString& name)> change;
    };
    const Road roads[] = {
        {"renamed in the bank manager",
         [](const QString& name) {
             renameInBankManager(Bank, Slot, name);
             return slotRecord();
         }},
        {"sent by the instrument",
         [this](const QString& name) {
             const QByteArray r = programRecord(77, name);
             sendFromInstrument(midi, sim, Bank, Slot, r);
             return r;
         }},
        {"replaced with its whole bank",
         [](const QString&) {
             newBankInBankManager(Bank);
             return slotRecord();
         }},
    };

    EditorWindow* w = open();
    ASSERT_TRUE(settleLink(midi, sim));
    int round = 0;
    for (const Pane& pane : panes) {
        for (const Road& road : roads) {
            SCOPED_TRACE(std::string(pane.name) + ", " + road.name);
            const QString before = slotName();
            switchDisplayMode(pane.mode);
            pane.showUser1(w);
            const auto [first, second] = pane.lists(w);
            for (ProgramGrid* list : {first, second}) {
                ASSERT_EQ(list->model().rowBanks()[Slot], Bank);
                ASSERT_EQ(list->model().rowPrograms()[Slot], Slot);
                ASSERT_EQ(rowOnScreen(list, Slot), "U1 P 07 | " + before.toStdString());
            }

            const QByteArray changed = road.change(QStringLiteral("GEN7 %1").arg(++round));
            const QString after = slotName();
            ASSERT_NE(after, before);
            for (ProgramGrid* list : {first, second})
                EXPECT_EQ(rowOnScreen(list, Slot), "U1 P 07 | " + after.toStdString());

            // Chosen in both lists, the row is heard as the program it names.
            const int heardBefore = editBufferDumpsOf(changed);
            clickRow(first, Slot);
            clickRow(second, Slot);
            ASSERT_TRUE(settleLink(midi, sim));
            EXPECT_GT(editBufferDumpsOf(changed), heardBefore);
            EXPECT_EQ(sim.editBuffer, changed);
        }
    }
}

} // namespace
