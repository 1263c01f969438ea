/*
 * Tests the source slot picker on its own, against the shared bank image and a menu presenter the
 * test controls. All 8 banks of 99 slots are treated as one line that the wheel steps through,
 * with U1–U4 for banks 0–3 and F1–F4 for banks 4–7. The bank menu's item tags select a slot. A
 * zone at the right edge switches the layer instead of the slot. Painting shows the slot's program
 * name.
 */
#include "FreshCore.h"
#include "commands/ProgramCommands.h"
#include "model/EditSession.h"
#include "params/MenuItem.h"
#include "patchmaker/SourceSlotPicker.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <optional>

namespace {

// Registers itself for its lifetime and records the whole menu it was given. answer is the tag it
// returns; -1 leaves the slot unchanged.
class MenuAnswer : public ProgramCommands::MenuPresenter {
public:
    MenuAnswer() { testCore().commands.setMenuPresenter(this); }
    ~MenuAnswer() override { testCore().commands.setMenuPresenter(nullptr); }
    int popUp(const ParameterMap::MenuItem& root, std::optional<QPoint>) override
    {
        menu = root;
        return answer;
    }
    std::function<void()> choose(const CommandMenu&, std::optional<QPoint>) override { return {}; }
    int answer = -1;
    ParameterMap::MenuItem menu;
};

class SourcePickerTest : public ::testing::Test {
protected:
    SourcePickerTest()
    {
        auto p = std::make_shared<Program>();
        p->initialise();
        p->setName(QStringLiteral("BRASS"));
        // Slot (5, 4) is F2 P5, named BRASS. Slot (5, 5) stays without a program.
        testCore().editSession.bankImage().setSlot(5, 4, p);
        // The width decides where the layer zone lies, and the size decides the painted area
        // measured below.
        picker.resize(240, 22);
    }
    SourceSlotPicker picker{testCore().editSession.bankImage(), testCore().commands.menuPresenter()};
};

// Turned down (negative notches) the wheel steps forward, as through a list.
TEST_F(SourcePickerTest, WheelStepsThroughTheSlotsAsOneLine)
{
    // Stepping crosses bank boundaries: (0, 98) turned down once is U2 P1, and (3, 98) becomes F1
    // P1. At both ends the picker stays put and emits nothing. Turning up from (3, 9), U4 P10, by
    // -3 gives U4 P13 with three changed signals.
    const struct {
        int bank, program, notches;
        const char* label; // after the step
        bool changed;
    } steps[] = {
        {0, 0, 0, "U1 P1", false},   {3, 98, 0, "U4 P99", false}, {4, 0, 0, "F1 P1", false},
        {7, 98, 0, "F4 P99", false}, {0, 98, -1, "U2 P1", true},  {1, 0, 1, "U1 P99", true},
        {3, 98, -1, "F1 P1", true},  {4, 0, 1, "U4 P99", true},   {0, 0, 1, "U1 P1", false},
        {7, 98, -1, "F4 P99", false}, {3, 9, -1, "U4 P11", true}, {5, 6, 1, "F2 P6", true},
        {3, 9, -3, "U4 P13", true},
    };
    for (const auto& s : steps) {
        picker.selectSlot(s.bank, s.program);
        QSignalSpy changed(&picker, &SourceSlotPicker::changed);
        // turnWheel returns true even when the picker is at an end and cannot move.
        EXPECT_TRUE(picker.turnWheel(s.notches));
        EXPECT_EQ(picker.slotText(), QString::fromLatin1(s.label)) << s.bank << " " << s.program << " " << s.notches;
        EXPECT_EQ(changed.count(), s.changed ? std::abs(s.notches) : 0) << s.label;
    }
}

TEST_F(SourcePickerTest, MenuListsEveryBankAndSelectsByTag)
{
    MenuAnswer answer;
    // Tag 504 stands for bank 5 and program 4, which is F2 P5.
    answer.answer = 504;
    QSignalSpy changed(&picker, &SourceSlotPicker::changed);
    picker.popUpBankMenu();
    ASSERT_EQ(answer.menu.children.size(), 8u);
    EXPECT_EQ(answer.menu.children[0].text, "Bank U1 ");
    EXPECT_EQ(answer.menu.children[7].text, "Bank F4 ");
    const ParameterMap::MenuItem& f2 = answer.menu.children[5];
    ASSERT_EQ(f2.children.size(), 99u);
    // The item text is the slot label, two spaces, then the name padded to 20 characters.
    EXPECT_EQ(f2.children[4].text, "F2 P5  " + QStringLiteral("BRASS").leftJustified(20));
    EXPECT_EQ(f2.children[4].tag, 504);
    EXPECT_EQ(answer.menu.children[0].children[0].text, "U1 P1  ") << "a slot without a program shows no name";
    EXPECT_EQ(picker.slotBank(), 5);
    EXPECT_EQ(picker.slotProgram(), 4);
    EXPECT_EQ(changed.count(), 1);
    // Choosing the slot already shown still emits changed.
    picker.popUpBankMenu(); // the slot already shown: Changed again
    EXPECT_EQ(changed.count(), 2);
    answer.answer = -1;
    picker.popUpBankMenu(); // dismissed
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(picker.slotText(), "F2 P5");
}

TEST_F(SourcePickerTest, WheelOverTheLayerZoneSwitchesTheLayerOnly)
{
    QSignalSpy changed(&picker, &SourceSlotPicker::changed);
    const struct {
        int x;
        const char* layer;
        const char* label;
    } turns[] = {{202, "A", "U1 P2"}, {203, "B", "U1 P2"}, {239, "A", "U1 P2"}, {100, "A", "U1 P3"}};
    for (const auto& t : turns) {
        QMouseEvent move(QEvent::MouseMove, QPointF(t.x, 10), picker.mapToGlobal(QPointF(t.x, 10)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&picker, &move);
        picker.turnWheel(-1);
        EXPECT_EQ(picker.layerText(), QString::fromLatin1(t.layer)) << t.x;
        EXPECT_EQ(picker.slotText(), QString::fromLatin1(t.label)) << t.x;
    }
    EXPECT_EQ(changed.count(), 4);
}

TEST_F(SourcePickerTest, PaintsTheNameOfTheSlotAndNothingForAnEmptySlot)
{
    picker.selectSlot(5, 4);
    picker.paintPicker();
    const QImage withName = picker.picture().copy();
    picker.selectSlot(5, 5); // no program there: painted without a name, no failure
    picker.paintPicker();
    const QImage empty = picker.picture().copy();
    // The area from x 60, 170 pixels wide, where the name is painted, differs between the two
    // pictures.
    EXPECT_NE(withName.copy(60, 0, 170, 22), empty.copy(60, 0, 170, 22));
    EXPECT_EQ(empty.pixelColor(0, 0), QColor(0xAA, 0xAA, 0xAA));
}

} // namespace
