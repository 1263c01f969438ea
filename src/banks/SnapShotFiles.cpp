/*
 * Saves the snapshot list to a library file and loads one back into it. Saving builds the content,
 * asks the save chooser for a path, and backs up an existing file that would lose records before
 * writing over it. Loading asks the open chooser, reads the file and passes it to Load_Snap_File.
 * The number added is taken as the change in SnapPrgCount, and damage is judged from the library
 * section. When no chooser is installed, both functions stop as if the user had cancelled.
 */
#include "banks/SnapShotFiles.h"

#include "banks/QSnapShots.h"
#include "files/VUD_FileL_Module.h"
#include "platform/AtomicFile.h"
#include "platform/UserNotice.h"

#include <QFileInfo>

namespace SnapShotFiles {

namespace {

Choosers choosers;

VUD_FileL_Module::RecordSectionRead librarySection(const QByteArray& content)
{
    using namespace VUD_FileL_Module;
    return ReadRecordSection(QByteArray(LibraryStart, 13), QByteArray(LibraryEnd, 13), content);
}

int recordCount(const QByteArray& payload) { return int(VUD_FileL_Module::WholeRecords(payload).size()); }

// Keeps the file at path as "<path>.bak" when writing `records` programs over it would leave
// less than it holds. False when that copy could not be made (the file is then not replaced).
bool keepIfLarger(const QString& path, int records)
{
    // A path that names no regular file, such as a new one, needs no backup.
    if (!QFileInfo(path).isFile())
        return true;
    QByteArray old;
    QString error;
    if (!platform::readWholeFile(path, old, &error)) {
        platform::tellUser(error);
        return false;
    }
    const VUD_FileL_Module::RecordSectionRead section = librarySection(old);
    // The old file is overwritten without a backup when it is empty, or when its library section
    // is whole and holds no more records than will be written. For example, 10 old records written
    // over by 12 need no backup, but 10 written over by 8 are copied first.
    if (old.isEmpty() || (section.whole && recordCount(section.payload) <= records))
        return true;
    if (!platform::writeFileAtomically(path + QString::fromLatin1(VUD_FileL_Module::BackupSuffix), old, &error)) {
        platform::tellUser(error);
        return false;
    }
    return true;
}

} // namespace

void setChoosers(Choosers c) { choosers = std::move(c); }

bool Save_Snap_Shots()
{
    const QByteArray content = VUD_FileL_Module::SnapshotFileContent();
    if (content.isEmpty()) {
        platform::tellUser(QStringLiteral("Nothing to save."));
        return false;
    }
    const QString path = choosers.chooseSave ? choosers.chooseSave(QString::fromLatin1(SaveTitle)) : QString();
    if (path.isEmpty())
        return false;
    // A failed backup stops the save before the file is touched.
    if (!keepIfLarger(path, recordCount(librarySection(content).payload)))
        return false;
    QString error;
    if (!platform::writeFileAtomically(path, content, &error)) {
        platform::tellUser(error);
        return false;
    }
    return true;
}

int Load_Snap_Shots()
{
    const QString path = choosers.chooseOpen ? choosers.chooseOpen(QString::fromLatin1(LoadTitle)) : QString();
    if (path.isEmpty())
        return 0;
    QByteArray content;
    QString error;
    if (!platform::readWholeFile(path, content, &error)) {
        platform::tellUser(error);
        return 0;
    }
    const VUD_FileL_Module::RecordSectionRead section = librarySection(content);
    // The added count is measured around Load_Snap_File, so it reflects what was actually appended
    // to the list.
    const int before = QSnapShots::SnapPrgCount;
    VUD_FileL_Module::Load_Snap_File(content);
    const int added = QSnapShots::SnapPrgCount - before;
    const QString name = QFileInfo(path).fileName();
    // The user is told when the file has no payload, or when the payload is not whole or not a
    // multiple of RecordSize. Otherwise the load reports nothing.
    if (section.payload.isEmpty())
        platform::tellUser(QStringLiteral("\"%1\" holds no programs.").arg(name));
    else if (!section.whole || section.payload.size() % VUD_FileL_Module::RecordSize != 0)
        platform::tellUser(QStringLiteral("\"%1\" is damaged: %2 programs could be loaded.").arg(name).arg(added));
    return added;
}

void resetForTests() { choosers = {}; }

} // namespace SnapShotFiles
