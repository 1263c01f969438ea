#pragma once
#include "params/ParameterEntry.h"

class GlobalSettings;

// One control of the global settings panel: a knob, an LED switch or a value box for one global
// parameter of the instrument. It draws and handles the mouse as the parameter controls do
// (ParamControl); what differs is where a change goes: it is shown on the panel
// (GlobalSettings::showValue) and sent as the global's NRPN on the editor's channel; the
// "MIDI Channel:" control then moves the editor's channel along. It belongs to the global
// settings whose table it is in.
class GlobalEntry : public ParameterEntry {
public:
    explicit GlobalEntry(GlobalSettings& owner) : owner_(owner) {}

    // A global the editor must not change: never sent.
    bool isProtected() const { return protected_; }
    void setProtected(bool isProtected) { protected_ = isProtected; }

    // Describes the control; an entry with a width or height below 1 stays as it was.
    void describeGlobal(int index, ParameterMap::ParamGroup group, const QString& caption, int left, int top, int width,
                        int height, int min, int max, ParameterMap::ControlKind kind, int nrpn);

    void setValue(int value, bool send) override;
    void sendChange(int value) override;
    // The value menu of the global (GlobalParameters::popUpValueMenu); a dismissed menu
    // changes nothing.
    void requestValueMenu() override;

    // Carries a change out: the panel shows it; unless data is being applied, the global is
    // protectedGlobal or `send` is false, the NRPN goes out and, for "MIDI Channel:", the editor's
    // channel follows (after the NRPN, which still uses the old channel).
    void carryOutChange(int index, int nrpn, int value, bool send);

private:
    GlobalSettings& owner_;
    bool protected_ = false;
};
