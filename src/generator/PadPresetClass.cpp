/*
 * Keeps an XY pad's presets as five parallel vectors indexed alike (the name and the X A, X B, Y A
 * and Y B rows), seeded by Constructor with seven factory presets. Presets move in and out as
 * 100-byte pad blocks: putRow and rowAt encode one row as two bytes, readBlock decodes a whole
 * block, Pad_Add appends and Pad_Apply overwrites. The accessors act on Cur_Pad and turn rows into
 * program bytes through GPC's GenPar_Inx table. CollectXYPresets writes the non-factory presets as
 * fixed-width text records.
 */
#include "generator/PadPresetClass.h"

#include "platform/Migration_Module.h"
#include "commands/ModPop.h"
#include "files/Declaration_Module_files.h"

namespace {

// Byte pairs of the pad block.
constexpr int XAByte = 60, YAByte = 70, XBByte = 80, YBByte = 90;
// Rows above this read as none, which also makes the 255, 255 marker (65535) decode as -1.
constexpr qint64 HighestRowRead = 10000;
constexpr int RecordNameBytes = 100, RecordBytes = 300;

void putRow(QByteArray& block, int at, qint64 row)
{
    // -1 is stored as the two bytes 255, 255; any other row is stored as high then low byte, so
    // 300 becomes 1, 44.
    if (row == -1) {
        block[at] = char(255);
        block[at + 1] = char(255);
        return;
    }
    block[at] = char(quint8(row / 256));
    block[at + 1] = char(quint8(row % 256));
}

qint64 rowAt(const QByteArray& block, int at, qint64 lastRow)
{
    // Bytes 1, 44 give 300, which stays 300 if lastRow is at least 300 and becomes -1 otherwise.
    const qint64 row = qint64(quint8(block.at(at))) * 256 + quint8(block.at(at + 1));
    // Beyond the highest row a block may carry it means none; beyond the table it names no
    // parameter either, so such a row is taken as none as well.
    return row > HighestRowRead || row > lastRow ? -1 : row;
}

} // namespace

void PadPresetClass::Constructor()
{
    // The generator must exist before any row is turned into a program byte; Factory only fills
    // the lists.
    GPC = std::make_shared<GeneratParClass>();
    Factory();
}

void PadPresetClass::Factory()
{
    // Arguments are name, X A, X B, Y A, Y B, with -1 for an empty slot, so Arp moves row 239 on
    // the X axis and row 240 on the Y axis.
    AddPreset("Osc 1-2 Shaping", 14, 27, 15, 26);
    AddPreset("Osc 3-4 Shaping", 16, 29, 17, 28);
    AddPreset("Osc Levels", 0, 1, 2, 3);
    AddPreset("Arp", 239, -1, -1, 240);
    AddPreset("Character Girth", 116, -1, -1, 119);
    AddPreset("Character Air Girth", 115, 116, -1, 119);
    AddPreset("Envelope Amt", 74, -1, 97, 104);
    // With seven presets this records index 6, the boundary that CollectXYPresets starts after.
    PST_Factory_Size = Size();
}

void PadPresetClass::AddPreset(const QByteArray& name, qint64 xa, qint64 xb, qint64 ya, qint64 yb)
{
    // All five vectors grow together, so one index names the same preset in each.
    PST_Name.push_back(name);
    PST_XA.push_back(xa);
    PST_XB.push_back(xb);
    PST_YA.push_back(ya);
    PST_YB.push_back(yb);
}

Vir2Module::MenuItem PadPresetClass::presetMenu() const
{
    Vir2Module::MenuItem root = Vir2Module::MenuItem::menu(QString());
    for (qint64 i = 0; i <= Size(); ++i)
        root.children.push_back(Vir2Module::MenuItem::item(QString::fromLatin1(PST_Name[size_t(i)]), int(i)));
    return root;
}

qint64 PadPresetClass::Select_Preset(ModPop::MenuPresenter& menus, qint64 x, qint64 y) const
{
    // Any tag outside 0 to Size, including a dismissal code, comes back as -1.
    const int chosen = menus.popUp(presetMenu(), QPoint(int(x), int(y)));
    return chosen >= 0 && chosen <= Size() ? chosen : -1;
}

