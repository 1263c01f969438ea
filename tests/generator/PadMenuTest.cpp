/*
 * Tests the row menu built from the generator's parameter rows and the PadPresets list of pad
 * presets. A presenter stub answers every value menu with a fixed tag and records the menu and
 * point, so menu structure, tag coverage and answers are checked without showing anything. Helpers
 * expand row ranges, follow a path of submenu titles and collect a menu's direct item tags. The
 * PadPresets tests cover the seven factory presets, the 100-byte block of a name followed by
 * high/low row pairs at offsets 60, 70, 80 and 90 with 255, 255 for none, the bounds kept when
 * reading blocks, the preset menu and the text preset records.
 */
#include "GeneratorFixture.h"
#include "commands/ProgramCommands.h"
#include "generator/PadPresets.h"

#include <algorithm>
#include <set>

namespace {

using ParameterMap::MenuItem;

// Answers every value menu with a fixed tag and keeps the menu it was shown; command menus are
// dismissed.
class AnsweringPresenter : public ProgramCommands::MenuPresenter {
public:
    // Keeps the shown menu and point for the test to check, then returns the fixed answer.
    int popUp(const MenuItem& root, std::optional<QPoint> at) override
    {
        shown = root;
        where = at;
        return answer;
    }
    // An empty function means a command menu is dismissed with no action.
    std::function<void()> choose(const CommandMenu&, std::optional<QPoint>) override { return {}; }
    // -1 stands for a dismissed menu.
    int answer = -1;
    MenuItem shown;
    std::optional<QPoint> where;
};

// The stride applies within each run: rows({{6, 50}}, 4) gives 6, 10, ..., 50, twelve rows.
std::vector<int> rows(std::initializer_list<std::pair<int, int>> runs, int stride = 1)
{
    std::vector<int> out;
    for (auto [first, last] : runs)
        for (int r = first; r <= last; r += stride)
            out.push_back(r);
    return out;
}

// The submenu reached by a path of titles.
const MenuItem* submenu(const MenuItem& root, std::initializer_list<const char*> path)
{
    // An empty path gives the root itself; a title that matches no submenu child gives null, and
    // plain items with the same text are not followed.
    const MenuItem* m = &root;
    for (const char* title : path) {
        auto it = std::find_if(m->children.begin(), m->children.end(), [&](const MenuItem& c) {
            return c.isSubmenu() && c.text == QLatin1String(title);
        });
        if (it == m->children.end())
            return nullptr;
        m = &*it;
    }
    return m;
}

// Tags of the items directly in a menu (kind submenus skipped).
std::vector<int> directRows(const MenuItem& m)
{
    std::vector<int> out;
    for (const MenuItem& c : m.children)
        if (!c.isSubmenu())
            out.push_back(c.tag);
    return out;
}

using PadMenuTest = GeneratorTest;

TEST_F(PadMenuTest, TopLevelInOrder)
{
    // "NONE" is first and is a plain item; every other entry is a section submenu.
    const MenuItem menu = gen.rowMenu();
    QStringList titles;
    for (const MenuItem& c : menu.children)
        titles << c.text;
    EXPECT_EQ(titles, QStringList({"NONE", "MIXER", "OSCILLATORS", "GLIDE", "VOLTAGE CONTROLLED AMPLIFIER",
                                   "FILTER 1 : LOW PASS", "FILTER 2 : STATE VARIABLE", "FILTER ROUTE",
                                   "AUX ENVELOPES", "FEEDBACK", "CHARACTER", "DELAY", "LFO", "MODULATION",
                                   "ARPEGGIATOR", "CLOCK", "STEP SEQUENCER", "EXTERNAL IN", "MISCELLANEOUS"}));
    EXPECT_FALSE(menu.children[0].isSubmenu());
}

TEST_F(PadMenuTest, EverySubmenuHoldsItsRowsInRowOrder)
{
    const MenuItem menu = gen.rowMenu();
    // The rows of the four oscillators, and of the four LFOs, are interleaved with stride 4, so
    // each numbered submenu takes every fourth row. DELAY Sync gathers two runs, row 152 stays
    // directly in DELAY, and MODULATION has no direct rows. Section order differs from row order:
    // FEEDBACK holds 153..154 yet stands before CHARACTER.
    const struct {
        std::initializer_list<const char*> path;
        std::vector<int> rows;
    } cases[] = {
        {{"MIXER"}, rows({{0, 5}})},
        {{"OSCILLATORS", "OSCILLATOR 1"}, rows({{6, 50}}, 4)},
        {{"OSCILLATORS", "OSCILLATOR 4"}, rows({{9, 53}}, 4)},
        {{"GLIDE"}, rows({{54, 59}})},
        {{"VOLTAGE CONTROLLED AMPLIFIER"}, rows({{60, 69}})},
        {{"FILTER 1 : LOW PASS"}, rows({{70, 81}})},
        {{"FILTER 2 : STATE VARIABLE"}, rows({{82, 93}})},
        {{"FILTER ROUTE"}, rows({{94, 96}})},
        {{"AUX ENVELOPES", "ENVELOPE 4"}, rows({{97, 105}})},
        {{"AUX ENVELOPES", "ENVELOPE 5"}, rows({{106, 114}})},
        {{"FEEDBACK"}, rows({{153, 154}})},
        {{"CHARACTER"}, rows({{115, 119}})},
        {{"DELAY", "Amount"}, rows({{128, 131}})},
        {{"DELAY", "Time"}, rows({{120, 123}})},
        {{"DELAY", "Feedback"}, rows({{132, 135}})},
        {{"DELAY", "Frequency"}, rows({{140, 147}})},
        {{"DELAY", "Sync"}, rows({{124, 127}, {136, 139}})},
        {{"DELAY", "Pan"}, rows({{148, 151}})},
        {{"DELAY"}, {152}},
        {{"LFO", "LFO 1"}, rows({{155, 187}}, 4)},
        {{"LFO", "LFO 4"}, rows({{158, 190}}, 4)},
        {{"MODULATION", "Amount"}, rows({{207, 222}})},
        {{"MODULATION", "Source"}, rows({{191, 206}})},
        {{"MODULATION", "Destination"}, rows({{223, 238}})},
        {{"MODULATION"}, {}},
        {{"ARPEGGIATOR"}, rows({{239, 243}})},
        {{"CLOCK"}, rows({{244, 245}})},
        {{"STEP SEQUENCER", "Track Destination"}, rows({{247, 261}})},
        {{"STEP SEQUENCER"}, rows({{246, 246}, {262, 268}})},
        {{"EXTERNAL IN"}, rows({{269, 273}})},
        {{"MISCELLANEOUS"}, rows({{274, 278}})},
    };
    for (const auto& c : cases) {
        const MenuItem* m = submenu(menu, c.path);
        ASSERT_TRUE(m) << *c.path.begin();
        // The message names the first and last titles of the path.
        EXPECT_EQ(directRows(*m), c.rows) << *c.path.begin() << " / " << *(c.path.end() - 1);
    }
    // Kind submenus stand before the rows placed directly.
    EXPECT_EQ(submenu(menu, {"DELAY"})->children.front().text, "Amount");
    EXPECT_EQ(submenu(menu, {"STEP SEQUENCER"})->children.front().text, "Track Destination");
}

TEST_F(PadMenuTest, OffersRows0To278EachOnceAndNoNameCharacter)
{
    // After sorting, any duplicated or missing row, or a second none item, makes the list differ
    // from 0..278 plus one none tag.
    std::vector<int> tags = gen.rowMenu().tags();
    std::sort(tags.begin(), tags.end());
    std::vector<int> expected = rows({{0, 278}});
    expected.push_back(BreedingTable::NoneTag);
    EXPECT_EQ(tags, expected);
}

TEST_F(PadMenuTest, AnswersTheRowNoneOrDismissed)
{
    AnsweringPresenter presenter;
    const struct {
        int answer;
        int result;
    } cases[] = {{125, 125}, {0, 0}, {278, 278}, {BreedingTable::NoneTag, -1}, {-1, 10000}};
    for (const auto& c : cases) {
        presenter.answer = c.answer;
        EXPECT_EQ(gen.popUpRowMenu(presenter, QPoint(300, 200)), c.result) << c.answer;
        EXPECT_EQ(presenter.where, QPoint(300, 200));
    }
}

class PadPresetTest : public GeneratorTest {
protected:
    // Each test starts from the factory presets.
    PadPresetTest() { list.build(); }
    // Builds a 100-byte block: the name from offset 0, then pair i as high and low bytes at 60 +
    // 10 * i. A name longer than 60 bytes is partly overwritten by the pairs.
    static QByteArray block(const QByteArray& name, std::array<std::pair<int, int>, 4> pairs)
    {
        QByteArray b(100, '\0');
        b.replace(0, name.size(), name);
        const int at[] = {60, 70, 80, 90};
        for (int i = 0; i < 4; ++i) {
            b[at[i]] = char(pairs[i].first);
            b[at[i] + 1] = char(pairs[i].second);
        }
        return b;
    }
    PadPresets list;
};

TEST_F(PadPresetTest, FactoryPresetsAndTheirParameters)
{
    // Seven factory presets give a last index of 6, and the first is current.
    EXPECT_EQ(list.lastIndex(), 6);
    EXPECT_EQ(list.lastFactoryPreset(), 6);
    EXPECT_EQ(list.current(), 0);
    const struct {
        const char* name;
        int xa, xb, ya, yb;  // rows
        // None is -1 in both the rows and the program bytes; the program bytes do not follow the
        // rows in step, as Arp's row 239 maps to byte 281.
        int pxa, pxb, pya, pyb; // program bytes
    } presets[] = {
        {"Osc 1-2 Shaping", 14, 27, 15, 26, 12, 29, 13, 28},
        {"Osc 3-4 Shaping", 16, 29, 17, 28, 14, 31, 15, 30},
        {"Osc Levels", 0, 1, 2, 3, 8, 9, 10, 11},
        {"Arp", 239, -1, -1, 240, 281, -1, -1, 282},
        {"Character Girth", 116, -1, -1, 119, 77, -1, -1, 80},
        {"Character Air Girth", 115, 116, -1, 119, 76, 77, -1, 80},
        {"Envelope Amt", 74, -1, 97, 104, 179, -1, 182, 214},
    };
    for (int i = 0; i < 7; ++i) {
        const auto& p = presets[i];
        list.setCurrent(i);
        EXPECT_EQ(list.currentName(), QByteArray(p.name));
        EXPECT_EQ((std::array{list.xRowA(), list.xRowB(), list.yRowA(), list.yRowB()}),
                  (std::array{p.xa, p.xb, p.ya, p.yb})) << p.name;
        EXPECT_EQ((std::array{list.xParameterA(), list.xParameterB(), list.yParameterA(), list.yParameterB()}),
                  (std::array{p.pxa, p.pxb, p.pya, p.pyb})) << p.name;
    }
}

TEST_F(PadPresetTest, PadBlockOfArpAndReadingItBack)
{
    list.setCurrent(3);
    const QByteArray arp = list.currentBlock();
    // Row 239 is stored as 0, 239 and none as 255, 255.
    EXPECT_EQ(arp, block("Arp", {{{0, 239}, {255, 255}, {255, 255}, {0, 240}}}));
    // Adding the block appends it as index 7 and makes it current.
    list.addBlock(arp);
    EXPECT_EQ(list.lastIndex(), 7);
    EXPECT_EQ(list.current(), 7);
    EXPECT_EQ(list.currentName(), QByteArray("Arp"));
    EXPECT_EQ((std::array{list.xRowA(), list.xRowB(), list.yRowA(), list.yRowB()}),
              (std::array<int, 4>{239, -1, -1, 240}));
}

TEST_F(PadPresetTest, PadBlocksOfTheFactoryPresets)
{
    // Name, then the pairs at 60 (X A), 70 (Y A), 80 (X B), 90 (Y B).
    const struct {
        const char* name;
        // The pairs follow the block order X A, Y A, X B, Y B, not the X A, X B, Y A, Y B order of
        // the accessors.
        std::array<std::pair<int, int>, 4> pairs;
    } blocks[] = {
        {"Osc 1-2 Shaping", {{{0, 14}, {0, 15}, {0, 27}, {0, 26}}}},
        {"Osc 3-4 Shaping", {{{0, 16}, {0, 17}, {0, 29}, {0, 28}}}},
        {"Osc Levels", {{{0, 0}, {0, 2}, {0, 1}, {0, 3}}}},
        {"Arp", {{{0, 239}, {255, 255}, {255, 255}, {0, 240}}}},
        {"Character Girth", {{{0, 116}, {255, 255}, {255, 255}, {0, 119}}}},
        {"Character Air Girth", {{{0, 115}, {255, 255}, {0, 116}, {0, 119}}}},
        {"Envelope Amt", {{{0, 74}, {0, 97}, {255, 255}, {0, 104}}}},
    };
    for (int i = 0; i < 7; ++i) {
        list.setCurrent(i);
        EXPECT_EQ(list.currentBlock(), block(blocks[i].name, blocks[i].pairs)) << blocks[i].name;
    }
    // X A 298 is stored as 1, 42 and X B 256 as 1, 0 at offset 80; Y A none gives 255, 255 at 70
    // and Y B 0 gives 0, 0.
    list.addPreset("Far", 298, 256, -1, 0);
    list.setCurrent(list.lastIndex());
    EXPECT_EQ(list.currentBlock(), block("Far", {{{1, 42}, {255, 255}, {1, 0}, {0, 0}}}));
}

TEST_F(PadPresetTest, BlocksAreReadWithTheirBounds)
{
    // An all-zero block gives an empty name and row 0 everywhere, since a zero pair is row 0 and
    // not none. A 75-byte name is cut to the 60 bytes before the pairs. "A\0B" keeps its inner
    // zero, and rows 1, 2, 3, 4 in block order read back as 1, 3, 2, 4. The "Far" pairs are 299,
    // 10000, 10001 and 65535, all none. Bytes past 100 are ignored.
    const struct {
        QByteArray block;
        QByteArray name;
        std::array<int, 4> rows; // X A, X B, Y A, Y B
    } cases[] = {
        {QByteArray(100, '\0'), "", {0, 0, 0, 0}},
        {block(QByteArray(75, 'n'), {{{1, 42}, {0, 0}, {0, 0}, {0, 0}}}), QByteArray(60, 'n'), {298, 0, 0, 0}},
        {block(QByteArray("A\0B", 3), {{{0, 1}, {0, 2}, {0, 3}, {0, 4}}}), QByteArray("A\0B", 3), {1, 3, 2, 4}},
        // Rows beyond the table (299 to 10000) or above 10000 are none.
        {block("Far", {{{1, 43}, {39, 16}, {39, 17}, {255, 255}}}), "Far", {-1, -1, -1, -1}},
        {block("Long", {{{0, 5}, {0, 6}, {0, 7}, {0, 8}}}) + QByteArray(50, 'x'), "Long", {5, 7, 6, 8}},
    };
    for (const auto& c : cases) {
        list.addBlock(c.block);
        EXPECT_EQ(list.current(), list.lastIndex());
        EXPECT_EQ(list.currentName(), c.name);
        EXPECT_EQ((std::array{list.xRowA(), list.xRowB(), list.yRowA(), list.yRowB()}), c.rows)
            << c.name.constData();
        // Even for rows out of range, every parameter byte stays below 1024.
        for (int p : {list.xParameterA(), list.xParameterB(), list.yParameterA(), list.yParameterB()})
            EXPECT_LT(p, 1024);
    }
    const int size = list.lastIndex();
    list.setCurrent(2);
    // A 99-byte block adds nothing and leaves the current preset as it was.
    list.addBlock(QByteArray(99, '\0'));
    EXPECT_EQ(list.lastIndex(), size);
    EXPECT_EQ(list.current(), 2);

    // applyBlock overwrites preset 1 in place and keeps the current preset.
    list.applyBlock(block("Over", {{{0, 9}, {0, 9}, {0, 9}, {0, 9}}}), 1);
    EXPECT_EQ(list.name(1), QByteArray("Over"));
    EXPECT_EQ(list.current(), 2);
}

TEST_F(PadPresetTest, PresetMenuAndEditingInPlace)
{
    AnsweringPresenter presenter;
    presenter.answer = 4;
    // The menu lists the seven factory presets and the answer is returned; a dismissal returns -1
    // and, as choosing one does not select it, the current preset stays 0.
    EXPECT_EQ(list.popUpPresetMenu(presenter, QPoint(10, 20)), 4);
    EXPECT_EQ(presenter.shown.children.size(), 7u);
    EXPECT_EQ(presenter.shown.children[6].text, "Envelope Amt");
    presenter.answer = -1;
    EXPECT_EQ(list.popUpPresetMenu(presenter, QPoint(10, 20)), -1);
    EXPECT_EQ(list.current(), 0);

    // The setters edit the current preset in place; Y B on row 5 gives program byte 274.
    list.setXRowB(-1);
    list.setYRowB(5);
    EXPECT_EQ(list.xRowB(), -1);
    EXPECT_EQ(list.yParameterB(), 274);
}

TEST_F(PadPresetTest, XYPresetRecordsAndClearing)
{
    // With no user presets there are no records. Each record is 300 characters: the name padded
    // with spaces to 100, the four rows as four digits each, then 184 spaces.
    EXPECT_EQ(list.userPresetRecords(), QByteArray());
    list.addPreset("Hi", 0, 1, 2, 3);
    EXPECT_EQ(list.userPresetRecords(),
              QByteArray("Hi") + QByteArray(98, ' ') + "0000000100020003" + QByteArray(184, ' '));
    EXPECT_TRUE(PadPresets::presetRecordsFileName().endsWith("/XY_vir2pro.ini"));
    // Clearing removes the factory presets too, leaving a last index of -1 and rows of none.
    list.clearPresets();
    EXPECT_EQ(list.lastIndex(), -1);
    EXPECT_EQ(list.xRowA(), -1);
}

} // namespace
