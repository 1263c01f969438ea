#pragma once
#include <QString>

#include <array>

// The editor preferences: how the mouse edits values on the drawn controls. Read from
// "vir2rf.ini" at start-up, changed in the preferences window, written when that window closes.
//
// "vir2rf.ini" holds 27 lines: 1-6 six texts kept as they are (PrefColor 0-5), 7-27 the 21
// numbers of Pref_Control.
namespace Pref_Module {

constexpr int ControlBound = 20; // Pref_Control(0..20)
constexpr int FileLines = 27;
constexpr int ReadLines = 41;    // lines beyond these are ignored

// 0: mouse-wheel step, 1 turning the wheel up raises values (the start-up value), -1 turning it
// down does.
// 1: knob drag, 0 circular, 1 vertical, 2 vertical and horizontal. 2-20: unused, kept.
extern std::array<int, ControlBound + 1> Pref_Control;
// Lines 1-6 of the file, written back unchanged (entries 6-20 unused).
extern std::array<QString, ControlBound + 1> PrefColor;

enum Entry { WheelStep = 0, KnobMotion = 1 };
enum KnobMode { Circular = 0, Vertical = 1, VerticalHorizontal = 2 };

// "R" reads the file (a missing file changes nothing), "W" writes it; any other mode does
// nothing.
void ReadWritePref(const QString& mode);

QString path();
// False when the file is there but could not be read (nothing was taken from it).
bool read();
// False (with *error) when the file could not be written; the old one then stays whole.
bool write(QString* error = nullptr);

// Values the controls can work with: a wheel step of 0 would freeze the wheel and is read as 1,
// any other step as its direction (1 or -1); a knob mode is limited to 0-2.
int correctedWheelStep(int step);
int correctedKnobMode(int mode);

// The value a turn of the wheel gives a value control: `notches` (WheelNotches, up positive)
// times the wheel step added, so with the step 1 up raises the value one step per notch.
int wheelStepped(int value, int notches);

// 0 everywhere, texts empty, wheel 1 (as start-up sets it before reading).
void resetForTests();

} // namespace Pref_Module
