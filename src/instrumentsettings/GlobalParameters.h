#pragma once
#include "params/MenuItem.h"
#include "params/ParameterMap.h"

#include <QString>

// The instrument's global parameters as the global settings panel shows them: the layout of
// its table (kept by GlobalSettings), the text of each value, the names of the alternative
// tunings and the value menu of a value box.
namespace GlobalParameters {

constexpr int EntryUpper = 100;   // slots 0-100
// The group of every control the panel shows: the number of the clock group, whose parameters
// are the program's and never stand on the global panel.
constexpr ParameterMap::ParamGroup PanelGroup = ParameterMap::GroupClock;
constexpr int ChannelSlot = 3;   // "MIDI Channel:" (NRPN 4098)
constexpr int FirstNrpn = 4096;  // the globals' NRPN numbers run 4096-4140, 4111 unused
constexpr int LastNrpn = 4140;

// The text of `value` for the global of slot `index` ("" where it has none).
QString valueText(int index, int value);
// The name of alternative tuning `value` (0-16), else "".
QString tuningName(int value);
// Pops up the value menu of slot `index` (one row per value that has a text, tagged with the
// value) through `presenter` at the pointer moved `offset` pixels to the left; the chosen value,
// or -1 when the menu is dismissed. `extra` has no effect.
int popUpValueMenu(ParameterMap::ValueMenuPresenter& presenter, int index, int offset, int extra);

// Receives an edit made in the "Global Settings" window (its global number and value). The
// window's numbering and lists differ from the instrument's global parameters, so nothing is
// stored or sent: the answer is the text the window shows to say so, and where the setting can
// be changed instead.
QString windowEdit(int index, int value);
// The "Global Settings" window's numbers of the settings that keep the editor's link to the
// instrument (parameter receive, controller and SysEx switches, SysEx cable, MIDI out select):
// the global panel refuses them too, so only the instrument changes them.
bool isLinkWindowGlobal(int index);
// The status text shown when a setting the editor must leave alone is touched.
QString dontChangeText(const QString& caption);

} // namespace GlobalParameters
