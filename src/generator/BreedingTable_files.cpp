#include "files/PreferenceFiles.h"
#include "generator/BreedingTable.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// Layout of a settings file: exclusions, switches, pad block, then (only in files of at least
// 2200 bytes, never written here) the parent-pair record.
constexpr int FilterOffset = 0;
constexpr int ButtonOffset = 1000;
constexpr int PadOffset = 2000;
constexpr int MomDadOffset = 2100;
constexpr int SavedSize = 2100;
constexpr int WithMomDadSize = 2200;
constexpr int SwitchesRead = 121; // switches 0-120

void copyInto(QByteArray& target, const QByteArray& source, int offset, int count)
{
    const qsizetype n = std::min<qsizetype>({qsizetype(count), target.size(), source.size() - offset});
    if (n > 0)
        std::copy_n(source.constData() + offset, n, target.data());
}

} // namespace

QString BreedingTable::settingsFileName(int channel)
{
    switch (channel) {
    case GeneratorChannel: return QStringLiteral("soundGen.prfn");
    case MorpherChannel: return QStringLiteral("soundMorph.prfn");
    default: return QString();
    }
}

bool BreedingTable::loadSettings(int channel)
{
    const QString name = settingsFileName(channel);
    if (name.isEmpty())
        return false;
    // A file far longer than the layout is not a settings file: not even read.
    const QString folder = PreferenceFiles::folderPath();
    if (!folder.isEmpty() && QFileInfo(folder + name).size() > LongestSettingsFile)
        return false;
    const QByteArray block = PreferenceFiles::load(name);
    // Every section the load copies must be there; anything shorter changes nothing.
    if (block.size() < SavedSize || block.size() > LongestSettingsFile)
        return false;
    copyInto(rowExclusions_, block, FilterOffset, lastRow_ + 1);
    copyInto(groupSwitches_, block, ButtonOffset, SwitchesRead);
    copyInto(padBlock_, block, PadOffset, PadBytes);
    if (block.size() < WithMomDadSize)
        resetParentPair(channel);
    else
        copyInto(parentPair_, block, MomDadOffset, MomDadBytes);
    return true;
}

bool BreedingTable::saveSettings(int channel) const
{
    const QString name = settingsFileName(channel);
    if (name.isEmpty())
        return false;
    QByteArray block;
    block.reserve(SavedSize);
    block.append(rowExclusions_).append(groupSwitches_).append(padBlock_);
    return PreferenceFiles::save(name, block);
}
