/*
 * Checks the value menus the parameter map builds: the nested destination and sources menus, the
 * flat menus of each display style, limitedTo cuts to a value range, and the popUp helpers that
 * pass a menu to a presenter. MenuItem::tags() gives a menu's leaf tags in order, so most shape
 * checks compare that list with an inclusive range. A presenter's answer is returned only when the
 * shown menu offers it. When it does not, and when the default presenter is used, the helpers
 * return -1.
 */
#include "FreshCore.h"
#include "params/MenuItem.h"
#include "params/ParameterEntries.h"
#include "params/ParameterMap.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <numeric>

namespace {

using ParameterMap::MenuItem;

// Reads only the root's direct children, so a submenu is counted by its title and its items are
// skipped.
QStringList topLevelTexts(const MenuItem& root)
{
    QStringList out;
    for (const MenuItem& c : root.children)
        out << c.text;
    return out;
}

std::vector<int> range(int first, int last)
{
    // Both ends are included, so range(0, 148) yields 149 values.
    std::vector<int> v(last - first + 1);
    std::iota(v.begin(), v.end(), first);
    return v;
}

// Records the menu it is shown and answers with a fixed choice.
class ScriptedPresenter : public ParameterMap::ValueMenuPresenter {
public:
    explicit ScriptedPresenter(int answer) : answer(answer) {}
    // The shift is recorded so tests can check that the helper passed it through; the initial -99
    // shows when the presenter was never asked.
    int popUp(const MenuItem& root, int s) override
    {
        shown = root;
        shift = s;
        ++calls;
        return answer;
    }
    int answer;
    MenuItem shown;
    int shift = -99;
    int calls = 0;
};

using Menus = ::testing::Test;

TEST_F(Menus, DestinationMenuShape)
{
    const MenuItem root = ParameterMap::destinationMenu();
    EXPECT_EQ(topLevelTexts(root),
              (QStringList{"Off", "OSCILLATORS", "CHARACTER", "FILTERS", "VCA", "Pan",
                           "FEEDBACK / DIST", "DELAY", "LFO", "ENVELOPE", "MODULATION",
                           "EXTERNAL CV", "SEQUENCER 1", "SEQUENCER 2", "Delay 1 Amount"}));
    // 0-148 in ascending order, 49 once more at the end.
    std::vector<int> expected = range(0, 148);
    // Tag 49 appears twice in the tags: once as the first item of DELAY and once as the top-level
    // "Delay 1 Amount" at the end.
    expected.push_back(49);
    EXPECT_EQ(root.tags(), expected);

    const MenuItem& osc = root.children[1];
    ASSERT_TRUE(osc.isSubmenu());
    // A submenu carries tag -1 and does not show up among the leaf tags.
    EXPECT_EQ(osc.tag, -1);
    EXPECT_EQ(osc.children.size(), 30u);
    EXPECT_EQ(osc.children.back().text, QStringLiteral("Osc All Slop"));
    EXPECT_EQ(root.children[2].children.front().text, QStringLiteral("Air"));
    EXPECT_EQ(root.children[2].children.front().tag, 31);
    // VCA is a single top-level item with tag 44, not a submenu.
    EXPECT_FALSE(root.children[4].isSubmenu());
    EXPECT_EQ(root.children[4].tag, 44);
    EXPECT_EQ(root.children[7].children.front().tag, 49);
    EXPECT_EQ(root.children[14].tag, 49);
    // Each item shows the text of its own value.
    for (const MenuItem& sub : root.children)
        for (const MenuItem& item : sub.children)
            EXPECT_EQ(item.text, ParameterMap::destinationText(item.tag));
}

TEST_F(Menus, SourcesMenuShape)
{
    const MenuItem root = ParameterMap::sourcesMenu();
    EXPECT_EQ(topLevelTexts(root),
              (QStringList{"Off", "OSCILLATORS", "LFO", "ENVELOPES", "Pitchbend", "Mod Wheel",
                           "SLIDERS", "Aftertouch", "CONTROLLERS", "Velocity", "Note Number",
                           "Random", "DC", "Audio Out", "Ext Audio In", "Env Follower",
                           "Peak hold", "CV INPUTS", "SEQ TRACK"}));
    EXPECT_EQ(root.tags(), range(0, 51));
    int single = 0, inSubmenus = 0;
    for (const MenuItem& c : root.children) {
        if (c.isSubmenu())
            inSubmenus += static_cast<int>(c.children.size());
        else
            ++single;
    }
    // 12 top-level items plus 40 inside submenus give the 52 tags 0-51 checked above.
    EXPECT_EQ(single, 12);
    EXPECT_EQ(inSubmenus, 40);
    EXPECT_EQ(root.children.back().children.back().text, QStringLiteral("Seq Track 16"));
}

TEST_F(Menus, FlatValueMenus)
{
    struct Shape {
        int style;
        int items;
        const char* first;
        const char* last;
    };
    // Each shape is a style number, its item count and the texts of its first and last items;
    // every style here has tags 0 to count - 1.
    const Shape shapes[] = {
        {0, 101, "0", "100"},
        {6, 101, "0 bpm", "100 bpm"},
        {21, 101, "-127", "-27"},
        {13, 101, "C0", "E8"},
        {4, 4, "0", "3"},
        {12, 2, "ON", "OFF"},
        {26, 4, "Flt 1", "Osc Split"},
        {8, 12, "64th", "Whole"},
        {16, 25, "OFF", "2 Octaves"},
        {14, 33, "Off", "Violet Noise"},
        {31, 2, "16 x 16", "32 x 8"},
    };
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.style);
        const MenuItem root = ParameterMap::styleMenu(ParameterMap::DisplayStyle(s.style));
        ASSERT_EQ(static_cast<int>(root.children.size()), s.items);
        EXPECT_EQ(root.tags(), range(0, s.items - 1));
        EXPECT_EQ(root.children.front().text, QString::fromLatin1(s.first));
        EXPECT_EQ(root.children.back().text, QString::fromLatin1(s.last));
        for (const MenuItem& c : root.children)
            EXPECT_FALSE(c.isSubmenu());
    }
    // The third Filter Route item's text starts with a space, which is why the filter route
    // reading shows two spaces after "Route:".
    EXPECT_EQ(ParameterMap::styleMenu(ParameterMap::StyleFilterRoute).children[2].text, QStringLiteral(" F1 + F2"));
    // These styles, including the out-of-range -1, have no flat menu at all.
    for (int style : {1, 18, 32, -1})
        EXPECT_TRUE(ParameterMap::styleMenu(ParameterMap::DisplayStyle(style)).children.empty()) << style;
    // The destination and sources styles reuse the nested menus, so their leaf tags match.
    EXPECT_EQ(ParameterMap::styleMenu(ParameterMap::StyleDestination).tags(), ParameterMap::destinationMenu().tags());
    EXPECT_EQ(ParameterMap::styleMenu(ParameterMap::StyleSources).tags(), ParameterMap::sourcesMenu().tags());
}

