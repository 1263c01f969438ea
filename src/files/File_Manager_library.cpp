/*
 * Saves and loads program libraries and snapshot sets through the dialogs of File_Manager. Library
 * bytes hold a record section framed by LibraryStart and LibraryEnd: ReadRecordSection finds it
 * and tells whether it is whole, and WholeRecords counts the complete records in it. A snapshot
 * save passes keepIfLarger as the hook File_Save_As calls after the choice, so a chosen file that
 * would lose records is first copied aside. An import falls back from the library reader to the
 * SysEx and single-program readers when the bytes hold no section.
 */
#include "files/File_Manager.h"

#include "files/FileSession.h"
#include "files/VUD_FileL_Module.h"
#include "model/Snapshots.h"
#include "platform/AtomicFile.h"
#include "platform/UserNotice.h"

#include <QFileInfo>

namespace File_Manager {

namespace {

// Shorter content from a library or snapshot dialog holds no program record.
constexpr int MinimumLibraryContent = 200;

VUD_FileL_Module::RecordSectionRead librarySection(const QByteArray& content)
{
    using namespace VUD_FileL_Module;
    return ReadRecordSection(QByteArray(LibraryStart), QByteArray(LibraryEnd), content);
}

int recordCount(const QByteArray& payload) { return int(VUD_FileL_Module::WholeRecords(payload).size()); }

// Keeps the file at path as "<path>.bak" when writing `records` programs over it would leave
// less than it holds. False when that copy could not be made (the file is then not replaced).
bool keepIfLarger(platform::UserNotice& notices, const QString& path, int records)
{
    if (!QFileInfo(path).isFile())
        return true;
    QByteArray old;
    QString error;
    if (!platform::readWholeFile(path, old, &error)) {
        notices.Notice(error);
        return false;
    }
    const VUD_FileL_Module::RecordSectionRead section = librarySection(old);
    // No copy is made for an empty old file, or for a whole section with no more records than the
    // new save. E.g. an old file of 50 records under a save of 30 is copied, and so is any old
    // file whose section is not whole.
    if (old.isEmpty() || (section.whole && recordCount(section.payload) <= records))
        return true;
    // A failed copy returns false, which stops File_Save_As before the old file is replaced.
    if (!platform::writeFileAtomically(path + QString::fromLatin1(VUD_FileL_Module::BackupSuffix), old, &error)) {
        notices.Notice(error);
        return false;
    }
    return true;
}

bool saveLibraryFile(FileSession& files, const QByteArray& content, const QString& suggested,
                     const std::function<bool(const QString&)>& beforeWrite = {})
{
    if (content.isEmpty()) {
        files.notices().Notice(QStringLiteral("Nothing to save."));
        return false;
    }
    return File_Save_As(files, content, QString::fromLatin1(SaveLibraryTitle), LibraryFilters(), suggested, beforeWrite);
}

} // namespace

bool Save_Library_As(FileSession& files, const Library& library, const QString& suggested)
{
    return saveLibraryFile(files, VUD_FileL_Module::LibraryFileContent(library), suggested);
}

bool Save_Snap_Shots(FileSession& files, const Snapshots& snapshots, const QString& suggested)
{
    const QByteArray content = VUD_FileL_Module::SnapshotFileContent(snapshots);
    const int records = recordCount(librarySection(content).payload);
    // records is counted from the very bytes about to be written; the hook runs inside
    // File_Save_As, while files is still alive.
    return saveLibraryFile(files, content, suggested, [&files, records](const QString& path) {
        return keepIfLarger(files.notices(), path, records);
    });
}

void Load_Library_Import_As(FileSession& files, Library& library)
{
    const QByteArray content = File_Load_As(files, QString::fromLatin1(LoadProgramsTitle), ImportFilters());
    // Cancels, failed reads and content under 200 bytes all end here with no notice.
    if (content.size() < MinimumLibraryContent)
        return;
    LoadIntoLibrary(files.session(), files.notices(), library, content);
}

bool LoadIntoLibrary(EditSession& session, platform::UserNotice& notices, Library& library, const QByteArray& content)
{
    using namespace VUD_FileL_Module;
    const RecordSectionRead section = ReadRecordSection(QByteArray(LibraryStart), QByteArray(LibraryEnd), content);
    // With no payload between the markers, the bytes are tried as a SysEx file, then as a single
    // program; the second reader runs only when the first fails.
    if (section.payload.isEmpty())
        return Load_LibrarySysex_File(session, notices, library, content)
               || Load_Program_Single_to_Lib(notices, library, content);
    // A library file is read as one, also when it is damaged: its bytes are no SysEx file.
    const bool loaded = Load_Library_File(notices, library, content);
    if (!section.whole)
        notices.Notice(QStringLiteral("The library file is damaged: only the programs that could be read "
                                          "were added to the library."));
    // A damaged library still counts as loaded when its section held any whole record.
    return loaded || !WholeRecords(section.payload).empty();
}

int Load_Snap_Shots(FileSession& files, Snapshots& snapshots)
{
    const QByteArray content = File_Load_As(files, QString::fromLatin1(LoadProgramsTitle), LibraryFilters());
    if (files.FILEMAN_FileName.isEmpty())
        return 0;
    const QFileInfo file(files.FILEMAN_FileName);
    // An empty result from anything but a real zero-byte file means the read failed.
    if (content.isEmpty() && !(file.isFile() && file.size() == 0))
        return 0; // unreadable: the user was told why
    const VUD_FileL_Module::RecordSectionRead section = librarySection(content);
    const int before = snapshots.SnapPrgCount;
    VUD_FileL_Module::Load_Snap_File(snapshots, content);
    // Taken from SnapPrgCount before and after the load, so it is what Load_Snap_File added,
    // whatever the file held.
    const int added = snapshots.SnapPrgCount - before;
    const QString name = file.fileName();
    if (section.payload.isEmpty())
        files.notices().Notice(QStringLiteral("\"%1\" holds no programs.").arg(name));
    else if (!section.whole || section.payload.size() % VUD_FileL_Module::RecordSize != 0)
        files.notices().Notice(QStringLiteral("\"%1\" is damaged: %2 programs could be loaded.").arg(name).arg(added));
    return added;
}

} // namespace File_Manager
