/*
 * Maps modulation destination and source numbers to texts and builds value menus as MenuItem
 * trees: grouped submenus for destinations and sources, and a single level for the other display
 * styles. Menus are built anew on each call. The pop-up functions hand one to the presenter and
 * keep its answer only when it is a tag the tree holds, else -1. The min..max variant first prunes
 * the tree with limitedTo, so a value box cannot be given a value outside its range.
 */
#include "params/MenuItem.h"
#include "params/ParameterMap.h"

#include <algorithm>
#include <iterator>

// Modulation destinations and sources (texts and grouped menus) and the value menus of the
// display styles, as menu data shown through the presenter they are handed.
namespace ParameterMap {

// --- menu data ---

std::vector<int> MenuItem::tags() const
{
    // Depth first, in display order; submenu nodes add no tag of their own and duplicates stay, so
    // the destination menu lists 49 twice.
    std::vector<int> out;
    for (const MenuItem& child : children) {
        if (child.isSubmenu()) {
            const std::vector<int> inner = child.tags();
            out.insert(out.end(), inner.begin(), inner.end());
        } else {
            out.push_back(child.tag);
        }
    }
    return out;
}

bool MenuItem::offers(int value) const
{
    // Flattens the whole tree on every call and searches it linearly; an empty menu offers
    // nothing, so choosing from it always gives -1.
    const std::vector<int> all = tags();
    return std::find(all.begin(), all.end(), value) != all.end();
}

MenuItem MenuItem::limitedTo(int min, int max) const
{
    // Keeps leaves within min..max inclusive and submenus that still hold something. Example: the
    // destination menu limited to 0..40 keeps Off, OSCILLATORS, CHARACTER and FILTERS with only
    // 36-40; every later group and the trailing 49 go, and min above max leaves an empty menu.
    MenuItem out{text, tag, {}, submenu};
    for (const MenuItem& child : children) {
        if (child.isSubmenu()) {
            MenuItem inner = child.limitedTo(min, max);
            if (!inner.children.empty())
                out.children.push_back(std::move(inner));
        } else if (child.tag >= min && child.tag <= max) {
            out.children.push_back(child);
        }
    }
    return out;
}

namespace {

// A group of consecutive list values: a titled submenu, or (no title) single items on the top
// level of the menu.
struct ListGroup {
    const char* title;
    // first and last are both included.
    int first;
    int last;
};

// Adjoining ranges that cover 0-148, each value once; 149 has a text but no menu item.
constexpr ListGroup kDestinationGroups[] = {
    {nullptr, 0, 0},
    {"OSCILLATORS", 1, 30},
    {"CHARACTER", 31, 35},
    {"FILTERS", 36, 43},
    {nullptr, 44, 45},
    {"FEEDBACK / DIST", 46, 48},
    {"DELAY", 49, 65},
    {"LFO", 66, 73},
    {"ENVELOPE", 74, 96},
    {"MODULATION", 97, 112},
    {"EXTERNAL CV", 113, 116},
    {"SEQUENCER 1", 117, 132},
    {"SEQUENCER 2", 133, 148},
};

// Adjoining ranges that cover 0-51, the whole range of the Source rows.
constexpr ListGroup kSourceGroups[] = {
    {nullptr, 0, 0},
    {"OSCILLATORS", 1, 4},
    {"LFO", 5, 8},
    {"ENVELOPES", 9, 13},
    {nullptr, 14, 15},
    {"SLIDERS", 16, 19},
    {nullptr, 20, 20},
    {"CONTROLLERS", 21, 23},
    {nullptr, 24, 31},
    {"CV INPUTS", 32, 35},
    {"SEQ TRACK", 36, 51},
};

template <std::size_t N>
MenuItem groupedMenu(const ListGroup (&groups)[N], QString (*text)(int))
{
    // The top level follows the table order, so Off comes first and untitled groups sit between
    // the titled submenus, e.g. VCA and Pan after FILTERS.
    MenuItem root = MenuItem::menu(QString());
    for (const ListGroup& g : groups) {
        MenuItem* target = &root;
        MenuItem sub;
        if (g.title) {
            sub = MenuItem::menu(QString::fromLatin1(g.title));
            target = &sub;
        }
        for (int v = g.first; v <= g.last; ++v)
            target->children.push_back(MenuItem::item(text(v), v));
        // sub is filled through target and moved in only now, so root's children are never resized
        // while target points at something.
        if (g.title)
            root.children.push_back(std::move(sub));
    }
    return root;
}

constexpr const char* kDestinations[] = {
    "Off",
    // oscillators, 1-30
    "Osc 1 Freq", "Osc 2 Freq", "Osc 3 Freq", "Osc 4 Freq", "Osc All Freq",
    "Osc 1 Level", "Osc 2 Level", "Osc 3 Level", "Osc 4 Level",
    "Osc 1 Shape Mod", "Osc 2 Shape Mod", "Osc 3 Shape Mod", "Osc 4 Shape Mod",
    "Osc All Shape Mod", "Sub Osc Level",
    "Osc 1 FM", "Osc 2 FM", "Osc 3 FM", "Osc 4 FM", "Osc All FM",
    "Osc 1 AM", "Osc 2 AM", "Osc 3 AM", "Osc 4 AM", "Osc All AM",
    "Osc 1 Slop", "Osc 2 Slop", "Osc 3 Slop", "Osc 4 Slop", "Osc All Slop",
    // character, 31-35
    "Air", "Girth", "Hack", "Decimate", "Drive",
    // filters, 36-43
    "F1 Cutoff", "F1 Resonance", "F2 Cutoff", "F2 Resonance", "F2 LP-Notch-HP", "F2 Normal-BP",
    "Filter Out Mix", "Serial-Parallel",
    // 44-45
    "VCA", "Pan",
    // feedback and distortion, 46-48
    "Distortion", "Feedback Amount", "Feedback Tuning",
    // delay, 49-65
    "Delay 1 Amount", "Delay 2 Amount", "Delay 3 Amount", "Delay 4 Amount",
    "Delay 1 Time", "Delay 2 Time", "Delay 3 Time", "Delay 4 Time", "Delay All Time",
    "Delay 1 Feedback", "Delay 2 Feedback", "Delay 3 Feedback", "Delay 4 Feedback",
    "Delay 1 Pan", "Delay 2 Pan", "Delay 3 Pan", "Delay 4 Pan",
    // LFOs, 66-73
    "LFO 1 Freq", "LFO 2 Freq", "LFO 3 Freq", "LFO 4 Freq",
    "LFO 1 Amount", "LFO 2 Amount", "LFO 3 Amount", "LFO 4 Amount",
    // envelopes, 74-96
    "F1 Env Amount", "F2 Env Amount", "Amp Env Amount", "Env 4 Amount", "Env 5 Amount",
    "F1 Env Attack", "F2 Env Attack", "Amp Env Attack", "Env 4 Attack", "Env 5 Attack",
    "All Env Attack",
    "F1 Env Decay", "F2 Env Decay", "Amp Env Decay", "Env 4 Decay", "Env 5 Decay",
    "All Env Decay",
    "F1 Env Release", "F2 Env Release", "Amp Env Release", "Env 4 Release", "Env 5 Release",
    "All Env Release",
};

constexpr const char* kSources[] = {
    "Off",
    "Osc 1", "Osc 2", "Osc 3", "Osc 4",
    "LFO 1", "LFO 2", "LFO 3", "LFO 4",
    "Flt 1 Env", "Flt 2 Env", "VCA Env", "Env 4", "Env 5",
    "Pitchbend", "Mod Wheel",
    "Slider 1 Pos.", "Slider 2 Pos.", "Slider 1 Press.", "Slider 2 Press.",
    "Aftertouch",
    "CC#2 Breath", "CC#2 Foot Pedal", "CC#2 Expression",
    "Velocity", "Note Number", "Random", "DC", "Audio Out", "Ext Audio In", "Env Follower",
    "Peak hold",
    "CV Input 1", "CV Input 2", "CV Input 3", "CV Input 4",
};

// These counts are tied to the thresholds in destinationText and sourceText: one string more or
// less would shift where the numbered texts start, so 97 would no longer be Mod 1 Amount.
constexpr int kNamedDestinations = static_cast<int>(std::size(kDestinations)); // 0-96
constexpr int kNamedSources = static_cast<int>(std::size(kSources));           // 0-35
static_assert(kNamedDestinations == 97);
static_assert(kNamedSources == 36);

// Pops a menu up and accepts only a tag the menu offers.
int choose(ValueMenuPresenter& presenter, const MenuItem& root, int shift)
{
    // The presenter may return -1 on dismissal or any other number; only a tag found somewhere in
    // root is passed on.
    const int chosen = presenter.popUp(root, shift);
    return root.offers(chosen) ? chosen : -1;
}

} // namespace

// --- texts ---

QString destinationText(int value)
{
    // Worked values: 96 is the last named text, 97 gives Mod 1 Amount and 112 Mod 16 Amount, 113
    // Ext CV Out 1, 117 Seq 1 Ch Out 1, 133 Seq 2 Ch Out 1, and 149 Sequencer Note; outside 0-149
    // the text is empty.
    if (value < 0 || value > 149)
        return QString();
    if (value < kNamedDestinations)
        return QString::fromLatin1(kDestinations[value]);
    if (value <= 112)
        return QStringLiteral("Mod %1 Amount").arg(value - 96);
    if (value <= 116)
        return QStringLiteral("Ext CV Out %1").arg(value - 112);
    if (value <= 132)
        return QStringLiteral("Seq 1 Ch Out %1").arg(value - 116);
    if (value <= 148)
        return QStringLiteral("Seq 2 Ch Out %1").arg(value - 132);
    return QStringLiteral("Sequencer Note");
}

QString sourceText(int value)
{
    // 36 gives Seq Track 1 and 51 Seq Track 16; outside 0-51 the text is empty.
    if (value < 0 || value > 51)
        return QString();
    if (value < kNamedSources)
        return QString::fromLatin1(kSources[value]);
    return QStringLiteral("Seq Track %1").arg(value - 35);
}

// --- menus ---

MenuItem destinationMenu()
{
    MenuItem root = groupedMenu(kDestinationGroups, &destinationText);
    // "Delay 1 Amount" is offered a second time, at the end of the top level.
    root.children.push_back(MenuItem::item(destinationText(49), 49));
    return root;
}

MenuItem sourcesMenu()
{
    return groupedMenu(kSourceGroups, &sourceText);
}

MenuItem styleMenu(DisplayStyle style)
{
    if (style == StyleDestination)
        return destinationMenu();
    if (style == StyleSources)
        return sourcesMenu();
    MenuItem root = MenuItem::menu(QString());
    // Stops at the first value whose text is empty, so a style with no text for 0, such as
    // StyleNoText, yields an empty menu whose choice is always -1.
    for (int v = 0; v <= 100; ++v) {
        const QString text = valueText(style, v);
        if (text.isEmpty())
            break;
        root.children.push_back(MenuItem::item(text, v));
    }
    return root;
}

int popUpDestinationMenu(ValueMenuPresenter& presenter, int shift)
{
    return choose(presenter, destinationMenu(), shift);
}

int popUpSourcesMenu(ValueMenuPresenter& presenter, int shift)
{
    return choose(presenter, sourcesMenu(), shift);
}

int popUpStyleMenu(ValueMenuPresenter& presenter, DisplayStyle style, int shift)
{
    return choose(presenter, styleMenu(style), shift);
}

int popUpStyleMenu(ValueMenuPresenter& presenter, DisplayStyle style, int shift, int min, int max)
{
    // Also limits the grouped menus: a Destination box's range 0-148 removes nothing, while a
    // narrower range drops whole submenus that fall outside it.
    return choose(presenter, styleMenu(style).limitedTo(min, max), shift);
}

} // namespace ParameterMap
