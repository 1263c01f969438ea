#pragma once
#include "generator/GeneratParClass.h"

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
class PadPresetClass {
public:
    static constexpr int PadBlockSize = 100;
    // The pad's current preset, kept in the preference folder.
    static constexpr const char* PadFileName = "soundPad.prfn";
    static constexpr int PadNameBytes = 60;

    std::vector<QByteArray> PST_Name;
    std::vector<qint64> PST_XA, PST_XB, PST_YA, PST_YB;
    qint64 PST_Factory_Size = 0; // index of the last factory preset
    qint64 Cur_Pad = 0;
    GeneratParPtr GPC;

    // Builds the generator and the factory presets.
    void Constructor();
    void Factory();
    void AddPreset(const QByteArray& name, qint64 xa, qint64 xb, qint64 ya, qint64 yb);
    // The last preset's index (-1 for an empty list).
    qint64 Size() const { return qint64(PST_Name.size()) - 1; }

    // Pops the preset names up through menus at screen position (x, y): the chosen index, -1
    // when dismissed.
    qint64 Select_Preset(ModPop::MenuPresenter& menus, qint64 x, qint64 y) const;
    // The menu of Select_Preset: one item per preset, tag = its index.
    Vir2Module::MenuItem presetMenu() const;

    void set_CurPad(qint64 index) { Cur_Pad = index; }
    // True when the current preset exists; the readers below give "" and -1 otherwise, and
    // the setters change nothing.
    bool hasCurrent() const { return Cur_Pad >= 0 && Cur_Pad <= Size(); }
    QByteArray get_Pad_Name() const;
    qint64 get_Pad_XA() const { return slot(PST_XA); }
    qint64 get_Pad_XB() const { return slot(PST_XB); }
    qint64 get_Pad_YA() const { return slot(PST_YA); }
    qint64 get_Pad_YB() const { return slot(PST_YB); }
    void set_Pad_XA(qint64 row) { setSlot(PST_XA, row); }
    void set_Pad_XB(qint64 row) { setSlot(PST_XB, row); }
    void set_Pad_YA(qint64 row) { setSlot(PST_YA, row); }
    void set_Pad_YB(qint64 row) { setSlot(PST_YB, row); }
    // The program byte of a slot of the current preset: -1 for none and for a row outside the
    // generator's table.
    qint64 Par_Pad_XA() const { return parameterOf(get_Pad_XA()); }
    qint64 Par_Pad_XB() const { return parameterOf(get_Pad_XB()); }
    qint64 Par_Pad_YA() const { return parameterOf(get_Pad_YA()); }
    qint64 Par_Pad_YB() const { return parameterOf(get_Pad_YB()); }

    // The current preset as a new pad block.
    QByteArray Pad_Collect() const;
    // Appends the preset of a pad block and makes it current; a block under 100 bytes adds
    // nothing. Rows outside the generator's table read as none.
    void Pad_Add(const QByteArray& block);
    // Overwrites preset n with the preset of a pad block (n must exist); Cur_Pad stays.
    void Pad_Apply(const QByteArray& block, qint64 n);
    // The presets after the factory ones as 300-byte text records: the name blank-padded or cut
    // to 100 bytes, the rows X A, X B, Y A, Y B as four digits each, blanks to 300 bytes.
    QByteArray CollectXYPresets() const;
    // Where such records would be kept: the application folder + "XY_vir2pro.ini".
    static QString XY_fileName();
    // Empties the list; Cur_Pad and PST_Factory_Size keep their values.
    void PST_Clear();

private:
    struct Preset {
        QByteArray name;
        qint64 xa, xb, ya, yb;
    };
    static bool readBlock(const QByteArray& block, Preset& out, qint64 lastRow);
    qint64 slot(const std::vector<qint64>& list) const { return hasCurrent() ? list[size_t(Cur_Pad)] : -1; }
    void setSlot(std::vector<qint64>& list, qint64 row)
    {
        if (hasCurrent())
            list[size_t(Cur_Pad)] = row;
    }
    qint64 parameterOf(qint64 row) const;
};
