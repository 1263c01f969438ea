#pragma once
#include "generator/BreedingTable.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The preset list of one XY pad: seven factory presets, then any added from pad blocks. A preset
// is a name and four generator table rows (-1 none): X axis A and B, Y axis A and B. The list has
// a current preset, which the pad shows and edits in place, and a generator object of its own
// whose table turns rows into program bytes.
//
// Pad block (100 bytes, one preset): bytes 0-59 the name followed by zero bytes; rows as high
// byte, low byte at 60 (X axis A), 70 (Y axis A), 80 (X axis B) and 90 (Y axis B), none as
// 255, 255; every other byte 0.
class PadPresets {
public:
    static constexpr int PadBlockSize = 100;
    // The pad's current preset, kept in the preference folder.
    static constexpr const char* PadFileName = "soundPad.prfn";
    static constexpr int PadNameBytes = 60;

    // Builds the generator and the factory presets.
    void build();
    void addPreset(const QByteArray& name, int xa, int xb, int ya, int yb);
    // The last preset's index (-1 for an empty list) and the last factory preset's.
    int lastIndex() const { return int(presets_.size()) - 1; }
    int lastFactoryPreset() const { return lastFactoryPreset_; }
    // The name of preset n (n must exist).
    const QByteArray& name(int n) const { return presets_[std::size_t(n)].name; }
    // The generator table whose rows the presets name (none before build).
    const BreedingTable* table() const { return table_.get(); }

    // Pops the preset names up through menus at screen position `at`: the chosen index, -1
    // when dismissed.
    int popUpPresetMenu(ProgramCommands::MenuPresenter& menus, QPoint at) const;
    // The menu of popUpPresetMenu: one item per preset, tag = its index.
    ParameterMap::MenuItem presetMenu() const;

    int current() const { return current_; }
    void setCurrent(int index) { current_ = index; }
    // True when the current preset exists; the readers below give "" and -1 otherwise, and
    // the setters change nothing.
    bool hasCurrent() const { return current_ >= 0 && current_ <= lastIndex(); }
    QByteArray currentName() const;
    int xRowA() const { return hasCurrent() ? currentPreset().xa : -1; }
    int xRowB() const { return hasCurrent() ? currentPreset().xb : -1; }
    int yRowA() const { return hasCurrent() ? currentPreset().ya : -1; }
    int yRowB() const { return hasCurrent() ? currentPreset().yb : -1; }
    void setXRowA(int row) { setSlot(&Preset::xa, row); }
    void setXRowB(int row) { setSlot(&Preset::xb, row); }
    void setYRowA(int row) { setSlot(&Preset::ya, row); }
    void setYRowB(int row) { setSlot(&Preset::yb, row); }
    // The program byte of a slot of the current preset: -1 for none and for a row outside the
    // generator's table.
    int xParameterA() const { return parameterOf(xRowA()); }
    int xParameterB() const { return parameterOf(xRowB()); }
    int yParameterA() const { return parameterOf(yRowA()); }
    int yParameterB() const { return parameterOf(yRowB()); }

    // The current preset as a new pad block.
    QByteArray currentBlock() const;
    // Appends the preset of a pad block and makes it current; a block under 100 bytes adds
    // nothing. Rows outside the generator's table read as none.
    void addBlock(const QByteArray& block);
    // Overwrites preset n with the preset of a pad block (n must exist); current stays.
    void applyBlock(const QByteArray& block, int n);
    // The presets after the factory ones as 300-byte text records: the name blank-padded or cut
    // to 100 bytes, the rows X A, X B, Y A, Y B as four digits each, blanks to 300 bytes.
    QByteArray userPresetRecords() const;
    // Where such records would be kept: the application folder + "XY_vir2pro.ini".
    static QString presetRecordsFileName();
    // Empties the list; current and lastFactoryPreset keep their values.
    void clearPresets() { presets_.clear(); }

private:
    // A preset: its name and its four rows (-1 none).
    struct Preset {
        QByteArray name;
        int xa = -1, xb = -1, ya = -1, yb = -1;
    };
    void addFactoryPresets();
    static bool readBlock(const QByteArray& block, Preset& out, int lastRow);
    const Preset& currentPreset() const { return presets_[std::size_t(current_)]; }
    void setSlot(int Preset::*slot, int row)
    {
        if (hasCurrent())
            presets_[std::size_t(current_)].*slot = row;
    }
    int parameterOf(int row) const;

    std::vector<Preset> presets_;
    int lastFactoryPreset_ = 0;
    int current_ = 0;
    BreedingTablePtr table_;
};
