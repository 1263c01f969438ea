/*
 * Checks the slot labels and bank names of the eight instrument banks, and that banks outside 0..7
 * get empty text. It also checks the category menu, which lists exactly 26 items tagged 0..25 and
 * taken from the session's current names. Finally it checks the default names that setDefaultNames
 * writes into the session's table.
 */
#include "ModelFixture.h"
#include "model/CategoryChoice.h"
#include "model/SlotNames.h"

namespace {

class LabelsTest : public ModelTest {};

TEST_F(LabelsTest, SlotLabelsOfEveryInstrumentBank)
{
    const char* const prefixes[] = {"U1 P ", "U2 P ", "U3 P ", "U4 P ", "F1 P ", "F2 P ", "F3 P ", "F4 P "};
    const char* const banks[] = {"USER 1",    "USER 2",    "USER 3",    "USER 4",
                                 "FACTORY 1", "FACTORY 2", "FACTORY 3", "FACTORY 4"};
    for (int bank = 0; bank < 8; ++bank) {
        const QString prefix = QString::fromLatin1(prefixes[bank]);
        // Labels are the bank prefix plus the one-based slot padded to two digits, so slot 0 reads
        // 01 and slot 9 reads 10.
        EXPECT_EQ(SlotNames::slotLabel(bank, 0), prefix + QStringLiteral("01"));
        EXPECT_EQ(SlotNames::slotLabel(bank, 8), prefix + QStringLiteral("09"));
        EXPECT_EQ(SlotNames::slotLabel(bank, 9), prefix + QStringLiteral("10"));
        EXPECT_EQ(SlotNames::slotLabel(bank, 98), prefix + QStringLiteral("99"));
        EXPECT_EQ(SlotNames::bankName(bank), QString::fromLatin1(banks[bank]));
    }
    EXPECT_EQ(SlotNames::slotLabel(4, 11), QStringLiteral("F1 P 12"));
    // Slot 99 gives three digits, "100", so the number is padded but never truncated.
    EXPECT_EQ(SlotNames::slotLabel(0, 99), QStringLiteral("U1 P 100")) << "not cut";
}

TEST_F(LabelsTest, NoLabelOutsideTheInstrumentBanks)
{
    // Bank 8, the holding bank, gets no label either, just like negative or far-out banks.
    for (int bank : {8, 9, 100, -1}) {
        EXPECT_TRUE(SlotNames::slotLabel(bank, 0).isEmpty()) << bank;
        EXPECT_TRUE(SlotNames::bankName(bank).isEmpty()) << bank;
    }
}

TEST_F(LabelsTest, CategoryMenuHasTheTwentySixCategoriesInOrder)
{
    testCore().editSession.categoryNames()[3] = QStringLiteral("My Strings");
    testCore().editSession.categoryNames()[10].clear();
    // The menu reads the names at call time, so the renamed entry 3 and the emptied entry 10
    // appear as they are now.
    const ParameterMap::MenuItem root = CategoryChoice::menu(testCore().editSession.categoryNames());
    ASSERT_EQ(root.children.size(), 26u);
    for (int c = 0; c < 26; ++c) {
        EXPECT_EQ(root.children[std::size_t(c)].tag, c);
        EXPECT_FALSE(root.children[std::size_t(c)].isSubmenu());
        EXPECT_EQ(root.children[std::size_t(c)].text, testCore().editSession.categoryNames()[std::size_t(c)]);
    }
    EXPECT_EQ(root.children[0].text, QStringLiteral("- Not Assigned -"));
    EXPECT_EQ(root.children[3].text, QStringLiteral("My Strings"));
    EXPECT_TRUE(root.children[10].text.isEmpty()) << "an empty name still has its item";
    EXPECT_EQ(root.children[24].text, QStringLiteral("Pads"));
    EXPECT_EQ(root.children[25].text, QStringLiteral("Arpeggiator"));
}

TEST_F(LabelsTest, DefaultCategoryNames)
{
    // Clearing every name first makes the checks below show what setDefaultNames itself writes.
    testCore().editSession.categoryNames().fill(QString());
    ProgramCategories::setDefaultNames(testCore().editSession.categoryNames());
    EXPECT_EQ(testCore().editSession.categoryNames()[0], QStringLiteral("- Not Assigned -"));
    EXPECT_EQ(testCore().editSession.categoryNames()[16], QStringLiteral("Synth"));
    EXPECT_EQ(testCore().editSession.categoryNames()[23], QStringLiteral("Sound FX"));
    EXPECT_EQ(testCore().editSession.categoryNames()[31], QStringLiteral("Sub Bass"));
    // The defaults reach at least index 31, while index 32 stays empty, even though the menu uses
    // only the first 26.
    EXPECT_TRUE(testCore().editSession.categoryNames()[32].isEmpty());
}

} // namespace
