#include "files/FileDialogs.h"

#include "files/FileSession.h"
#include "files/DataFiles.h"
#include "model/Snapshots.h"
#include "platform/AtomicFile.h"
#include "platform/Backups.h"
#include "platform/NativeFiles.h"
#include "platform/UserNotice.h"

#include <QFileInfo>

namespace FileDialogs {

namespace {

// Shorter content from a library or snapshot dialog holds no program record.
constexpr int MinimumLibraryContent = 200;

DataFiles::RecordSectionRead librarySection(const QByteArray& content)
{
    using namespace DataFiles;
    return readRecordSection(QByteArray(LibraryStart), QByteArray(LibraryEnd), content);
}

int recordCount(const QByteArray& payload) { return int(DataFiles::wholeRecords(payload).size()); }

// Keeps the file at path beside itself (as "<path>.bak", or ".bak2" and so on when that name is
// taken) when writing `records` programs over it would leave less than it holds, and tells the
// user the name. False when that copy could not be made (the file is then not replaced).
bool keepIfLarger(platform::UserNotice& notices, const QString& path, int records)
{
    if (!platform::fileStatus(path).exists)
        return true;
    QByteArray old;
    QString error;
    if (!platform::readWholeFile(path, old, &error)) {
        notices.tell(error);
        return false;
    }
    // A file with damaged entries is kept too: they are not in the list saved over it.
    const DataFiles::RecordSectionRead section = librarySection(old);
    if (old.isEmpty()
        || (section.whole && recordCount(section.payload) <= records
            && DataFiles::entriesOf(section.payload).damaged == 0))
        return true;
    QString kept;
    if (!platform::keepBackup(path, &kept, &error)) {
        notices.tell(error);
        return false;
    }
    notices.tell(QStringLiteral("\"%1\" held more than the list saved over it, so it was kept as \"%2\".")
                     .arg(platform::shownPath(QFileInfo(path).fileName()), platform::shownPath(QFileInfo(kept).fileName())));
    return true;
}

bool saveLibraryFile(FileSession& files, const QByteArray& content, const QString& suggested,
                     const std::function<bool(const QString&)>& beforeWrite = {})
{
    if (content.isEmpty()) {
        files.notices().tell(QStringLiteral("Nothing to save."));
        return false;
    }
    return chooseAndWrite(files, content, QString::fromLatin1(SaveLibraryTitle), libraryFilters(), suggested, beforeWrite)
        .written;
}

} // namespace

bool saveLibraryAs(FileSession& files, const Library& library, const QString& suggested)
{
    return saveLibraryFile(files, DataFiles::libraryFileContent(library), suggested);
}

bool saveSnapshotsAs(FileSession& files, Snapshots& snapshots, const QString& suggested)
{
    const QByteArray content = DataFiles::snapshotFileContent(snapshots);
    const int records = recordCount(librarySection(content).payload);
    const bool written = saveLibraryFile(files, content, suggested, [&files, records](const QString& path) {
        return keepIfLarger(files.notices(), path, records);
    });
    if (written)
        snapshots.markSaved();
    return written;
}

bool settleUnsavedSnapshots(FileSession& files, Snapshots& snapshots)
{
    const int unsaved = snapshots.unsavedCount();
    if (unsaved == 0)
        return true;
    // The snapshots exist nowhere else: they go with the run only once the user says so.
    const QString which = unsaved == 1 ? QStringLiteral("1 snapshot has")
                                       : QStringLiteral("%1 snapshots have").arg(unsaved);
    const platform::UserNotice::Answer answer = files.notices().askYesNoCancel(
        QStringLiteral("Save changes in the snapshot list? %1 not been saved and will be lost when the editor quits.")
            .arg(which));
    return platform::settleUnsavedChanges(answer, [&] { return saveSnapshotsAs(files, snapshots); })
           != platform::UnsavedChanges::Kept;
}

void importIntoLibrary(FileSession& files, Library& library)
{
    const ChosenFile file = openAndRead(files, QString::fromLatin1(LoadProgramsTitle), importFilters());
    if (!dialogContentUsable(files.notices(), file, MinimumLibraryContent))
        return;
    if (!loadIntoLibrary(files.notices(), library, file.content))
        tellNothingFiled(files.notices(), file.path, file.content);
}

void tellNothingFiled(platform::UserNotice& notices, const QString& path, const QByteArray& content)
{
    using namespace DataFiles;
    // A reader that found programs has told the user why it filed none, or its question was
    // answered Cancel.
    const ProgramDumpCount dumps = countProgramDumps(splitSysexFile(content));
    if (!recordSection(QByteArray(LibraryStart), QByteArray(LibraryEnd), content).isEmpty()
        || content.size() > MaxSysexFileBytes || dumps.any()
        || (isSingleProgramLength(content.size()) && !singleProgramRecord(content).isEmpty()))
        return;
    tellNotLoaded(notices, path, noProgramsReason(dumps.editBuffers, QStringLiteral("file in the library")));
}

bool loadIntoLibrary(platform::UserNotice& notices, Library& library, const QByteArray& content)
{
    using namespace DataFiles;
    const RecordSectionRead section = readRecordSection(QByteArray(LibraryStart), QByteArray(LibraryEnd), content);
    if (section.payload.isEmpty())
        return loadSysexIntoLibrary(notices, library, content)
               || fileSingleProgramInLibrary(notices, library, content);
    // A library file is read as one, also when it is damaged: its bytes are no SysEx file.
    int damaged = 0;
    const bool loaded = loadLibraryContent(notices, library, content, &damaged);
    if (damaged > 0)
        notices.tell(QStringLiteral("The library file is damaged: %1; only the programs that could be read "
                                    "were added to the library.")
                         .arg(unreadEntries(damaged)));
    else if (!section.closed)
        notices.tell(QStringLiteral("The library file is damaged: only the programs that could be read "
                                          "were added to the library."));
    return loaded || !wholeRecords(section.payload).empty();
}

int loadSnapshots(FileSession& files, Snapshots& snapshots)
{
    const ChosenFile chosen = openAndRead(files, QString::fromLatin1(LoadProgramsTitle), libraryFilters());
    if (!chosen.chosen())
        return 0;
    const QByteArray& content = chosen.content;
    const QFileInfo file(chosen.path);
    if (content.isEmpty() && !(file.isFile() && file.size() == 0))
        return 0; // unreadable: the user was told why
    const DataFiles::RecordSectionRead section = librarySection(content);
    const int before = snapshots.count();
    int damaged = 0;
    DataFiles::loadSnapshotContent(snapshots, content, &damaged);
    const int added = snapshots.count() - before;
    const QString name = file.fileName();
    if (section.payload.isEmpty())
        files.notices().tell(QStringLiteral("\"%1\" holds no programs.").arg(name));
    else if (!section.closed || damaged > 0)
        files.notices().tell(QStringLiteral("\"%1\" is damaged: %2 programs could be loaded%3.")
                                 .arg(name, QString::number(added), DataFiles::unreadEntriesClause(damaged)));
    return added;
}

} // namespace FileDialogs