QByteArray PadPresetClass::get_Pad_Name() const
{
    return hasCurrent() ? PST_Name[size_t(Cur_Pad)] : QByteArray();
}

qint64 PadPresetClass::parameterOf(qint64 row) const
{
    // Negative rows pass through unchanged, so none stays -1.
    if (row < 0)
        return row;
    if (!GPC || !GPC->isRow(row))
        return -1;
    // GenPar_Inx maps a generator table row to its program byte.
    return GPC->GenPar_Inx[size_t(row)];
}

QByteArray PadPresetClass::Pad_Collect() const
{
    // The block starts all zero, so bytes the layout leaves unused stay 0 and a name under 60
    // bytes is zero-filled.
    QByteArray block(PadBlockSize, '\0');
    const QByteArray name = get_Pad_Name().left(PadNameBytes);
    block.replace(0, name.size(), name);
    putRow(block, XAByte, get_Pad_XA());
    putRow(block, YAByte, get_Pad_YA());
    putRow(block, XBByte, get_Pad_XB());
    putRow(block, YBByte, get_Pad_YB());
    return block;
}

bool PadPresetClass::readBlock(const QByteArray& block, Preset& out, qint64 lastRow)
{
    if (block.size() < PadBlockSize)
        return false;
    // Trailing zero bytes of the 60-byte name field are dropped; zeros inside the name stay, and
    // an all-zero field gives an empty name.
    int last = PadNameBytes - 1;
    while (last >= 0 && block.at(last) == 0)
        --last;
    out.name = block.left(last + 1);
    out.xa = rowAt(block, XAByte, lastRow);
    out.ya = rowAt(block, YAByte, lastRow);
    out.xb = rowAt(block, XBByte, lastRow);
    out.yb = rowAt(block, YBByte, lastRow);
    return true;
}

void PadPresetClass::Pad_Add(const QByteArray& block)
{
    Preset p;
    // Rows are checked against the generator's last row, or only against 10000 when no generator
    // exists.
    if (!readBlock(block, p, GPC ? GPC->GenPar_Count : HighestRowRead))
        return;
    AddPreset(p.name, p.xa, p.xb, p.ya, p.yb);
    // The new preset is the last one, so it becomes current.
    Cur_Pad = Size();
}

void PadPresetClass::Pad_Apply(const QByteArray& block, qint64 n)
{
    Preset p;
    // An out-of-range n or a short block leaves every preset as it was.
    if (n < 0 || n > Size() || !readBlock(block, p, GPC ? GPC->GenPar_Count : HighestRowRead))
        return;
    const size_t i = size_t(n);
    PST_Name[i] = p.name;
    PST_XA[i] = p.xa;
    PST_XB[i] = p.xb;
    PST_YA[i] = p.ya;
    PST_YB[i] = p.yb;
}

QByteArray PadPresetClass::CollectXYPresets() const
{
    QByteArray out;
    // The loop starts just after the last factory preset, so it writes no records while only
    // factory presets exist.
    for (qint64 i = PST_Factory_Size + 1; i <= Size(); ++i) {
        const size_t k = size_t(i);
        QByteArray record = PST_Name[k].left(RecordNameBytes).leftJustified(RecordNameBytes, ' ');
        // Each row takes four characters, so 5 becomes 0005 and -1 becomes -001; a record holds
        // 116 meaningful bytes before blank padding to 300.
        for (qint64 row : {PST_XA[k], PST_XB[k], PST_YA[k], PST_YB[k]})
            record += (row < 0 ? "-" + QByteArray::number(-row).rightJustified(3, '0')
                               : QByteArray::number(row).rightJustified(4, '0'));
        out += record.left(RecordBytes).leftJustified(RecordBytes, ' ');
    }
    return out;
}

QString PadPresetClass::XY_fileName()
{
    // The three parts are joined as they are, with no separator added.
    return Migration_Module::app_App_Path() + QStringLiteral("XY_") + Declaration_Module::INI_File_Name();
}

void PadPresetClass::PST_Clear()
{
    // Only the vectors are emptied; Cur_Pad may then point past the end, which hasCurrent reports
    // as no current preset.
    PST_Name.clear();
    PST_XA.clear();
    PST_XB.clear();
    PST_YA.clear();
    PST_YB.clear();
}
