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

    std::vector<QByteArray> names;
    std::vector<qint64> xRowsA, xRowsB, yRowsA, yRowsB;
    qint64 lastFactoryPreset = 0; // index of the last factory preset
    qint64 current = 0;
    BreedingTablePtr table;

    // Builds the generator and the factory presets.
    void build();
    void addFactoryPresets();
    void addPreset(const QByteArray& name, qint64 xa, qint64 xb, qint64 ya, qint64 yb);
    // The last preset's index (-1 for an empty list).
    qint64 lastIndex() const { return qint64(names.size()) - 1; }

    // Pops the preset names up through menus at screen position (x, y): the chosen index, -1
    // when dismissed.
    qint64 popUpPresetMenu(ProgramCommands::MenuPresenter& menus, qint64 x, qint64 y) const;
    // The menu of popUpPresetMenu: one item per preset, tag = its index.
    ParameterMap::MenuItem presetMenu() const;

    void setCurrent(qint64 index) { current = index; }
    // True when the current preset exists; the readers below give "" and -1 otherwise, and
    // the setters change nothing.
    bool hasCurrent() const { return current >= 0 && current <= lastIndex(); }
    QByteArray currentName() const;
    qint64 xRowA() const { return slot(xRowsA); }
    qint64 xRowB() const { return slot(xRowsB); }
    qint64 yRowA() const { return slot(yRowsA); }
    qint64 yRowB() const { return slot(yRowsB); }
    void setXRowA(qint64 row) { setSlot(xRowsA, row); }
    void setXRowB(qint64 row) { setSlot(xRowsB, row); }
    void setYRowA(qint64 row) { setSlot(yRowsA, row); }
    void setYRowB(qint64 row) { setSlot(yRowsB, row); }
    // The program byte of a slot of the current preset: -1 for none and for a row outside the
    // generator's table.
    qint64 xParameterA() const { return parameterOf(xRowA()); }
    qint64 xParameterB() const { return parameterOf(xRowB()); }
    qint64 yParameterA() const { return parameterOf(yRowA()); }
    qint64 yParameterB() const { return parameterOf(yRowB()); }

    // The current preset as a new pad block.
    QByteArray currentBlock() const;
    // Appends the preset of a pad block and makes it current; a block under 100 bytes adds
    // nothing. Rows outside the generator's table read as none.
    void addBlock(const QByteArray& block);
    // Overwrites preset n with the preset of a pad block (n must exist); current stays.
    void applyBlock(const QByteArray& block, qint64 n);
    // The presets after the factory ones as 300-byte text records: the name blank-padded or cut
    // to 100 bytes, the rows X A, X B, Y A, Y B as four digits each, blanks to 300 bytes.
    QByteArray userPresetRecords() const;
    // Where such records would be kept: the application folder + "XY_vir2pro.ini".
    static QString presetRecordsFileName();
    // Empties the list; current and lastFactoryPreset keep their values.
    void clearPresets();

private:
    struct Preset {
        QByteArray name;
        qint64 xa, xb, ya, yb;
    };
    static bool readBlock(const QByteArray& block, Preset& out, qint64 lastRow);
    qint64 slot(const std::vector<qint64>& list) const { return hasCurrent() ? list[size_t(current)] : -1; }
    void setSlot(std::vector<qint64>& list, qint64 row)
    {
        if (hasCurrent())
            list[size_t(current)] = row;
    }
    qint64 parameterOf(qint64 row) const;
};
