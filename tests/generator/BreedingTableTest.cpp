/*
 * Checks a BreedingTable on its own: its fixed row table, its stored blocks and its parent-pair
 * record. Each row maps to a record byte and a group code. Rows up to lastBreedableRow are
 * breedable, and the rows after them carry group 100, the name characters. Exclusions and group
 * switches live in two 1000-byte blocks. These are checked apart from each other and per table
 * object. The parent pair lives in a 100-byte block whose last byte holds a marker.
 */
#include "GeneratorFixture.h"

#include <set>

namespace {

using ObjectTest = GeneratorTest;

TEST_F(ObjectTest, NewGeneratorHoldsTheWholeTableAndClearedBlocks)
{
    // The row indexes run from 0 to lastRow inclusive, hence 299 rows. Rows 279 to 298 follow the
    // last breedable row.
    EXPECT_EQ(gen.lastRow(), 298);
    EXPECT_EQ(gen.lastBreedableRow(), 278);
    EXPECT_EQ(gen.rows().size(), 299u);
    EXPECT_EQ(gen.rowExclusions(), QByteArray(1000, '\0'));
    EXPECT_EQ(gen.groupSwitches(), QByteArray(1000, '\0'));
    EXPECT_EQ(gen.padBlock(), QByteArray(100, '\0'));
    EXPECT_EQ(gen.parentPair(), QByteArray(100, '\0'));
    EXPECT_FALSE(gen.settingsTried());
    for (int r = 0; r <= gen.lastRow(); ++r)
        EXPECT_TRUE(gen.included(r)) << r;
}

TEST_F(ObjectTest, RowsCarryTheirDescriptionByteAndGroup)
{
    // Rows sit in table order, not record-byte order: row 0 names byte 8, and row 6 names byte 0.
    // Rows 6 to 53 interleave the four oscillators, so rows 6 and 30 belong to group 51 and rows 9
    // and 53 to group 54.
    const struct {
        int row;
        const char* desc;
        int param, group;
    } rows[] = {
        {0, "Osc 1 Level", 8, 67},        {4, "Osc 1 Sub", 40, 67},
        {5, "Distortion Amount", 274, 67}, {6, "Osc 1 Pitch", 0, 51},
        {9, "Osc 4 Pitch", 3, 54},        {30, "Osc 1 FM", 32, 51},
        {31, "Osc  2 FM", 33, 52},        {32, "Osc 3 FM", 34, 53},
        {53, "Osc 4 Note Reset", 63, 54}, {57, "Osc 4 Glide", 51, 66},
        {60, "VCA Voice Volume", 99, 2},  {69, "VCA Repeat", 218, 2},
        {73, "FLT 1 Key > Freq", 93, 5},  {85, "FLT 2 LP Notch HP", 97, 6},
        {96, "Filter Norm BP", 98, 4},    {104, "Env 4 Destination", 214, 10},
        {114, "Env 5 Repeat", 220, 11},   {115, "Char. Air", 76, 3},
        {125, "DLY 2 Time Sync", 108, 8}, {151, "DLY 4 Pan", 138, 8},
        {152, "Delay Buffer Length", 142, 8}, {154, "Feedback Tune", 102, 7},
        {155, "LFO 1 Freq.", 143, 61},    {190, "LFO 4 Phase", 178, 64},
        {206, "Mod 16 Source", 241, 12},  {207, "Mod 1 Amount", 242, 12},
        {238, "Mod 16 Destination", 273, 12}, {243, "Arp Repeats", 286, 14},
        {244, "BPM", 276, 77},            {245, "Clock Devide", 285, 77},
        {246, "Seq Notes On/Off", 398, 17}, {247, "Seq Dest. Track 2", 399, 17},
        {261, "Seq Dest. Track 16", 413, 17}, {268, "Seq Restart", 421, 17},
        {272, "ExtIn Env FOL Atk", 83, 16}, {278, "P. B. Range Dn", 75, 18},
        {279, "Name Char. 1", 378, 100},  {298, "Name Char. 20", 397, 100},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(gen.rowDescription(r.row), QString::fromLatin1(r.desc)) << r.row;
        EXPECT_EQ(gen.rowByte(r.row), r.param) << r.row;
        EXPECT_EQ(gen.rowGroup(r.row), r.group) << r.row;
    }
}

TEST_F(ObjectTest, EveryGroupHoldsExactlyItsRows)
{
    // Group code, first row, last row, stride: together they cover all 299 rows.
    const struct {
        // With a stride of 4, group 51 takes rows 6, 10, …, 50, giving (50 − 6) / 4 + 1 = 12 rows.
        // Its three neighbour groups fill the offsets 1, 2 and 3 in the same way.
        int group, first, last, stride;
    } groups[] = {
        {67, 0, 5, 1},     {51, 6, 50, 4},    {52, 7, 51, 4},    {53, 8, 52, 4},
        {54, 9, 53, 4},    {66, 54, 59, 1},   {2, 60, 69, 1},    {5, 70, 81, 1},
        {6, 82, 93, 1},    {4, 94, 96, 1},    {10, 97, 105, 1},  {11, 106, 114, 1},
        {3, 115, 119, 1},  {8, 120, 152, 1},  {7, 153, 154, 1},  {61, 155, 187, 4},
        {62, 156, 188, 4}, {63, 157, 189, 4}, {64, 158, 190, 4}, {12, 191, 238, 1},
        {14, 239, 243, 1}, {77, 244, 245, 1}, {17, 246, 268, 1}, {16, 269, 273, 1},
        {18, 274, 278, 1}, {100, 279, 298, 1},
    };
    size_t covered = 0;
    for (const auto& g : groups) {
        std::vector<int> expected, actual;
        for (int r = g.first; r <= g.last; r += g.stride)
            expected.push_back(r);
        for (int r = 0; r <= gen.lastRow(); ++r)
            if (gen.rowGroup(r) == g.group)
                actual.push_back(r);
        EXPECT_EQ(actual, expected) << "group " << g.group;
        covered += expected.size();
    }
    // Each group must list exactly its expected rows, and the counts must add up to 299, so the
    // groups split the table with no row left over.
    EXPECT_EQ(covered, 299u);
}

TEST_F(ObjectTest, TableNamesEveryBreedableByteOnceAndNothingElse)
{
    // Placeholders, slider latches, category and sequencer step data are never bred.
    const std::pair<int, int> neverNamed[] = {
        {20, 23},   {64, 71},   {81, 82},   {87, 89},   {131, 134}, {139, 141}, {221, 225},
        {275, 275}, {280, 280}, {287, 374}, {375, 376}, {377, 377}, {420, 420}, {422, 1023},
    };
    // Starts from all 1024 record bytes and removes the never-named ranges, 725 bytes in all. The
    // remaining 1024 − 725 = 299 must equal the named set.
    std::set<int> expected;
    for (int b = 0; b < 1024; ++b)
        expected.insert(b);
    for (auto [first, last] : neverNamed)
        for (int b = first; b <= last; ++b)
            expected.erase(b);
    const std::set<int> named = namedBytes();
    // A set smaller than the row count would mean two rows name the same byte.
    EXPECT_EQ(named.size(), gen.rows().size()) << "a byte named by two rows";
    EXPECT_EQ(named, expected);
    // No breedable row may carry the name group, 100.
    for (int r = 0; r <= gen.lastBreedableRow(); ++r)
        EXPECT_NE(gen.rowGroup(r), 100) << r;
}

TEST_F(ObjectTest, FiltersAndSwitchesAreStoredApartAndPerGenerator)
{
    // A second table checks that exclusions are stored per object and not shared.
    BreedingTable other;
    gen.setRowExcluded(5, true);
    EXPECT_EQ(gen.rowExclusions().at(5), 1);
    EXPECT_FALSE(gen.included(5));
    EXPECT_EQ(other.rowExclusions().at(5), 0);
    gen.setRowExcluded(5, false);
    // Setting the row back to included writes 0 again, so the block returns to all zeros.
    EXPECT_EQ(gen.rowExclusions(), QByteArray(1000, '\0'));

    gen.setGroupSwitch(3, true);
    EXPECT_EQ(gen.groupSwitches().at(3), 1);
    // Switches and exclusions are separate blocks. Setting a switch on the table alone does not
    // expand it to its group's rows; that happens in the filters panel.
    EXPECT_EQ(gen.rowExclusions(), QByteArray(1000, '\0')) << "a switch alone excludes no row";

    gen.setExclusionByte(7, 2); // any non-zero value read from a file excludes
    EXPECT_FALSE(gen.included(7));

    // Indexes outside the blocks change nothing.
    gen.setRowExcluded(1000, true);
    gen.setGroupSwitch(-1, true);
    EXPECT_EQ(gen.rowExclusions().size(), 1000);
    EXPECT_EQ(gen.groupSwitches().count('\x01'), 1);
}

TEST_F(ObjectTest, ParentPairRecord)
{
    // The marker is stored in byte 99. A marker of 0 leaves the whole block zero, even though a
    // bank and program were given.
    gen.setMother(0, 2, 5);
    EXPECT_EQ(gen.parentPair(), QByteArray(100, '\0')) << "marker 0 stores nothing";
    gen.setMother(7, 2, 5);
    EXPECT_EQ(gen.parentPair().at(99), 7);
    EXPECT_EQ(gen.motherBank(), 2);
    EXPECT_EQ(gen.motherProgram(), 5);

    // Arguments after the marker and name are mother bank, mother program, father bank, father
    // program, mode and percent, read back through the getters below.
    gen.setParentPair(3, "Pair", 1, 2, 3, 4, 200, 90);
    EXPECT_EQ(gen.parentPairName(), QByteArray("Pair"));
    EXPECT_EQ(gen.fatherBank(), 3);
    EXPECT_EQ(gen.fatherProgram(), 4);
    EXPECT_EQ(gen.parentMode(), 200);
    EXPECT_EQ(gen.parentPercent(), 90);
    EXPECT_EQ(gen.parentPair().at(99), 3);

    const struct {
        QByteArray name, expected;
    } names[] = {
        {QByteArray(70, 'x'), QByteArray(60, 'x')},
        {QByteArray(), QByteArray()},
        {QByteArray("A\0B", 3), QByteArray("A\0B", 3)},
        {QByteArray("AB\0\0", 4), QByteArray("AB")},
    };
    for (const auto& n : names) {
        gen.setParentPairName(1, n.name);
        EXPECT_EQ(gen.parentPairName(), n.expected) << n.name.size();
        EXPECT_EQ(gen.parentPair().at(99), 1);
    }
}

} // namespace
