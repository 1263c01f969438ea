#pragma once
#include "params/ParameterMap.h"

#include <array>
#include <memory>

class ParamLinks;
class ProgramEdits;
class ParameterEntry;
class ParameterEntryPainter;

// The controls of the parameter map: one entry for every byte of the program record, made from
// the byte's constant description (ParameterMap::Description) when the map is loaded, and the
// editor page the parameter strip last laid out. The Core owns one (App::loadParameterMap loads
// it) and hands it to the edit session, the panels, the step sequencer and the patch maker; its
// entries live exactly as long as it does. Each entry draws itself and pops its value menu up
// through the painter and presenter kept here.
class ParameterEntries {
public:
    ParameterEntries();
    ~ParameterEntries();
    ParameterEntries(const ParameterEntries&) = delete;
    ParameterEntries& operator=(const ParameterEntries&) = delete;

    // Makes the control of every byte from its description; each control hands the user's
    // changes of its byte to `edits`. `links` reset the NRPN input before and build the global
    // settings' entries after (App::loadParameterMap hands the application's). Loading again
    // makes every control anew.
    void load(ProgramEdits& edits, ParamLinks& links);

    // The control of program byte n (0-1023); nullptr before the map is loaded, for n = 1024 and
    // for any index outside 0-1024.
    ParameterEntry* entry(int n) const;

    // The editor page that the parameter strip last laid out.
    int shownPage() const { return shownPage_; }
    void setShownPage(int page) { shownPage_ = page; }

    // How the entries show themselves: the painter that draws an entry's picture and the
    // presenter that pops the value menus up (of these entries, of the global settings' entries
    // and the category menus). The widgets set them (ParamControl::install); until then an entry
    // draws nothing and every menu is dismissed. The caller keeps ownership; nullptr restores
    // the default.
    void setPainter(ParameterEntryPainter* painter) { painter_ = painter; }
    void setValueMenuPresenter(ParameterMap::ValueMenuPresenter* presenter) { valueMenus_ = presenter; }
    // Draws `entry` through the painter.
    void paint(ParameterEntry& entry) const;
    // The presenter of the value menus.
    ParameterMap::ValueMenuPresenter& valueMenus() const;

private:
    ParameterEntryPainter* painter_ = nullptr;
    ParameterMap::ValueMenuPresenter* valueMenus_ = nullptr;
    // Stands in while no presenter is set; it keeps nothing.
    mutable ParameterMap::DismissingMenus dismissing_;

    // 1025 places; the last one stays empty.
    std::array<std::unique_ptr<ParameterEntry>, ParameterMap::EntryUpper + 1> entries_;
    int shownPage_ = 0;
};
