#include "commands/ProgramCommands.h"
#include "generator/BreedingTable.h"
#include "params/ParameterMap.h"

#include <map>

using ParameterMap::MenuItem;

namespace {

// Groups whose rows sit directly in a submenu titled with the group's name.
constexpr int plainGroups[] = {67, 66, 2, 5, 6, 4, 7, 3, 14, 77, 16, 18, 51, 52, 53, 54, 10, 11, 61, 62, 63, 64};
constexpr int DelayGroup = 8, ModulationGroup = 12, SequencerGroup = 17;

// Kind submenus of the split groups, chosen by the end (or start) of the row's description.
struct Kind {
    const char* piece;
    const char* caption;
};
constexpr Kind delayKinds[] = {{"ount", "Amount"}, {"Time", "Time"}, {"back", "Feedback"},
                               {"Freq", "Frequency"}, {"Sync", "Sync"}, {" Pan", "Pan"}};
constexpr Kind modulationKinds[] = {{"unt", "Amount"}, {"rce", "Source"}, {"ion", "Destination"}};
constexpr const char* trackPrefix = "Seq Dest. Track";

// A split group: its kind submenus first, then the rows no kind took.
struct SplitMenu {
    std::vector<MenuItem> kinds;
    std::vector<MenuItem> direct;

    template <size_t N> explicit SplitMenu(const Kind (&list)[N])
    {
        for (const Kind& k : list)
            kinds.push_back(MenuItem::menu(QString::fromLatin1(k.caption)));
    }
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
        if (desc.size() >= piece.size() && desc.right(piece.size()) == piece)
            return int(i);
    }
    return -1;
}

MenuItem groupMenu(std::map<int, MenuItem>& plain, int group)
{
    auto it = plain.find(group);
    return it != plain.end() ? it->second : MenuItem::menu(ParameterMap::groupTitle(group));
}

} // namespace

MenuItem BreedingTable::rowMenu() const
{
    std::map<int, MenuItem> plain;
    for (int g : plainGroups)
        plain[g] = MenuItem::menu(ParameterMap::groupTitle(g));
    SplitMenu delay(delayKinds), modulation(modulationKinds);
    MenuItem tracks = MenuItem::menu(QStringLiteral("Track Destination"));
    std::vector<MenuItem> sequencerDirect;

    for (qint64 i = 0; i <= lastRow; ++i) {
        const int g = int(rowGroup[i]);
        const QString& d = rowDescription[i];
        const MenuItem row = MenuItem::item(d, int(i));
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

    const auto collection = [&](const char* title, std::initializer_list<int> groups) {
        MenuItem m = MenuItem::menu(QString::fromLatin1(title));
        for (int g : groups)
            m.children.push_back(groupMenu(plain, g));
        return m;
    };
    MenuItem sequencer = MenuItem::menu(ParameterMap::groupTitle(SequencerGroup));
    sequencer.children.push_back(tracks);
    sequencer.children.insert(sequencer.children.end(), sequencerDirect.begin(), sequencerDirect.end());

    MenuItem root = MenuItem::menu(QString());
    root.children = {
        MenuItem::item(QStringLiteral("NONE"), NoneTag),
        groupMenu(plain, 67),
        collection("OSCILLATORS", {51, 52, 53, 54}),
        groupMenu(plain, 66),
        groupMenu(plain, 2),
        groupMenu(plain, 5),
        groupMenu(plain, 6),
        groupMenu(plain, 4),
        collection("AUX ENVELOPES", {10, 11}),
        groupMenu(plain, 7),
        groupMenu(plain, 3),
        delay.assembled(ParameterMap::groupTitle(DelayGroup)),
        collection("LFO", {61, 62, 63, 64}),
        modulation.assembled(ParameterMap::groupTitle(ModulationGroup)),
        groupMenu(plain, 14),
        groupMenu(plain, 77),
        sequencer,
        groupMenu(plain, 16),
        groupMenu(plain, 18),
    };
    return root;
}

qint64 BreedingTable::popUpRowMenu(ProgramCommands::MenuPresenter& menus, qint64 x, qint64 y) const
{
    const int chosen = menus.popUp(rowMenu(), QPoint(int(x), int(y)));
    if (chosen == NoneTag)
        return NoRow;
    if (!isRow(chosen))
        return Dismissed;
    return chosen;
}
