/*
 * Moves programs between files and the library, the snapshots and the edit buffer. A
 * single-program content is either a raw record or a SysEx edit-buffer or program dump, which is
 * unpacked to a record. Library and snapshot files are one marker-framed section of records.
 * PreLoad_Lib reads the library file of the application folder at start-up, and PreSave_Lib writes
 * it through replaceFile. Both share the libraryFile damaged and backupKept state in the same way
 * as the bank files. GetFileName makes a 16-character display name from a path.
 */
#include "files/VUD_FileL_Module.h"

#include "files/VUD_FileL_Module_internal.h"
#include "files/ZZZZZ_files.h"
#include "model/EditSession.h"
#include "model/Library.h"
#include "model/Snapshots.h"
#include "model/ZZZZZ_programs.h"
#include "platform/Folders.h"
#include "platform/UserNotice.h"
#include "protocol/VUD_Protocol.h"

namespace VUD_FileL_Module {

namespace {

// The application folder's library file is read only from this size on.
constexpr int LibraryFileThreshold = 100;

void tellCategoryFull(platform::UserNotice& notices, const Library& library, int category)
{
    // The category is clamped to 0..255 before it indexes the name list.
    notices.Notice(QStringLiteral("The library category \"%1\" is full (%2 programs): not every "
                                      "program could be added.")
                           .arg(library.categoryNames()[std::size_t(qBound(0, category, 255))].trimmed())
                           .arg(Library::PlacesPerCategory));
}

// Shows the library grid again when it goes out of scope, however the filing ended.
class HiddenLibraryGrid {
public:
    // Hides the grid on construction and shows it again in the destructor, so a break or early
    // return inside the guarded block still shows it.
    explicit HiddenLibraryGrid(const Library& library) : library_(library) { library_.view().SetGridVisible(false); }
    ~HiddenLibraryGrid() { library_.view().SetGridVisible(true); }
    HiddenLibraryGrid(const HiddenLibraryGrid&) = delete;
    // Copying is deleted so that each hide is matched by exactly one show.
    HiddenLibraryGrid& operator=(const HiddenLibraryGrid&) = delete;

private:
    // Held by reference: the library must outlive the guard.
    const Library& library_;
};

void redisplayLibrary(Library& library)
{
    library.Libra_DispNumsInCat();
    library.Libra_DisplayCat(library.Cur_Cat);
}

RecordSectionRead librarySection(const QByteArray& content)
{
    return ReadRecordSection(marker(LibraryStart), marker(LibraryEnd), content);
}

} // namespace

// --- single-program files ---

bool IsSingleProgramLength(qsizetype length)
{
    // Accepted lengths are one record, one record plus a byte, or any length from EditDumpBytes to
    // ProgramDumpBytes + 1.
    return length == RecordSize || length == RecordSize + 1 || (length >= EditDumpBytes && length <= ProgramDumpBytes + 1);
}

QByteArray SingleProgramRecord(const QByteArray& content)
{
    // A raw record passes unchanged; a record plus one byte goes through the SysEx path below.
    if (content.size() == RecordSize)
        return content;
    // Takes the bytes between the first SysEx start byte and the first SysEx end byte found from
    // offset 14.
    const QByteArray inner = GET_DATA_FROM_FILE(QByteArray(1, char(VUD_Protocol::SysexStart)),
                                            QByteArray(1, char(VUD_Protocol::SysexEnd)), content);
    if (inner.isEmpty())
        return {};
    // The framing bytes are put back so classify sees a whole message.
    const QByteArray dump = char(VUD_Protocol::SysexStart) + inner + char(VUD_Protocol::SysexEnd);
    const VUD_Protocol::Kind kind = VUD_Protocol::classify(dump);
    // Only edit-buffer and program dumps give a record; any other message gives an empty result.
    if (kind != VUD_Protocol::Kind::EditBufferDump && kind != VUD_Protocol::Kind::ProgramDump)
        return {};
    return VUD_Zip::UnPackData(dump);
}

namespace {

// The program of a single-program content: a raw record goes in byte for byte, the record of
// a dump as SetData takes it.
bool singleProgram(const QByteArray& content, P2_program& program)
{
    const QByteArray record = SingleProgramRecord(content);
    if (record.size() != RecordSize)
        return false;
    // Raw content goes through SetRawRecord so that a leading empty-slot mark is kept; a dump's
    // record goes through SetData.
    if (content.size() == RecordSize)
        SetRawRecord(program, record);
    else
        program.SetData(record);
    return program.OK();
}

} // namespace

bool Load_Program_Single_File(EditSession& session, const QByteArray& content)
{
    P2_program program;
    if (!singleProgram(content, program))
        return false;
    return ZZZZZ::Send_Edit_Program(session, program, true);
}

bool Load_Program_Single_to_Lib(platform::UserNotice& notices, Library& library, const QByteArray& content)
{
    // Only this library path checks the length; Load_Program_Single_File does not.
    if (!IsSingleProgramLength(content.size()))
        return false;
    P2_program program;
    if (!singleProgram(content, program))
        return false;
    const int category = program.Cat();
    // When the program's own category is full, the user is told and nothing is added.
    if (!library.Libra_AddItem(program, category)) {
        tellCategoryFull(notices, library, category);
        return false;
    }
    return true;
}

// --- library and snapshots ---

bool Load_Library_File(platform::UserNotice& notices, Library& library, const QByteArray& content)
{
    const RecordSectionRead section = librarySection(content);
    const QByteArray& payload = section.payload;
    // No section, or an empty one, leaves the library untouched and reports failure.
    if (payload.isEmpty())
        return false;
    // A damaged file gives every record that can be read, and counts as not loaded completely.
    bool complete = section.whole;
    for (const QByteArray& record : WholeRecords(payload)) {
        P2_program program;
        program.SetData(record);
        // A category the views do not show would be lost at the next save: such programs are
        // filed under category 0.
        int category = quint8(record.at(P2_program::CategoryByte));
        if (category >= P2_program::CategoryCount)
            category = 0;
        // Stops at the first full category; the records after it are not tried and the load counts
        // as incomplete.
        if (!library.AddPresetToLibLg(program, category)) {
            tellCategoryFull(notices, library, category);
            complete = false;
            break;
        }
    }
    // Redisplayed even after an early stop, so the programs already added are shown.
    redisplayLibrary(library);
    return complete;
}

bool Load_LibrarySysex_File(EditSession& session, platform::UserNotice& notices, Library& library,
                            const QByteArray& content)
{
    // A file that is too large is refused with a notice before it is split into messages.
    if (!SysexFileFits(notices, content))
        return false;
    const SysexMessages messages = SortSysexFile(content);
    if (messages.isEmpty())
        return false;
    // The answer is stored in the session flags. OK sorts each program into its own category, No
    // files all of them into the current category, and any other answer cancels.
    const int answer = notices.Question(
        QStringLiteral("Sort bank programs into corresponding library categories?"), true, true, true);
    session.flags().messageAnswer = answer;
    if (answer != platform::UserNotice::OK && answer != platform::UserNotice::No)
        return false;

    int filed = 0;
    {
        // The grid stays hidden while programs are filed and is shown again when this block ends.
        const HiddenLibraryGrid hidden(library);
        for (const QByteArray& message : messages) {
            // Messages other than program dumps are skipped and not counted.
            if (VUD_Protocol::classify(message) != VUD_Protocol::Kind::ProgramDump)
                continue;
            P2_program work;
            work.SetData(VUD_Zip::UnPackData(message));
            const int category = answer == platform::UserNotice::OK ? work.Cat() : library.Cur_Cat;
            if (!library.AddPresetToLibLg(work, category)) {
                tellCategoryFull(notices, library, category);
                // A full category ends the filing, and the programs already filed stay in the
                // library.
                break;
            }
            ++filed;
        }
        redisplayLibrary(library);
    }
    // True when at least one program was filed.
    return filed > 0;
}

bool Load_Snap_File(Snapshots& snapshots, const QByteArray& content)
{
    // Only whole records become snapshots, and the section's whole flag is not checked; any
    // trailing partial record is dropped.
    const QByteArray payload = librarySection(content).payload;
    if (payload.isEmpty())
        return false;
    P2_program work;
    for (const QByteArray& record : WholeRecords(payload)) {
        work.SetData(record);
        snapshots.AddSnapShot(work);
    }
    return true;
}

QByteArray LibraryFileContent(const Library& library)
{
    QByteArray records;
    // Only the shown categories are written.
    for (int c = 0; c < Library::ShownCategories; ++c) {
        for (int j = 0; j < library.LIB_SIZE(c); ++j) {
            // Only whole records: anything else would misalign every record behind it.
            const P2_programPtr program = library.LIB_PRG(c, j);
            if (program->OK())
                records.append(program->Data());
        }
    }
    // An empty library gives empty content, which PreSave_Lib treats as its own case.
    return records.isEmpty() ? QByteArray() : Frame(marker(LibraryStart), records, marker(LibraryEnd));
}

QByteArray SnapshotFileContent(const Snapshots& snapshots)
{
    QByteArray records;
    // Bounded by both the count and the vector's size, and empty or incomplete slots are skipped.
    for (int i = 0; i < snapshots.SnapPrgCount && std::size_t(i) < snapshots.SnapPrg.size(); ++i) {
        const P2_programPtr& snap = snapshots.SnapPrg[std::size_t(i)];
        if (snap && snap->OK())
            records.append(snap->Data());
    }
    return records.isEmpty() ? QByteArray() : Frame(marker(LibraryStart), records, marker(LibraryEnd));
}

void PreLoad_Lib(FileSession& files, Library& library)
{
    const QString name = QString::fromLatin1(LibraryFileName);
    QByteArray content;
    QString error;
    // A read failure marks the file damaged, so the next save keeps a backup of it first.
    if (!ZZZZZ::Read_File(platform::appFile(name), content, &error)) {
        files.appFiles.libraryFile.damaged = true;
        files.notices().Notice(QStringLiteral("The library file \"%1\" could not be read. %2 It will be "
                                          "kept as \"%1%3\" before it is replaced.")
                               .arg(name, error, QString::fromLatin1(BackupSuffix)));
        return;
    }
    // Content under 100 bytes is ignored without a notice, and the file is not marked damaged.
    if (content.size() < LibraryFileThreshold)
        return;
    // The changed flag is put back after loading, so filling the library at start-up does not
    // count as a change by the user.
    const bool changedBefore = library.LibraryChanged();
    // A file that is not exactly its section of whole records held more than the library will
    // write back.
    const bool complete = Load_Library_File(files.notices(), library, content);
    library.SetLibraryChanged(changedBefore);
    // An incomplete load marks the file damaged, so replaceFile keeps a backup before the first
    // save overwrites it.
    if (!complete) {
        files.appFiles.libraryFile.damaged = true;
        files.notices().Notice(QStringLiteral("The library file \"%1\" is damaged: not every program "
                                          "could be loaded. It will be kept as \"%1%2\" before it "
                                          "is replaced.")
                               .arg(name, QString::fromLatin1(BackupSuffix)));
    }
}

bool PreSave_Lib(FileSession& files, const Library& library, QString* error)
{
    QByteArray content = LibraryFileContent(library);
    if (content.isEmpty()) {
        // An empty library is written only when the user emptied it in this run; otherwise a
        // file of an earlier run (perhaps one that could not be read) stays as it is.
        if (!library.LibraryChanged())
            return true;
        // An empty library is saved as a start marker directly followed by an end marker.
        content = Frame(marker(LibraryStart), QByteArray(), marker(LibraryEnd));
    }
    return replaceFile(files.notices(), files.appFiles.libraryFile, platform::appFile(QString::fromLatin1(LibraryFileName)), content,
                       QStringLiteral("The library"), error);
}

bool LibraryFileDamaged(const FileSession& files) { return files.appFiles.libraryFile.damaged; }

// --- display names ---

QString GetFileName(const QString& path)
{
    // Only '/' separates folders; a path without one gives an empty name.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    QString name = slash < 0 ? QString() : path.mid(slash + 1);
    // A four-character extension such as ".syx" is dropped. The name is then padded with spaces to
    // 16 characters, or cut to 16 when longer: "/x/Pad.syx" becomes "Pad" followed by 13 spaces.
    if (name.size() > 4 && name.at(name.size() - 4) == QLatin1Char('.'))
        name.chop(4);
    return name.leftJustified(16, QLatin1Char(' '), true);
}

} // namespace VUD_FileL_Module
