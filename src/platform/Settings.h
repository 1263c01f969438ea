#pragma once
#include <QString>
#include <QStringList>

#include <array>

namespace platform {

// The user's settings while the editor runs: what the settings file "vir2pro.ini" and the
// preferences file "vir2rf.ini" hold (their readers and writers are app/SettingsFile and
// files/PreferencesFile), among them the preferences of how the mouse edits the drawn controls.
// One is owned by the Core and handed to whoever reads or changes a setting.
class Settings {
public:
    // --- "vir2pro.ini" ---
    static constexpr int BufferLines = 101; // a file of more lines is not taken
    // Line n (from 1) of the last read; its reserved lines are written back as they were read.
    QString line(int n) const { return lines_.value(n - 1); }
    // Takes the lines read, from line 1 on (at most BufferLines; the later ones stay as they were).
    void takeLines(const QStringList& read)
    {
        for (int i = 0; i < read.size() && i < BufferLines; ++i)
            lines_[i] = read[i];
    }
    // The file on disk could not be read whole: keep a copy before replacing it. The name of the
    // copy the user was told of (empty: no copy to keep).
    bool keepsBackup() const { return !backupName_.isEmpty(); }
    const QString& backupName() const { return backupName_; }
    void setBackupName(const QString& name) { backupName_ = name; }

    // --- "vir2rf.ini": the editor preferences ---
    static constexpr int ControlBound = 20; // preferences(0..20)
    enum Entry { WheelStep = 0, KnobMotion = 1 };
    enum KnobMode { Circular = 0, Vertical = 1, VerticalHorizontal = 2 };
    // 0: mouse-wheel step, 1 turning the wheel up raises values (the start-up value), -1 turning
    // it down does (the preferences file keeps it with the opposite sign).
    // 1: knob drag, 0 circular, 1 vertical, 2 vertical and horizontal. 2-20: unused, kept.
    // preferences(index); 0 for any index outside the array, which setting leaves as it is.
    int preference(int index) const
    {
        return index < 0 || index > ControlBound ? 0 : preferences_[std::size_t(index)];
    }
    void setPreference(int index, int value)
    {
        if (index >= 0 && index <= ControlBound)
            preferences_[std::size_t(index)] = value;
    }
    // Lines 1-6 of the preferences file, written back unchanged (entries 6-20 unused).
    QString preferenceText(int index) const
    {
        return index < 0 || index > ControlBound ? QString() : preferenceTexts_[std::size_t(index)];
    }
    void setPreferenceText(int index, const QString& text)
    {
        if (index >= 0 && index <= ControlBound)
            preferenceTexts_[std::size_t(index)] = text;
    }

    // The value a turn of the wheel gives a value control: `notches` (WheelNotches, up positive)
    // times the wheel step added, so with the step 1 up raises the value one step per notch.
    int wheelStepped(int value, int notches) const { return value + notches * preferences_[WheelStep]; }

private:
    QStringList lines_ = QStringList(BufferLines, QString());
    QString backupName_;
    std::array<int, ControlBound + 1> preferences_ = [] {
        std::array<int, ControlBound + 1> a{};
        a[WheelStep] = 1;
        return a;
    }();
    std::array<QString, ControlBound + 1> preferenceTexts_{};
};

} // namespace platform
