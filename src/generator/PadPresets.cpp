#include "generator/PadPresets.h"

#include "platform/AppPaths.h"
#include "commands/ProgramCommands.h"
#include "files/SettingsFileNames.h"

namespace {

// Byte pairs of the pad block.
constexpr int XAByte = 60, YAByte = 70, XBByte = 80, YBByte = 90;
constexpr qint64 HighestRowRead = 10000;
constexpr int RecordNameBytes = 100, RecordBytes = 300;

void putRow(QByteArray& block, int at, qint64 row)
{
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
    const qint64 row = qint64(quint8(block.at(at))) * 256 + quint8(block.at(at + 1));
    // Beyond the highest row a block may carry it means none; beyond the table it names no
    // parameter either, so such a row is taken as none as well.
    return row > HighestRowRead || row > lastRow ? -1 : row;
}

} // namespace

void PadPresets::build()
{
    table = std::make_shared<BreedingTable>();
    addFactoryPresets();
}

void PadPresets::addFactoryPresets()
{
    addPreset("Osc 1-2 Shaping", 14, 27, 15, 26);
    addPreset("Osc 3-4 Shaping", 16, 29, 17, 28);
    addPreset("Osc Levels", 0, 1, 2, 3);
    addPreset("Arp", 239, -1, -1, 240);
    addPreset("Character Girth", 116, -1, -1, 119);
    addPreset("Character Air Girth", 115, 116, -1, 119);
    addPreset("Envelope Amt", 74, -1, 97, 104);
    lastFactoryPreset = lastIndex();
}

void PadPresets::addPreset(const QByteArray& name, qint64 xa, qint64 xb, qint64 ya, qint64 yb)
{
    names.push_back(name);
    xRowsA.push_back(xa);
    xRowsB.push_back(xb);
    yRowsA.push_back(ya);
    yRowsB.push_back(yb);
}

ParameterMap::MenuItem PadPresets::presetMenu() const
{
    ParameterMap::MenuItem root = ParameterMap::MenuItem::menu(QString());
    for (qint64 i = 0; i <= lastIndex(); ++i)
        root.children.push_back(ParameterMap::MenuItem::item(QString::fromLatin1(names[size_t(i)]), int(i)));
    return root;
}

qint64 PadPresets::popUpPresetMenu(ProgramCommands::MenuPresenter& menus, qint64 x, qint64 y) const
{
    const int chosen = menus.popUp(presetMenu(), QPoint(int(x), int(y)));
    return chosen >= 0 && chosen <= lastIndex() ? chosen : -1;
}

QByteArray PadPresets::currentName() const
{
    return hasCurrent() ? names[size_t(current)] : QByteArray();
}

qint64 PadPresets::parameterOf(qint64 row) const
{
    if (row < 0)
        return row;
    if (!table || !table->isRow(row))
        return -1;
    return table->rowByte[size_t(row)];
}

QByteArray PadPresets::currentBlock() const
{
    QByteArray block(PadBlockSize, '\0');
    const QByteArray name = currentName().left(PadNameBytes);
    block.replace(0, name.size(), name);
    putRow(block, XAByte, xRowA());
    putRow(block, YAByte, yRowA());
    putRow(block, XBByte, xRowB());
    putRow(block, YBByte, yRowB());
    return block;
}

bool PadPresets::readBlock(const QByteArray& block, Preset& out, qint64 lastRow)
{
    if (block.size() < PadBlockSize)
        return false;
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
    if (!readBlock(block, p, table ? table->lastRow : HighestRowRead))
        return;
    addPreset(p.name, p.xa, p.xb, p.ya, p.yb);
    current = lastIndex();
}

void PadPresets::applyBlock(const QByteArray& block, qint64 n)
{
    Preset p;
    if (n < 0 || n > lastIndex() || !readBlock(block, p, table ? table->lastRow : HighestRowRead))
        return;
    const size_t i = size_t(n);
    names[i] = p.name;
    xRowsA[i] = p.xa;
    xRowsB[i] = p.xb;
    yRowsA[i] = p.ya;
    yRowsB[i] = p.yb;
}

QByteArray PadPresets::userPresetRecords() const
{
    QByteArray out;
    for (qint64 i = lastFactoryPreset + 1; i <= lastIndex(); ++i) {
        const size_t k = size_t(i);
        QByteArray record = names[k].left(RecordNameBytes).leftJustified(RecordNameBytes, ' ');
        for (qint64 row : {xRowsA[k], xRowsB[k], yRowsA[k], yRowsB[k]})
            record += (row < 0 ? "-" + QByteArray::number(-row).rightJustified(3, '0')
                               : QByteArray::number(row).rightJustified(4, '0'));
        out += record.left(RecordBytes).leftJustified(RecordBytes, ' ');
    }
    return out;
}

QString PadPresets::presetRecordsFileName()
{
    return AppPaths::appFolderPath() + QStringLiteral("XY_") + SettingsFileNames::settingsFileName();
}

void PadPresets::clearPresets()
{
    names.clear();
    xRowsA.clear();
    xRowsB.clear();
    yRowsA.clear();
    yRowsB.clear();
}
