#pragma once
#include "instrumentsettings/GlobalSettingsView.h"
#include "instrumentsettings/GlobalParameters.h"
#include "params/ProgramEdits.h"

#include <array>
#include <memory>

class EditSession;
class MidiSession;
class ParameterEntries;
class GlobalEntry;

// The instrument's global settings as the editor keeps them while it runs: the table of the
// global settings panel's controls (one GlobalEntry per slot, 44 of the 101 slots used), the
// stored global values both global editors show, the channel entry last chosen, and the view the
// global windows show them in. The editor's MIDI channel is the MIDI session's; whether data is
// being applied (a control's change is then not sent) is the edit session's. It is handed both,
// which outlive it, and hands them on to the global windows.
//
// It is its entries' edit target: a control's change comes here as every control's change goes
// to its edit target (ParameterEntry::edit). The globals are not bytes of a program, so the edit
// session does not take them: nothing stores them, and the panel shows a change as it is sent.
class GlobalSettings : public ProgramEdits {
public:
    GlobalSettings(MidiSession& midi, EditSession& session);
    ~GlobalSettings() override;
    GlobalSettings(const GlobalSettings&) = delete;
    GlobalSettings& operator=(const GlobalSettings&) = delete;

    // The MIDI session and the edit session it was handed.
    MidiSession& midi() const { return midi_; }
    EditSession& session() const { return session_; }

    // --- the table ---
    // Fills every slot with a new entry and describes the 44 used ones: caption, place and size
    // on the panel, range, kind and NRPN number; the MIDI settings of slots 9-13 are marked
    // protectedGlobal. Done each time the parameter map is built (ParameterEntries::load); the entries
    // draw themselves and show their value menus through the parameter entries' painter and
    // presenter.
    void buildTable(const ParameterEntries& shownThrough);
    // The entry of slot i (0-100); null before buildTable and for any other i.
    GlobalEntry* entry(int i) const;

    // The user changes the global of slot `index` to `value` (ProgramEdits): the panel shows it;
    // unless data is being applied or the global is protected, its NRPN goes out on the editor's
    // channel and, for "MIDI Channel:", the editor's channel follows (after the NRPN, which
    // still uses the old channel).
    void userSet(int index, int value) override;

    // --- the stored values ---
    // The stored global values that both global editors show when they open: the "Global
    // Settings" window reads them by its own global numbers (0-21, 151, 152), the global
    // settings panel by its table slots. Nothing fills them (the instrument's global data is not
    // read), so they stay 0.
    static constexpr int StoredValuesUpper = 500;
    // Stored value i (0-500); 0 for any other i.
    int storedValue(int i) const { return i >= 0 && i <= StoredValuesUpper ? storedValues_[std::size_t(i)] : 0; }

    // --- the channel ---
    // Sets the editor's MIDI channel (0-15; above 15 gives 0). Sends nothing.
    void setMidiChannel(int channel);
    // Makes entry n of a channel menu (0 "All Channels", 1-16 "Channel n") the global channel of
    // the instrument and of the editor: the editor's channel becomes n - 1 (0 for all channels),
    // and the instrument hears NRPN 386 = n as four whole controller messages, first on the
    // channel in force before the change and then on every channel, so that whatever channel it
    // listens on it takes the change and no other parameter. Values outside 0-16 change nothing.
    void chooseChannelEntry(int n);
    // The channel entry last chosen (0-16). Until a choice is made, and whenever the editor's
    // channel was changed by another way since (the settings file, the global panel, the
    // piano), it follows the editor's channel (channel + 1), so the menus show the channel in
    // force.
    int channelEntry() const;
    // Notes entry n (0-16) as the last chosen one, for a channel set by another way (the global
    // settings panel's "MIDI Channel:"); sends nothing and does not change the channel.
    void keepChannelEntry(int n);

    // --- the view ---
    // The global windows show the settings through `view`; nullptr puts the default back (it
    // shows a value on the table entry alone and refreshes nothing). The caller keeps ownership.
    void setView(const GlobalSettingsView* view);
    const GlobalSettingsView& view() const { return *view_; }
    // Shows `value` on the control of slot `index`: on the panel while a view shows it, else on
    // the table entry alone. Sends nothing.
    void showValue(int index, int value);
    // The editor's channel changed: the view shows the channel entry in force.
    void channelChanged() const { view_->channelChanged(channelEntry()); }

private:
    MidiSession& midi_;
    EditSession& session_;
    std::array<std::unique_ptr<GlobalEntry>, GlobalParameters::EntryUpper + 1> entries_;
    static constexpr int NoEntry = -1;
    int chosenEntry_ = NoEntry;
    const GlobalSettingsView defaultView_{};
    const GlobalSettingsView* view_ = &defaultView_;
    std::array<int, StoredValuesUpper + 1> storedValues_{};
};
