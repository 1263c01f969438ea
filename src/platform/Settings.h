#pragma once
#include <QString>
#include <QStringList>

#include <array>

// The user's settings while the editor runs: what the settings file "vir2pro.ini" and the
// preferences file "vir2rf.ini" hold (their readers and writers are app/SettingsFile and
// files/PreferencesFile), among them the preferences of how the mouse edits the drawn controls.
// One is owned by the Core and handed to whoever reads or changes a setting.
class Settings {
public:
    // --- "vir2pro.ini" ---
    static constexpr int BufferLines = 101; // a file of more lines is not taken
    // The line buffer of the last read (line n in index n - 1); its reserved lines are written
    // back as they were read.
    QStringList lines = QStringList(BufferLines, QString());
    // The file on disk could not be read whole: keep a copy before replacing it.
    bool keepBackup = false;

    // --- "vir2rf.ini": the editor preferences ---
    static constexpr int ControlBound = 20; // preferences(0..20)
    enum Entry { WheelStep = 0, KnobMotion = 1 };
    enum KnobMode { Circular = 0, Vertical = 1, VerticalHorizontal = 2 };
    // 0: mouse-wheel step, 1 turning the wheel up raises values (the start-up value), -1 turning
    // it down does (the preferences file keeps it with the opposite sign).
    // 1: knob drag, 0 circular, 1 vertical, 2 vertical and horizontal. 2-20: unused, kept.
    std::array<int, ControlBound + 1> preferences = [] {
        std::array<int, ControlBound + 1> a{};
        a[WheelStep] = 1;
        return a;
    }();
    // Lines 1-6 of the preferences file, written back unchanged (entries 6-20 unused).
    std::array<QString, ControlBound + 1> preferenceTexts{};

    // preferences(index); 0 for any index outside the array.
    int preference(int index) const
    {
        return index < 0 || index > ControlBound ? 0 : preferences[std::size_t(index)];
    }

    // The value a turn of the wheel gives a value control: `notches` (WheelNotches, up positive)
    // times the wheel step added, so with the step 1 up raises the value one step per notch.
    int wheelStepped(int value, int notches) const { return value + notches * preferences[WheelStep]; }
};
