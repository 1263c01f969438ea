#pragma once
#include "params/ParameterEntry.h"

// One control of the global settings panel: a knob, an LED switch or a value box for one global
// parameter of the instrument. It handles the mouse and hands the user's changes on as the
// parameter controls do (ParamControl, ParameterEntry::edit); what differs is its look, which is
// the global panel's own (GlobalControlLook), and where a change goes: the global settings whose
// table it is in are its edit target (GlobalSettings::userSet), which show it on the panel and
// send it as the global's NRPN.
class GlobalEntry : public ParameterEntry {
public:
    GlobalEntry() = default;

    // A global the editor must not change: never sent.
    bool isProtected() const { return protected_; }
    void setProtected(bool isProtected) { protected_ = isProtected; }

    // Describes the control; an entry with a width or height below 1 stays as it was.
    void describeGlobal(int index, ParameterMap::ParamGroup group, const QString& caption, int left, int top, int width,
                        int height, int min, int max, ParameterMap::ControlKind kind, int nrpn);

    // The value menu of the global (GlobalParameters::popUpValueMenu); a dismissed menu
    // changes nothing.
    void requestValueMenu() override;

protected:
    // The global's own text of a value.
    QString valueTextOf(int value) const override;

private:
    bool protected_ = false;
};
