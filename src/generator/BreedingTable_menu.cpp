/*
 * Builds the pop-up tree from which a table row is picked, and turns the picked tag back into a
 * row index. rowMenu walks the rows in table order and files each one by its group. Most groups
 * get one submenu of their rows. The delay and modulation groups are split into kind submenus by
 * the end of each description, and sequencer rows that start with the track prefix go into a Track
 * Destination submenu. The root lists a NONE item and then these submenus in a fixed order, with
 * oscillators, aux envelopes and LFOs gathered under collection headings; popUpRowMenu shows it
 * and maps the result to a row, NoRow or Dismissed.
 */
#include "commands/ProgramCommands.h"
#include "generator/BreedingTable.h"
#include "params/ParameterMap.h"

#include <map>

using ParameterMap::MenuItem;
using namespace ParameterMap;

namespace {

// Groups whose rows sit directly in a submenu titled with the group's name.
constexpr ParamGroup plainGroups[] = {
    GroupMixer,       GroupGlide,      GroupAmplifier,   GroupFilter1,     GroupFilter2,     GroupFilterRoute,
    GroupFeedback,    GroupCharacter,  GroupArpeggiator, GroupClock,       GroupExternalIn,  GroupMiscellaneous,
    GroupOscillator1, GroupOscillator2, GroupOscillator3, GroupOscillator4, GroupEnvelope4,   GroupEnvelope5,
    GroupLfo1,        GroupLfo2,       GroupLfo3,        GroupLfo4,
};
// Groups split into submenus of their own.
constexpr ParamGroup DelayGroup = GroupDelay, ModulationGroup = GroupModulation, SequencerGroup = GroupSeqSettings;

// Kind submenus of the split groups, chosen by the end (or start) of the row's description.
struct Kind {
    // Compared with the last characters of a description, so a short piece such as "ount" matches
    // "DLY 1 Amount".
    const char* piece;
    // Title of the kind submenu that takes the matching rows.
    const char* caption;
};
// The first matching piece wins, so order matters: "DLY 1 Time Sync" ends in "Sync", not "Time",
// and lands under Sync, while "Delay Buffer Length" matches none and stays a direct row.
constexpr Kind delayKinds[] = {{"ount", "Amount"}, {"Time", "Time"}, {"back", "Feedback"},
                               {"Freq", "Frequency"}, {"Sync", "Sync"}, {" Pan", "Pan"}};
// The table's modulation rows all end in Amount, Source or Destination, so each finds a kind and
// that group has no direct rows.
constexpr Kind modulationKinds[] = {{"unt", "Amount"}, {"rce", "Source"}, {"ion", "Destination"}};
// Sequencer rows starting with this, such as "Seq Dest. Track 2", go under Track Destination.
constexpr const char* trackPrefix = "Seq Dest. Track";

// A split group: its kind submenus first, then the rows no kind took.
struct SplitMenu {
    // One empty submenu per kind, in the list's order, so kindOf's index selects it directly.
    std::vector<MenuItem> kinds;
    // Rows of the group that matched no kind, in table order.
    std::vector<MenuItem> direct;

    template <size_t N> explicit SplitMenu(const Kind (&list)[N])
    {
        for (const Kind& k : list)
            kinds.push_back(MenuItem::menu(QString::fromLatin1(k.caption)));
    }
    // Every kind submenu is kept even if no row landed in it, and the direct rows follow after
    // them.
    MenuItem assembled(const QString& title) const
    {
        MenuItem m = MenuItem::menu(title);
        m.children = kinds;
        m.children.insert(m.children.end(), direct.begin(), direct.end());
        return m;
    }
};

// The kind whose piece ends the description (tested in order), or -1.
template <size_t N> int kindOf(const Kind (&list)[N], const QString& desc)
{
    for (size_t i = 0; i < N; ++i) {
        const QLatin1String piece(list[i].piece);
        // A case-sensitive comparison of the description's last piece.size() characters.
        if (desc.size() >= piece.size() && desc.right(piece.size()) == piece)
            return int(i);
    }
    return -1;
}

// Returns a copy of the group's filled submenu; a group missing from the map gets an empty submenu
// titled with its name and is not added to the map.
MenuItem groupMenu(std::map<int, MenuItem>& plain, int group)
{
    auto it = plain.find(group);
    return it != plain.end() ? it->second : MenuItem::menu(ParameterMap::groupTitle(group));
}

} // namespace

