#pragma once

// What the global settings ask of the windows that show globals. The global windows set theirs
// on the GlobalSettings (setView); until then (and in tests that set none) the default shows
// nothing and refreshes nothing. A view holds no state of its own: it is const.
class GlobalSettingsView {
public:
    virtual ~GlobalSettingsView() = default;
    // Shows `value` on the control of table slot `index` of the global settings panel, sends
    // nothing; false when no panel shows it (the table entry alone then takes the value).
    virtual bool showValue(int index, int value) const
    {
        (void)index;
        (void)value;
        return false;
    }
    // The editor's MIDI channel changed: the windows that show it follow and show channel
    // menu entry `entry` (GlobalSettings::channelEntry).
    virtual void channelChanged(int entry) const { (void)entry; }
};
