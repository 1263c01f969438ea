#pragma once
#include "files/SysexMessages.h"
#include "model/Program.h"
#include "protocol/SysexProtocol.h"

#include <QByteArray>
#include <QString>
#include <QList>
#include <QStringList>

#include <vector>

class EditSession;
class FileSession;
class Library;
class Snapshots;
class TemplateSets;
namespace platform {
class UserNotice;
}

// The system's own files and the SysEx files it reads and writes, built from and read into
// byte strings; only this module (through the platform's atomic writer) touches the disk.
//
// Marker-framed files hold one or more sections, each a payload between a 13-byte ASCII start
// marker and a 13-byte ASCII end marker; program records are stored raw (1024 bytes each, not
// 7-bit packed). SysEx files are device messages one after another, as they travel over MIDI.
namespace DataFiles {

// --- markers and sizes ---

inline constexpr char DataStart[] = "Vuzez12 Data>";
inline constexpr char DataEnd[] = "<Vuzez12 Data";
inline constexpr char PlayListStart[] = "Vuzez12pList>";
inline constexpr char PlayListEnd[] = "<Vuzez12pList";
inline constexpr char LibraryStart[] = "Vuzez12 Libr>";
inline constexpr char LibraryEnd[] = "<Vuzez12 Libr";
inline constexpr char SequencerTemplatesStart[] = "Vir2SeqTempl>";
inline constexpr char SequencerTemplatesEnd[] = "<Vir2SeqTempl";
inline constexpr char FilterTemplatesStart[] = "Vir2FltTempl>";
inline constexpr char FilterTemplatesEnd[] = "<Vir2FltTempl";
inline constexpr char ArpTemplatesStart[] = "Vir2ArpTempl>";
inline constexpr char ArpTemplatesEnd[] = "<Vir2ArpTempl";

constexpr int MarkerLength = 13;
constexpr int RecordSize = 1024;
constexpr int BankPrograms = 99;
constexpr int BankBytes = BankPrograms * RecordSize;  // 101,376
constexpr int FourBanksBytes = 4 * BankBytes;         // 405,504
constexpr int PlayListBytes = protocol::SysexProtocol::PlayListPayloadSize;
constexpr int AllBanksFileBytes = 4 * MarkerLength + FourBanksBytes + PlayListBytes; // 405,876
constexpr int FactoryFileBytes = 2 * MarkerLength + FourBanksBytes;                 // 405,530
constexpr int ProgramDumpBytes = protocol::SysexProtocol::ProgramDumpSize;
constexpr int EditDumpBytes = protocol::SysexProtocol::EditBufferDumpSize;
constexpr int PlayListMessageBytes = protocol::SysexProtocol::PlayListDumpSize;
constexpr int BankFileBytes = BankPrograms * ProgramDumpBytes;                       // 116,622
constexpr int AllBanksSysexBytes = 4 * BankFileBytes + PlayListMessageBytes;         // 466,813

// File names in the application folder.
inline constexpr char UserBanksFileName[] = "vir2k.dat";
inline constexpr char FactoryFileName[] = "vir2factory.dat";
inline constexpr char LibraryFileName[] = "Vir2lib.ini";
inline constexpr char SequencerTemplatesFileName[] = "Rur2izavod.ini";
inline constexpr char FilterTemplatesFileName[] = "Vir2fltlib.ini";
// Suffix of the first copy kept of a damaged file before it is first replaced; a later copy
// never replaces it but takes the next free name ("vir2k.dat.bak2", ...: platform/Backups.h).
inline constexpr char BackupSuffix[] = ".bak";

// --- the container (marker-framed files) ---

// The bytes strictly between the first start marker of the content and the first end marker
// that begins at byte 15 (1-based) or later; empty when either is missing or the end marker
// does not come after the start marker. Works for markers of any length.
QByteArray sectionBetween(const QByteArray& startMarker, const QByteArray& endMarker,
                              const QByteArray& content);

// A section of whole program records as a reader finds it.
struct RecordSectionRead {
    QByteArray payload; // every byte that can be read as records (whole records of it count)
    bool closed = false; // an end marker a whole number of records behind the start marker
                         // closes the payload: nothing of the section is missing
    bool whole = false;  // closed, and the file is exactly that section: nothing of it is left
                         // unread (a save writes the section alone)
};

// The section of whole program records that starts at the content's first start marker. The
// section ends at an end marker a whole number of 1024-byte records behind the start marker:
// the one where no further whole record could begin (what follows is shorter than a record:
// the end of the file, or a short section such as the play lists), else the first such marker;
// what follows it is not the section's (bytes behind a file's end are never read as records).
// An end marker inside a record (a program's name) is record data, and so is one at the start
// of a record in a section that the marker at the end of the content closes. Without an end
// marker at a record boundary the section is damaged (closed false): the payload then runs to
// the end of the content (without a closing end marker, if any), so no record that can be read
// is lost. No start marker: nothing.
RecordSectionRead readRecordSection(const QByteArray& startMarker, const QByteArray& endMarker,
                                    const QByteArray& content);
// readRecordSection's payload.
QByteArray recordSection(const QByteArray& startMarker, const QByteArray& endMarker,
                         const QByteArray& content);

// start marker + payload + end marker.
QByteArray frame(const QByteArray& startMarker, const QByteArray& payload, const QByteArray& endMarker);

// The whole records of a payload, in order; trailing bytes are ignored.
std::vector<QByteArray> wholeRecords(const QByteArray& payload);

// --- entries of library, snapshot and template files ---

// Whether a record of a library, snapshot or template file is a damaged entry: one whose first
// byte is 255. In a bank file that byte marks an empty slot, but every entry of these files is a
// program: read as an empty slot, the entry would become the initial program and be written so
// at the next save, and the program it held would be lost.
bool isDamagedEntry(const QByteArray& record);
// The whole records of a library, snapshot or template payload that hold programs, in order, and
// how many damaged entries (isDamagedEntry) were left out.
struct Entries {
    std::vector<QByteArray> records;
    int damaged = 0;
};
Entries entriesOf(const QByteArray& payload);
// What a reader tells of a file's damaged entries: "1 entry could not be read", "3 entries
// could not be read".
QString unreadEntries(int count);
// ", 3 entries could not be read" behind what a reader tells it loaded; empty for no entries.
QString unreadEntriesClause(int count);

// --- user banks and play lists: the all-banks data file (vir2k.dat) ---

// Start-up load of U1-U4 and the play lists from the content of "vir2k.dat" (empty when the
// file is missing). A content of 1000 bytes or less counts as no file: the built-in factory
// banks fill U1-U4. A longer content without four banks of program data closed by their end
// marker where the format puts it, or with a play-list marker but no readable play-list
// section, or with the play lists' 320 bytes or more behind its program data but no play-list
// section there (AllBanksLayout), is damaged: U1-U4 get the initial program (the play lists
// their initial state), the user is told once and the damaged file is copied to
// "vir2k.dat.bak" (or the next free name, ".bak2" and on) before it is first replaced. Program data with fewer than 320 bytes behind
// it and no play-list marker is whole.
void loadUserBanksAtStart(FileSession& files, const QByteArray& content);
// Quit save of "vir2k.dat" in the application folder: the bytes the file held outside its two
// sections stay in their places. Returns whether the file was written; a failure leaves the old
// file as it was and is described in *error, or told to the user when error is null.
bool saveUserBanksAtQuit(FileSession& files, QString* error = nullptr);
// Builds the all-banks data content and writes it to path. False when it cannot be built (a
// user slot without a complete program) or written (*error tells why).
bool writeAllBanksFile(EditSession& session, const QString& path, QString* error = nullptr);
// The all-banks data content: program data of U1-U4 and the four play lists; empty when a
// user slot holds no complete program.
QByteArray allBanksFileContent(EditSession& session);
// The program data of U1-U4 (405,504 bytes); empty when a slot holds no complete program.
QByteArray userBanksData(EditSession& session);
// Menu and drop load: replaces U1-U4 from the program data of an all-banks content when it is
// exactly four banks; the play lists are not read. Returns whether the banks were replaced.
bool loadAllBanksContent(EditSession& session, const QByteArray& content);
// Whether loadAllBanksContent would replace U1-U4 from the content.
bool holdsAllUserBanks(const QByteArray& content);
// Replaces the 396 user programs from a 405,504-byte payload and refreshes the four banks'
// views; any other size changes nothing. Returns whether the banks were replaced.
bool loadUserBanksData(EditSession& session, const QByteArray& payload);

// --- factory banks: vir2factory.dat and the built-in factory data ---

// Start-up load of F1-F4 from the content of "vir2factory.dat" (empty when missing). Under
// 1000 bytes counts as no file: the built-in banks fill F1-F4. A content of 1000 bytes or more
// without exactly four banks of program data is damaged: F1-F4 get the built-in banks, the
// user is told once and the file is kept as "vir2factory.dat.bak" (or the next free name, ".bak2" and on) before it is first replaced.
void loadFactoryBanksAtStart(FileSession& files, const QByteArray& content);
// Quit save of "vir2factory.dat": the bytes the file held around its program data stay in their
// places. Returns whether the file was written; failures as saveUserBanksAtQuit.
bool saveFactoryBanksAtQuit(FileSession& files, QString* error = nullptr);
// "Vuzez12 Data>" + factoryBanksData() + "<Vuzez12 Data"; empty when a slot is incomplete.
QByteArray factoryFileContent(EditSession& session);
// The program data of F1-F4; empty when a slot holds no complete program.
QByteArray factoryBanksData(EditSession& session);
// The built-in factory data: a whole all-banks data content whose program data holds four
// banks of 99 programs, generated anew by each call (nothing of it is kept).
QByteArray builtInFactoryContent();

// Reads both bank files from the application folder and loads them in start-up order: the
// factory file first, then the all-banks data file. A file that exists but cannot be read is
// treated as damaged (kept before it is replaced, the user told).
void loadBankFiles(FileSession& files);

// --- bank data ---

// Replaces the 99 programs of bank (0-7) from 99 records back to back, as one change of the
// whole bank (BankImage::changeBank). A record whose first byte is 255 becomes the initial
// program; slots beyond the end of shorter data get the initial program too. Other bank numbers
// change nothing.
void loadBankData(EditSession& session, int bank, const QByteArray& data);
// Draws bank 0-7 again in every list that shows it (BankImage::redrawBank), changing nothing:
// for a window that shows the banks anew as it closes. Other numbers do nothing.
void redrawBank(EditSession& session, int bank);

// --- template sets and files ---

// Append one template per whole record of the content's section to the set (every record that
// can be read, also of a damaged file), except the damaged entries (isDamagedEntry), whose
// number goes into *damaged when given; *closed tells, when given, whether the section was
// closed (readRecordSection: nothing of it is missing, whatever lies before or behind it). True
// when the content was whole (readRecordSection) and held no damaged entry: otherwise the file
// holds more than the set will write back and is kept before it is replaced.
bool loadSequencerTemplates(TemplateSets& sets, const QByteArray& content, int* damaged = nullptr,
                            bool* closed = nullptr);
bool loadFilterTemplates(TemplateSets& sets, const QByteArray& content, int* damaged = nullptr, bool* closed = nullptr);
// The same for a section's payload; returns the number of damaged entries left out.
int loadSequencerTemplatesData(TemplateSets& sets, const QByteArray& payload);
int loadFilterTemplatesData(TemplateSets& sets, const QByteArray& payload);
// The template file content of each set (the two markers alone for an empty set).
QByteArray sequencerTemplatesContent(const TemplateSets& sets);
QByteArray filterTemplatesContent(const TemplateSets& sets);
QByteArray arpTemplatesContent(const TemplateSets& sets);

// --- SysEx splitting and SysEx files ---

// The largest content read as a SysEx file (4 MiB). The instrument's own SysEx files are far
// smaller: a program bank is 116,622 bytes, all eight banks with the play lists under 1 MB, and
// an operating-system update goes over MIDI at about 3 KB a second (4 MiB would take 23 minutes).
constexpr qsizetype MaxSysexFileBytes = 4 * 1024 * 1024;
// Whether a content may be read as a SysEx file. A larger one is refused: the user is told why
// and what to do, and false is returned.
bool sysexFileFits(platform::UserNotice& notices, const QByteArray& content);

// Cuts the content into messages, each from an F0 through the first F7 after it, in content
// order; bytes outside messages are skipped, an F0 without an F7 after it is dropped with
// everything behind it. A content larger than MaxSysexFileBytes is not split (no messages;
// sysexFileFits tells the user).
SysexMessages splitSysexFile(const QByteArray& content);
// The all-banks SysEx file: the 396 program dumps of U1-U4 (each with its own bank and program
// bytes) and the play-list message; empty when a user slot holds no complete program. Damaged
// play lists (an entry with a byte that is not 7-bit, as a data file may hold them) are left
// out, which *playListLeftOut tells when given.
QByteArray allBanksSysex(EditSession& session, bool* playListLeftOut = nullptr);
// A program-bank file of 99 programs (slot 0 first), each dump carrying bankByte and its slot;
// empty unless there are 99 complete programs.
QByteArray bankFileOf(const std::vector<ProgramPtr>& programs, int bankByte);
// A program-bank file: 99 program dumps of the programs of bank (0-7), slot 0 first, each
// carrying bankByte and its slot. Empty (nothing to write) unless all 99 programs are complete:
// the caller then says "Program Bank not complete!".
QByteArray bankFileContent(EditSession& session, int bank, int bankByte);
// The bank-file load: when the content splits into exactly 99 messages, each program dump is
// unpacked into the slot of its position in bank (0-7), any other message (a damaged dump)
// leaves its slot as it was, as one change of the whole bank (none when no slot took a dump).
// Returns whether the file had 99 messages; *kept (when given) is the number of slots that kept
// their program.
bool loadBankFile(EditSession& session, int bank, const QByteArray& content, int* kept = nullptr);

// The record goes into program byte for byte, also when it begins with the empty-slot mark
// 255 (which setRecord would turn into the initial program).
void setRawRecord(Program& program, const QByteArray& record);

// --- single-program files ---

// Lengths of content the single-program callers hand over.
bool isSingleProgramLength(qsizetype length);
// The program record held by a single-program content: a raw 1024-byte record, or the program
// of the 1176- or 1178-byte dump that begins at the content's first F0. Empty when none.
QByteArray singleProgramRecord(const QByteArray& content);
// Makes the program of a single-program content the edit buffer, shows and sends it. Returns
// whether a program was found.
bool loadSingleProgram(EditSession& session, const QByteArray& content);
// Adds the program of a single-program content to the library under its own category.
bool fileSingleProgramInLibrary(platform::UserNotice& notices, Library& library, const QByteArray& content);

// --- library and snapshots ---

// Files every whole record of the content's library section in the category of its byte 377
// (a byte above 25 files it under 0 and is written back as 0); a damaged entry (isDamagedEntry)
// is not filed, and their number goes into *damaged when given. True when the section held at
// least one byte, was whole (readRecordSection), held no damaged entry and every record was
// filed; false when there was no section, when the file is damaged (every record that could be
// read is filed), or when a category was full (what was filed before stays, the user is told).
// A section that held a byte ends with the library's counts and the category on show displayed.
bool loadLibraryContent(platform::UserNotice& notices, Library& library, const QByteArray& content,
                        int* damaged = nullptr);
// How many program dumps a SysEx content holds, how many of its dumps are damaged (a program or
// edit-buffer dump of the wrong length, or with a data byte that has bit 7 set), and how many
// whole edit-buffer dumps it holds (no program of a bank: nothing the library files).
struct ProgramDumpCount {
    int whole = 0;
    int damaged = 0;
    int editBuffers = 0;
    bool any() const { return whole > 0 || damaged > 0; }
};
ProgramDumpCount countProgramDumps(const SysexMessages& messages);
// Files the program dumps of a SysEx content in the library after asking "Sort bank programs
// into corresponding library categories?": OK each into its own category, NO each into the
// current category, Cancel nothing. A content without program dumps asks nothing and files
// nothing; damaged dumps are never filed, and the user is told how many there were. True when
// at least one program was filed. A content too large for a SysEx file is refused
// (sysexFileFits).
bool loadSysexIntoLibrary(platform::UserNotice& notices, Library& library, const QByteArray& content);
// Appends every whole record of the content's library section to snapshots, except the damaged
// entries (isDamagedEntry), whose number goes into *damaged when given. True when the section
// held at least one byte.
bool loadSnapshotContent(Snapshots& snapshots, const QByteArray& content, int* damaged = nullptr);
// The library file content: categories 0-25, each category's programs in order; empty when
// the library holds no program in those categories.
QByteArray libraryFileContent(const Library& library);
// The snapshot file content, in list order; empty when the list is empty.
QByteArray snapshotFileContent(const Snapshots& snapshots);
// The bank manager's start-up read of "Vir2lib.ini" from the application folder: a file of at
// least 100 bytes is loaded into the library (appended). A file that exists but cannot be read,
// or that could not be loaded completely (bytes behind its last whole record and damaged
// entries included), is damaged: the user is told once (with the number of damaged entries, if
// any) and the file is
// kept as "Vir2lib.ini.bak" (or the next free name, ".bak2" and on) before it is first replaced.
// A damaged file that was read marks the library changed, so that the quit replaces it even when
// nothing of it could be loaded. The read itself shows nothing: the bank manager shows the library
// as it opens, and an add that asked for the read shows its own change.
void loadLibraryAtStart(FileSession& files, Library& library);
// The library written back to "Vir2lib.ini": categories 0-25 when they hold programs; the two
// markers alone when the library was emptied during the run or its damaged file yielded nothing;
// nothing when it is empty and unchanged (the file of an earlier run stays). Returns false when a write failed; failures as
// saveUserBanksAtQuit.
bool saveLibraryAtQuit(FileSession& files, const Library& library, QString* error = nullptr);

// The 16-byte display name of a bank file: the last path component without a final
// four-byte extension (".syx" goes, ".p_2b" stays), blank-padded and cut to 16 bytes.
QString bankDisplayName(const QString& path);

// --- state ---

// Whether the start-up load found the user-bank or the factory file damaged in this run.
bool userFileDamaged(const FileSession& files);
bool factoryFileDamaged(const FileSession& files);
bool libraryFileDamaged(const FileSession& files);

} // namespace DataFiles