TEST_F(Menus, LimitedMenusKeepOnlyTheRangeAndDropEmptySubmenus)
{
    // The sequencer track destinations end at 142.
    const MenuItem dest = ParameterMap::destinationMenu().limitedTo(0, 142);
    // Cutting at 142 keeps the duplicate 49 at the end, since 49 lies inside the range.
    std::vector<int> expected = range(0, 142);
    expected.push_back(49);
    EXPECT_EQ(dest.tags(), expected);
    EXPECT_EQ(dest.children[13].text, QStringLiteral("SEQUENCER 2"));
    // Only the items up to 142 remain under SEQUENCER 2.
    EXPECT_EQ(dest.children[13].children.size(), 10u);

    const MenuItem low = ParameterMap::sourcesMenu().limitedTo(0, 3);
    // Limited to 0-3, only Off and the oscillator sources survive; submenus left empty are dropped
    // rather than shown empty.
    EXPECT_EQ(topLevelTexts(low), (QStringList{"Off", "OSCILLATORS"}));
    EXPECT_EQ(low.tags(), range(0, 3));

    // The pitch-bend range up ends at 12 although its style names 0-24.
    EXPECT_EQ(ParameterMap::styleMenu(ParameterMap::StylePitchBendRange).limitedTo(0, 12).tags(), range(0, 12));
}

TEST_F(Menus, DefaultPresenterDismisses)
{
    // No presenter is installed on the shared map here, so the one returned dismisses every menu.
    ParameterMap::ValueMenuPresenter& none = testCore().parameters.valueMenus();
    EXPECT_EQ(ParameterMap::popUpStyleMenu(none, ParameterMap::StyleNumber, 0), -1);
    EXPECT_EQ(ParameterMap::popUpDestinationMenu(none, 0), -1);
    EXPECT_EQ(ParameterMap::popUpSourcesMenu(none, 0), -1);
}

TEST_F(Menus, PresenterChoiceIsReturned)
{
    ScriptedPresenter p(49);
    // The shift of 12 reaches the presenter unchanged, and the style helper shows the same
    // destination menu as destinationMenu().
    EXPECT_EQ(ParameterMap::popUpStyleMenu(p, ParameterMap::StyleDestination, 12), 49);
    EXPECT_EQ(p.shift, 12);
    EXPECT_EQ(p.shown.tags(), ParameterMap::destinationMenu().tags());

    p.answer = 3;
    EXPECT_EQ(ParameterMap::popUpStyleMenu(p, ParameterMap::StyleDelayTimeSync, 0), 3);
    EXPECT_EQ(ParameterMap::popUpSourcesMenu(p, 0), 3);
}

TEST_F(Menus, ChoiceOutsideTheMenuCountsAsDismissed)
{
    ScriptedPresenter p(13);
    // The extra arguments limit the menu to 0-12, so the answer 13 is not offered and counts as a
    // dismissal.
    EXPECT_EQ(ParameterMap::popUpStyleMenu(p, ParameterMap::StylePitchBendRange, 0, 0, 12), -1);
    EXPECT_EQ(p.shown.tags(), range(0, 12));
    // Without the limit the pitch-bend style offers 13, so the same answer is returned.
    EXPECT_EQ(ParameterMap::popUpStyleMenu(p, ParameterMap::StylePitchBendRange, 0), 13);
    // An empty menu offers nothing to choose.
    p.answer = 0;
    // A style with no items offers nothing, so even an answer of 0 gives -1.
    EXPECT_EQ(ParameterMap::popUpStyleMenu(p, ParameterMap::StyleNoText, 0), -1);
}

} // namespace