MenuItem BreedingTable::rowMenu() const
{
    // Each plain group gets its submenu before any row is filed, so the find below is what
    // separates plain groups from split ones.
    std::map<int, MenuItem> plain;
    for (ParamGroup g : plainGroups)
        plain[g] = MenuItem::menu(ParameterMap::groupTitle(g));
    SplitMenu delay(delayKinds), modulation(modulationKinds);
    MenuItem tracks = MenuItem::menu(QStringLiteral("Track Destination"));
    std::vector<MenuItem> sequencerDirect;

    // Rows are filed in table order, so every submenu lists its rows in the order of the table.
    for (int i = 0; i <= lastRow_; ++i) {
        const int g = rowGroup(i);
        const QString& d = rowDescription(i);
        // The item's tag is the row index, which popUpRowMenu hands back.
        const MenuItem row = MenuItem::item(d, i);
        if (auto it = plain.find(g); it != plain.end()) {
            it->second.children.push_back(row);
        } else if (g == DelayGroup) {
            const int k = kindOf(delayKinds, d);
            (k >= 0 ? delay.kinds[k].children : delay.direct).push_back(row);
        } else if (g == ModulationGroup) {
            const int k = kindOf(modulationKinds, d);
            (k >= 0 ? modulation.kinds[k].children : modulation.direct).push_back(row);
        } else if (g == SequencerGroup) {
            (d.startsWith(QLatin1String(trackPrefix)) ? tracks.children : sequencerDirect).push_back(row);
        }
        // Any other group (the name characters) is not offered.
    }

    // Gathers copies of several plain groups' submenus under one heading, in the given order.
    const auto collection = [&](const char* title, std::initializer_list<ParamGroup> groups) {
        MenuItem m = MenuItem::menu(QString::fromLatin1(title));
        for (ParamGroup g : groups)
            m.children.push_back(groupMenu(plain, g));
        return m;
    };
    MenuItem sequencer = MenuItem::menu(ParameterMap::groupTitle(SequencerGroup));
    sequencer.children.push_back(tracks);
    sequencer.children.insert(sequencer.children.end(), sequencerDirect.begin(), sequencerDirect.end());

    // The root has an empty title and only holds the top-level entries.
    MenuItem root = MenuItem::menu(QString());
    root.children = {
        MenuItem::item(QStringLiteral("NONE"), NoneTag),
        groupMenu(plain, GroupMixer),
        collection("OSCILLATORS", {GroupOscillator1, GroupOscillator2, GroupOscillator3, GroupOscillator4}),
        groupMenu(plain, GroupGlide),
        groupMenu(plain, GroupAmplifier),
        groupMenu(plain, GroupFilter1),
        groupMenu(plain, GroupFilter2),
        groupMenu(plain, GroupFilterRoute),
        collection("AUX ENVELOPES", {GroupEnvelope4, GroupEnvelope5}),
        groupMenu(plain, GroupFeedback),
        groupMenu(plain, GroupCharacter),
        delay.assembled(ParameterMap::groupTitle(DelayGroup)),
        collection("LFO", {GroupLfo1, GroupLfo2, GroupLfo3, GroupLfo4}),
        modulation.assembled(ParameterMap::groupTitle(ModulationGroup)),
        groupMenu(plain, GroupArpeggiator),
        groupMenu(plain, GroupClock),
        sequencer,
        groupMenu(plain, GroupExternalIn),
        groupMenu(plain, GroupMiscellaneous),
    };
    return root;
}

int BreedingTable::popUpRowMenu(ProgramCommands::MenuPresenter& menus, QPoint at) const
{
    // The tree is rebuilt on every pop-up from the current rows.
    const int chosen = menus.popUp(rowMenu(), at);
    // NONE is a choice of its own and maps to NoRow; any other tag that is not a row index counts
    // as a dismissed menu.
    if (chosen == NoneTag)
        return NoRow;
    if (!isRow(chosen))
        return Dismissed;
    return chosen;
}
