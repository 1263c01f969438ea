/*
 * Holds an XY pad's presets as one vector of Preset records. build makes the breeding table and
 * the seven factory presets, and the current index drives every read, write and outgoing pad
 * block. Each 100-byte pad block carries one preset, encoded and decoded row by row through putRow
 * and rowAt; addBlock appends and selects the new preset, while applyBlock replaces one in place.
 * Rows become program bytes through the table's rowByte, and presets after the last factory one go
 * out as 300-byte text records.
 */
#include "generator/PadPresets.h"

#include "platform/AppPaths.h"
#include "commands/ProgramCommands.h"
#include "files/SettingsFileNames.h"

namespace {

// Byte pairs of the pad block.
constexpr int XAByte = 60, YAByte = 70, XBByte = 80, YBByte = 90;
// A row above 10000 reads as none, which covers the 255, 255 marker (65535).
constexpr int HighestRowRead = 10000;
constexpr int RecordNameBytes = 100, RecordBytes = 300;

void putRow(QByteArray& block, int at, int row)
{
    // -1 is written as 255, 255; other rows are written as high then low byte, so 1000 becomes 3,
    // 232.
    if (row == -1) {
        block[at] = char(255);
        block[at + 1] = char(255);
        return;
    }
    block[at] = char(quint8(row / 256));
    block[at + 1] = char(quint8(row % 256));
}

int rowAt(const QByteArray& block, int at, int lastRow)
{
    // Bytes 3, 232 give 1000; a table whose last row is below 1000 turns that into -1.
    const int row = int(quint8(block.at(at))) * 256 + quint8(block.at(at + 1));
    // Beyond the highest row a block may carry it means none; beyond the table it names no
    // parameter either, so such a row is taken as none as well.
    return row > HighestRowRead || row > lastRow ? -1 : row;
}

} // namespace

void PadPresets::build()
{
    // The table is made first so that parameterOf and the block readers have a last row to check
    // against.
    table_ = std::make_shared<BreedingTable>();
    addFactoryPresets();
}

void PadPresets::addFactoryPresets()
{
    // Arguments are name, X A, X B, Y A, Y B, with -1 for an empty slot.
    addPreset("Osc 1-2 Shaping", 14, 27, 15, 26);
    addPreset("Osc 3-4 Shaping", 16, 29, 17, 28);
    addPreset("Osc Levels", 0, 1, 2, 3);
    addPreset("Arp", 239, -1, -1, 240);
    addPreset("Character Girth", 116, -1, -1, 119);
    addPreset("Character Air Girth", 115, 116, -1, 119);
    addPreset("Envelope Amt", 74, -1, 97, 104);
    // This records index 6, the last of the seven factory presets.
    lastFactoryPreset_ = lastIndex();
}

void PadPresets::addPreset(const QByteArray& name, int xa, int xb, int ya, int yb)
{
    presets_.push_back(Preset{name, xa, xb, ya, yb});
}

ParameterMap::MenuItem PadPresets::presetMenu() const
{
    ParameterMap::MenuItem root = ParameterMap::MenuItem::menu(QString());
    for (int i = 0; i <= lastIndex(); ++i)
        root.children.push_back(ParameterMap::MenuItem::item(QString::fromLatin1(name(i)), i));
    return root;
}

int PadPresets::popUpPresetMenu(ProgramCommands::MenuPresenter& menus, QPoint at) const
{
    const int chosen = menus.popUp(presetMenu(), at);
    // A tag outside the list, including a dismissal, becomes -1.
    return chosen >= 0 && chosen <= lastIndex() ? chosen : -1;
}

QByteArray PadPresets::currentName() const
{
    return hasCurrent() ? currentPreset().name : QByteArray();
}

int PadPresets::parameterOf(int row) const
{
    // Negative rows, such as -1 for none, are returned unchanged.
    if (row < 0)
        return row;
    if (!table_ || !table_->isRow(row))
        return -1;
    // The table gives the program byte of a row it holds.
    return table_->rowByte(row);
}

QByteArray PadPresets::currentBlock() const
{
    // The zero-filled start leaves unused bytes at 0 and pads a short name with zeros.
    QByteArray block(PadBlockSize, '\0');
    const QByteArray name = currentName().left(PadNameBytes);
    block.replace(0, name.size(), name);
    putRow(block, XAByte, xRowA());
    putRow(block, YAByte, yRowA());
    putRow(block, XBByte, xRowB());
    putRow(block, YBByte, yRowB());
    return block;
}

bool PadPresets::readBlock(const QByteArray& block, Preset& out, int lastRow)
{
    if (block.size() < PadBlockSize)
        return false;
    // The name ends at the last nonzero byte of the first 60; an all-zero field yields an empty
    // name.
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

void PadPresets::addBlock(const QByteArray& block)
{
    Preset p;
    // Without a table, rows are checked only against 10000.
    if (!readBlock(block, p, table_ ? table_->lastRow() : HighestRowRead))
        return;
    presets_.push_back(std::move(p));
    // The appended preset is the last one and becomes current.
    current_ = lastIndex();
}

void PadPresets::applyBlock(const QByteArray& block, int n)
{
    Preset p;
    // n is checked before the block is read; either failure leaves the list unchanged.
    if (n < 0 || n > lastIndex() || !readBlock(block, p, table_ ? table_->lastRow() : HighestRowRead))
        return;
    // The whole preset is replaced, and current is not touched.
    presets_[std::size_t(n)] = std::move(p);
}

QByteArray PadPresets::userPresetRecords() const
{
    QByteArray out;
    // With only the factory presets, the loop does not run and the result is empty.
    for (int i = lastFactoryPreset_ + 1; i <= lastIndex(); ++i) {
        const Preset& preset = presets_[std::size_t(i)];
        QByteArray record = preset.name.left(RecordNameBytes).leftJustified(RecordNameBytes, ' ');
        // Rows print as four characters, 240 as 0240 and -1 as -001, before the record is
        // blank-padded to 300 bytes.
        for (int row : {preset.xa, preset.xb, preset.ya, preset.yb})
            record += (row < 0 ? "-" + QByteArray::number(-row).rightJustified(3, '0')
                               : QByteArray::number(row).rightJustified(4, '0'));
        out += record.left(RecordBytes).leftJustified(RecordBytes, ' ');
    }
    return out;
}

QString PadPresets::presetRecordsFileName()
{
    // The folder path and file name are concatenated with no separator inserted.
    return platform::AppPaths::appFolderPath() + QStringLiteral("XY_") + SettingsFileNames::settingsFileName();
}
