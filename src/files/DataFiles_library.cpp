/*
 * Reads and writes the program files that feed the library, the snapshots and the edit buffer. A
 * single-program content, either a bare record or one sysex dump, becomes a Program that goes to
 * the edit buffer or is filed in the library under its own category. Library and snapshot contents
 * share one record section framed by the library markers. They are read through readRecordSection
 * and entriesOf, and only usable records are written back. A sysex file is split into messages,
 * and its program dumps are filed into categories. The application folder's library file is read
 * at start-up and replaced at quit through its FileState, so a damaged file is kept as a backup
 * first.
 */
#include "files/DataFiles.h"

#include "files/DataFiles_internal.h"
#include "files/WholeFiles.h"
#include "model/EditSession.h"
#include "model/Library.h"
#include "model/Snapshots.h"
#include "model/ProgramTransfer.h"
#include "platform/Folders.h"
#include "platform/UserNotice.h"
#include "protocol/SysexProtocol.h"

namespace DataFiles {

namespace {

// The application folder's library file is read only from this size on.
constexpr int LibraryFileThreshold = 100;

// The category is clamped to 0..255 before it picks the name, so any int can be passed; the
// message gives Library::PlacesPerCategory as the size of a full category.
void tellCategoryFull(platform::UserNotice& notices, const Library& library, int category)
{
    notices.tell(QStringLiteral("The library category \"%1\" is full (%2 programs): not every "
                                      "program could be added.")
                           .arg(library.categoryNames()[std::size_t(qBound(0, category, 255))].trimmed())
                           .arg(Library::PlacesPerCategory));
}

// Shows the library grid again when it goes out of scope, however the filing ended.
class HiddenLibraryGrid {
public:
    // The grid is hidden for as long as this object lives, so a break out of a filing loop still
    // shows it again.
    explicit HiddenLibraryGrid(const Library& library) : library_(library) { library_.view().setGridVisible(false); }
    ~HiddenLibraryGrid() { library_.view().setGridVisible(true); }
    // Copying is deleted, so only one destructor shows the grid again.
    HiddenLibraryGrid(const HiddenLibraryGrid&) = delete;
    HiddenLibraryGrid& operator=(const HiddenLibraryGrid&) = delete;

private:
    const Library& library_;
};

// Filing with addQuietly is followed by this single refresh of the counts and the shown category.
void redisplayLibrary(Library& library)
{
    library.showAllCounts();
    library.showCategory(library.shownCategory());
}

// Library files and snapshot files use the same LibraryStart/LibraryEnd section.
RecordSectionRead librarySection(const QByteArray& content)
{
    return readRecordSection(marker(LibraryStart), marker(LibraryEnd), content);
}

} // namespace

// --- single-program files ---

bool isSingleProgramLength(qsizetype length)
{
    // Accepts a bare record, a record plus one byte, or any length from EditDumpBytes up to one
    // byte past ProgramDumpBytes.
    return length == RecordSize || length == RecordSize + 1 || (length >= EditDumpBytes && length <= ProgramDumpBytes + 1);
}

QByteArray singleProgramRecord(const QByteArray& content)
{
    if (content.size() == RecordSize)
        return content;
    // A content that is not a bare record is searched for the bytes between the first sysex start
    // byte and a sysex end byte; sectionBetween looks for that end only from offset 14 on.
    const QByteArray inner = sectionBetween(QByteArray(1, char(protocol::SysexProtocol::SysexStart)),
                                            QByteArray(1, char(protocol::SysexProtocol::SysexEnd)), content);
    if (inner.isEmpty())
        return {};
    // The start and end bytes are put back so that classify sees a whole message.
    const QByteArray dump = char(protocol::SysexProtocol::SysexStart) + inner + char(protocol::SysexProtocol::SysexEnd);
    const protocol::SysexProtocol::Kind kind = protocol::SysexProtocol::classify(dump);
    // Only an edit-buffer dump or a program dump gives a record; any other kind gives empty, which
    // callers treat as not a program.
    if (kind != protocol::SysexProtocol::Kind::EditBufferDump && kind != protocol::SysexProtocol::Kind::ProgramDump)
        return {};
    return protocol::SevenBitPacking::unpackDump(dump);
}

namespace {

// The program of a single-program content: a raw record goes in byte for byte, the record of
// a dump as setRecord takes it.
bool singleProgram(const QByteArray& content, Program& program)
{
    const QByteArray record = singleProgramRecord(content);
    // A short unpacked dump fails here before any program is changed.
    if (record.size() != RecordSize)
        return false;
    // A bare record goes in through setRawRecord, a dump's record through setRecord; either way
    // the program must end up usable.
    if (content.size() == RecordSize)
        setRawRecord(program, record);
    else
        program.setRecord(record);
    return program.isUsable();
}

} // namespace

bool loadSingleProgram(EditSession& session, const QByteArray& content)
{
    Program program;
    if (!singleProgram(content, program))
        return false;
    return ProgramTransfer::sendToEditBuffer(session, program, true);
}

bool fileSingleProgramInLibrary(platform::UserNotice& notices, Library& library, const QByteArray& content)
{
    // Unlike loadSingleProgram, filing first rejects contents of any other length.
    if (!isSingleProgramLength(content.size()))
        return false;
    Program program;
    if (!singleProgram(content, program))
        return false;
    const int category = program.category();
    // When the program's own category is full, the user is told and nothing is filed.
    if (!library.add(program, category)) {
        tellCategoryFull(notices, library, category);
        return false;
    }
    return true;
}

// --- library and snapshots ---

namespace {

// loadLibraryContent on its library section, without the display step that ends it.
bool fileLibrarySection(platform::UserNotice& notices, Library& library, const RecordSectionRead& section, int* damaged)
{
    const QByteArray& payload = section.payload;
    if (payload.isEmpty())
        return false;
    // A damaged file gives every record that can be read, and counts as not loaded completely.
    const Entries entries = entriesOf(payload);
    if (damaged)
        *damaged = entries.damaged;
    // Complete only when the section is exactly the file, no entry was damaged, and every record
    // could be added.
    bool complete = section.whole && entries.damaged == 0;
    for (const QByteArray& record : entries.records) {
        Program program;
        program.setRecord(record);
        // A category the views do not show would be lost at the next save: such programs are
        // filed under category 0.
        int category = quint8(record.at(Program::CategoryByte));
        // Example: a category byte equal to Program::CategoryCount or above files the program
        // under category 0.
        if (category >= Program::CategoryCount)
            category = 0;
        // The first full category stops filing; the records behind it are dropped and the load
        // counts as incomplete.
        if (!library.addQuietly(program, category)) {
            tellCategoryFull(notices, library, category);
            complete = false;
            break;
        }
    }
    return complete;
}

} // namespace

bool loadLibraryContent(platform::UserNotice& notices, Library& library, const QByteArray& content, int* damaged)
{
    const RecordSectionRead section = librarySection(content);
    // An empty section changes nothing and skips the redisplay.
    if (section.payload.isEmpty())
        return false;
    const bool complete = fileLibrarySection(notices, library, section, damaged);
    redisplayLibrary(library);
    return complete;
}

ProgramDumpCount countProgramDumps(const SysexMessages& messages)
{
    ProgramDumpCount count;
    for (const QByteArray& message : messages) {
        switch (protocol::SysexProtocol::classify(message)) {
        case protocol::SysexProtocol::Kind::ProgramDump:
            ++count.whole;
            break;
        // Short and bad dumps both count as damaged; edit-buffer dumps are counted apart, and
        // other messages are not counted.
        case protocol::SysexProtocol::Kind::ShortDump:
        case protocol::SysexProtocol::Kind::BadDump:
            ++count.damaged;
            break;
        case protocol::SysexProtocol::Kind::EditBufferDump:
            ++count.editBuffers;
            break;
        default:
            break;
        }
    }
    return count;
}

bool loadSysexIntoLibrary(platform::UserNotice& notices, Library& library, const QByteArray& content)
{
    if (!sysexFileFits(notices, content))
        return false;
    const SysexMessages messages = splitSysexFile(content);
    const ProgramDumpCount read = countProgramDumps(messages);
    // With no whole program dump nothing is filed; the user is told only when damaged dumps were
    // found.
    if (read.whole == 0) {
        if (read.damaged > 0)
            notices.tell(QStringLiteral("The file holds only damaged program dumps (%1): nothing was filed in the "
                                        "library. Load an undamaged copy of the file.")
                             .arg(read.damaged));
        return false;
    }
    const platform::UserNotice::Answer answer = notices.ask(
        QStringLiteral("Sort bank programs into corresponding library categories?"), platform::UserNotice::OkNoCancel);
    // Ok sorts each program into its own category, No files all of them into the shown category,
    // and any other answer stops before anything is filed.
    if (answer != platform::UserNotice::Ok && answer != platform::UserNotice::No)
        return false;

    int filed = 0;
    {
        // The hidden grid comes back at the end of this block, after redisplayLibrary.
        const HiddenLibraryGrid hidden(library);
        for (const QByteArray& message : messages) {
            if (protocol::SysexProtocol::classify(message) != protocol::SysexProtocol::Kind::ProgramDump)
                continue;
            Program work;
            work.setRecord(protocol::SevenBitPacking::unpackDump(message));
            const int category = answer == platform::UserNotice::Ok ? work.category() : library.shownCategory();
            if (!library.addQuietly(work, category)) {
                tellCategoryFull(notices, library, category);
                break;
            }
            ++filed;
        }
        redisplayLibrary(library);
    }
    // Example: 2 damaged dumps and 5 filed programs give "2 were not filed in the library, the
    // other 5 were".
    if (read.damaged > 0)
        notices.tell(QStringLiteral("The file holds damaged program dumps: %1 %2 not filed in the library, the other "
                                    "%3 %4. Load an undamaged copy of the file to file them too.")
                         .arg(read.damaged)
                         .arg(read.damaged == 1 ? QStringLiteral("was") : QStringLiteral("were"))
                         .arg(filed)
                         .arg(filed == 1 ? QStringLiteral("was") : QStringLiteral("were")));
    return filed > 0;
}

// Returns true as soon as the section holds bytes, even when every entry in it was damaged;
// *damaged gives their count.
bool loadSnapshotContent(Snapshots& snapshots, const QByteArray& content, int* damaged)
{
    const QByteArray payload = librarySection(content).payload;
    if (payload.isEmpty())
        return false;
    const Entries entries = entriesOf(payload);
    if (damaged)
        *damaged = entries.damaged;
    Program work;
    // One Program is reused, and setRecord replaces its record for each entry.
    for (const QByteArray& record : entries.records) {
        work.setRecord(record);
        snapshots.add(work, Snapshots::Source::File);
    }
    return true;
}

QByteArray libraryFileContent(const Library& library)
{
    QByteArray records;
    // Records are written category by category in shown order; categories from ShownCategories on
    // are not written.
    for (int c = 0; c < Library::ShownCategories; ++c) {
        for (int j = 0; j < library.count(c); ++j) {
            // Only whole records: anything else would misalign every record behind it.
            const ProgramPtr program = library.programAt(c, j);
            if (program->isUsable())
                records.append(program->record());
        }
    }
    // An empty library gives empty content rather than bare markers; saveLibraryAtQuit decides
    // whether the markers are written.
    return records.isEmpty() ? QByteArray() : frame(marker(LibraryStart), records, marker(LibraryEnd));
}

QByteArray snapshotFileContent(const Snapshots& snapshots)
{
    QByteArray records;
    for (int i = 0; i < snapshots.count(); ++i) {
        const ProgramPtr snap = snapshots.program(i);
        // Null and unusable snapshots are skipped, so every written record is whole.
        if (snap && snap->isUsable())
            records.append(snap->record());
    }
    return records.isEmpty() ? QByteArray() : frame(marker(LibraryStart), records, marker(LibraryEnd));
}

void loadLibraryAtStart(FileSession& files, Library& library)
{
    const QString name = QString::fromLatin1(LibraryFileName);
    QByteArray content;
    QString error;
    const QString path = platform::appFile(name);
    // A read failure marks the file damaged through backupSentence and leaves the library as it
    // was.
    if (!WholeFiles::read(path, content, &error)) {
        files.notices().tell(QStringLiteral("The library file \"%1\" could not be read. %2 %3")
                                 .arg(name, error, backupSentence(files.appFiles().libraryFile, path)));
        return;
    }
    // Content under 100 bytes is ignored without a message.
    if (content.size() < LibraryFileThreshold)
        return;
    const bool changedBefore = library.hasChanged();
    // A file that is not exactly its section of whole records, or that holds damaged entries,
    // held more than the library will write back.
    int damaged = 0;
    const RecordSectionRead section = librarySection(content);
    const bool complete = fileLibrarySection(files.notices(), library, section, &damaged);
    // A damaged file no longer matches the library: the quit keeps it as the message says and
    // writes the library in its place, the markers alone when nothing of it could be loaded.
    library.setChanged(changedBefore || !complete);
    if (!complete)
        files.notices().tell(QStringLiteral("The library file \"%1\" is damaged: %2. %3")
                                 .arg(name,
                                      damaged > 0 ? unreadEntries(damaged)
                                      : section.closed && !section.whole
                                          ? QStringLiteral("it holds bytes before or behind its programs, which are not kept")
                                          : QStringLiteral("not every program could be loaded"),
                                      backupSentence(files.appFiles().libraryFile, path)));
}

bool saveLibraryAtQuit(FileSession& files, const Library& library, QString* error)
{
    QByteArray content = libraryFileContent(library);
    if (content.isEmpty()) {
        // An empty library is written only when the user emptied it in this run; otherwise a
        // file of an earlier run (perhaps one that could not be read) stays as it is.
        if (!library.hasChanged())
            return true;
        // An emptied library is saved as the two markers with no records between them.
        content = frame(marker(LibraryStart), QByteArray(), marker(LibraryEnd));
    }
    return replaceFile(files.notices(), files.appFiles().libraryFile, platform::appFile(QString::fromLatin1(LibraryFileName)), content,
                       QStringLiteral("The library"), error);
}

bool libraryFileDamaged(const FileSession& files) { return files.appFiles().libraryFile.damaged; }

// --- display names ---

QString bankDisplayName(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // A path without a slash gives an empty name, padded to 16 spaces.
    QString name = slash < 0 ? QString() : path.mid(slash + 1);
    // A four-character extension is dropped: "sets/Bank.syx" gives "Bank" followed by 12 spaces;
    // names longer than 16 characters are cut to 16.
    if (name.size() > 4 && name.at(name.size() - 4) == QLatin1Char('.'))
        name.chop(4);
    return name.leftJustified(16, QLatin1Char(' '), true);
}

} // namespace DataFiles
