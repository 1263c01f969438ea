#pragma once
#include "platform/Settings.h"

#include <QString>

// The editor preferences file "vir2rf.ini": how the mouse edits values on the drawn controls
// (Settings::preferences and preferenceTexts). Read at start-up, changed in the preferences window,
// written when that window closes.
//
// "vir2rf.ini" holds 27 lines: 1-6 six texts kept as they are (preferenceTexts 0-5), 7-27 the 21
// numbers of preferences. Line 7, the wheel, means what it always meant in the file: 1 "Scroll Down
// to Increase values", -1 "Scroll Up to Increase values"; the settings keep the wheel as the step
// of a notch turned up (Settings::wheelStepped), the opposite sign, so both are turned over here.
namespace PreferencesFile {

constexpr int ControlBound = platform::Settings::ControlBound;
constexpr int FileLines = 27;
constexpr int ReadLines = 41;    // lines beyond these are ignored

using Entry = platform::Settings::Entry;
using KnobMode = platform::Settings::KnobMode;
constexpr Entry WheelStep = platform::Settings::WheelStep;
constexpr Entry KnobMotion = platform::Settings::KnobMotion;
constexpr KnobMode Circular = platform::Settings::Circular;
constexpr KnobMode Vertical = platform::Settings::Vertical;
constexpr KnobMode VerticalHorizontal = platform::Settings::VerticalHorizontal;

QString path();
// False when the file is there but could not be read (nothing was taken from it).
bool read(platform::Settings& settings);
// False (with *error) when the file could not be written; the old one then stays whole.
bool write(const platform::Settings& settings, QString* error = nullptr);

// The settings' wheel step for the file's wheel line: -1 (a notch down raises) for a positive
// line, 1 (a notch up raises, as at start-up) for a negative one and for 0, which would freeze the
// wheel.
int wheelStepFromFile(int line);
// The file's wheel line for the settings' wheel step: 1 where a notch down raises, else -1.
int wheelLineInFile(int step);
// A knob mode the controls can work with: limited to 0-2.
int correctedKnobMode(int mode);

} // namespace PreferencesFile
