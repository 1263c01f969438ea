#pragma once
#include "platform/Settings.h"

#include <QString>

// The editor preferences file "vir2rf.ini": how the mouse edits values on the drawn controls
// (Settings::preferences and preferenceTexts). Read at start-up, changed in the preferences window,
// written when that window closes.
//
// "vir2rf.ini" holds 27 lines: 1-6 six texts kept as they are (preferenceTexts 0-5), 7-27 the 21
// numbers of preferences.
namespace PreferencesFile {

constexpr int ControlBound = Settings::ControlBound;
constexpr int FileLines = 27;
constexpr int ReadLines = 41;    // lines beyond these are ignored

using Entry = Settings::Entry;
using KnobMode = Settings::KnobMode;
constexpr Entry WheelStep = Settings::WheelStep;
constexpr Entry KnobMotion = Settings::KnobMotion;
constexpr KnobMode Circular = Settings::Circular;
constexpr KnobMode Vertical = Settings::Vertical;
constexpr KnobMode VerticalHorizontal = Settings::VerticalHorizontal;

// "R" reads the file (a missing file changes nothing), "W" writes it; any other mode does
// nothing.
void readOrWrite(Settings& settings, const QString& mode);

QString path();
// False when the file is there but could not be read (nothing was taken from it).
bool read(Settings& settings);
// False (with *error) when the file could not be written; the old one then stays whole.
bool write(const Settings& settings, QString* error = nullptr);

// Values the controls can work with: a wheel step of 0 would freeze the wheel and is read as 1,
// any other step as its direction (1 or -1); a knob mode is limited to 0-2.
int correctedWheelStep(int step);
int correctedKnobMode(int mode);

} // namespace PreferencesFile
