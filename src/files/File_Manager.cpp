/*
 * Drives the open and save dialogs for single programs and program banks, and turns the chosen
 * file's bytes into editor state. Each dialog call first clears FILEMAN_FileName and sets it only
 * when a file is chosen, so later steps read the chosen path from the session and take an empty
 * name as a cancel. Loaded bytes pass through three steps in order: DialogContentUsable, then a
 * shape check, then a VUD_FileL_Module reader. Refusals reach the user as notices that name only
 * the file, not its folder. Saves build the bytes first and write them through File_Save_As.
 */
#include "files/File_Manager.h"

#include "files/FileSession.h"
#include "files/Files_Module.h"
#include "files/P2_FileTypes.h"
#include "files/VUD_FileL_Module.h"
#include "midi/MidiSession.h"
#include "midi/VUD_Format.h"
#include "platform/Migration_Module.h"
#include "platform/UserNotice.h"
#include "protocol/VUD_Protocol.h"

#include <QFileInfo>

namespace File_Manager {

// Two types give three filters: the joined "Vir 2 Program;Raw Sysex Data" filter first, then one
// filter per type.
QStringList ProgramFilters()
{
    return P2_FileTypes::NameFilters({&P2_FileTypes::P2_SingleProgram(), &P2_FileTypes::RawSysex()});
}

QStringList BankFilters()
{
    return P2_FileTypes::NameFilters({&P2_FileTypes::P2_ProgramBank(), &P2_FileTypes::RawSysex()});
}

QStringList LibraryFilters() { return P2_FileTypes::NameFilters({&P2_FileTypes::P2_Library()}); }

// Admits all four kinds that can carry programs; LoadIntoLibrary then decides from the bytes which
// reader takes them.
QStringList ImportFilters()
{
    return P2_FileTypes::NameFilters({&P2_FileTypes::P2_Library(), &P2_FileTypes::P2_ProgramBank(),
                                      &P2_FileTypes::P2_SingleProgram(), &P2_FileTypes::RawSysex()});
}

// Returns the chosen file's bytes, or empty bytes on a cancel or a failed read (Load_File has then
// told why); the trailing string parameter is ignored. Callers tell a cancel from a failed read by
// FILEMAN_FileName, which stays empty only on a cancel.
QByteArray File_Load_As(FileSession& files, const QString& title, const QStringList& filters, const QString&)
{
    files.FILEMAN_FileName.clear();
    const QString chosen = files.chooser().ChooseOpen(title, filters);
    if (chosen.isEmpty())
        return {};
    files.FILEMAN_FileName = chosen;
    return Files_Module::Load_File(files.notices(), chosen);
}

bool File_Save_As(FileSession& files, const QByteArray& data, const QString& title, const QStringList& filters,
                  const QString& suggested, const std::function<bool(const QString& path)>& beforeWrite)
{
    files.FILEMAN_FileName.clear();
    const QString chosen = files.chooser().ChooseSave(title, filters, suggested);
    if (chosen.isEmpty())
        return false;
    files.FILEMAN_FileName = chosen;
    // beforeWrite runs after the choice and before any byte is written; when it returns false the
    // save ends here with no notice of its own, as when keepIfLarger could not back up the old
    // file.
    if (beforeWrite && !beforeWrite(chosen))
        return false;
    QString error;
    // A failed write is told to the user and returns false, while FILEMAN_FileName still holds the
    // chosen path.
    if (Migration_Module::Save_File(chosen, data, &error))
        return true;
    files.notices().Notice(error);
    return false;
}

void TellNotLoaded(platform::UserNotice& notices, const QString& path, const QString& why)
{
    notices.Notice(QStringLiteral("\"%1\" was not loaded: %2").arg(QFileInfo(path).fileName(), why));
}

void TellTooShort(platform::UserNotice& notices, const QString& path, const QByteArray& content)
{
    TellNotLoaded(notices, path, content.isEmpty() ? QStringLiteral("the file is empty.")
                                          : QStringLiteral("the file is too short to hold Vir 2 data."));
}

// Content of MinimumDialogContent bytes or more passes with no further check. Shorter content is
// always refused, but the user is told only when a file was chosen and it is either a real
// zero-byte file or some bytes were read. An empty result from any other file means the read
// failed, and Load_File has already reported that.
bool DialogContentUsable(const FileSession& files, const QByteArray& content)
{
    if (content.size() >= MinimumDialogContent)
        return true;
    const QString& path = files.FILEMAN_FileName;
    const QFileInfo file(path);
    // A cancel, or a file that could not be read (Load_File has told why).
    if (path.isEmpty() || (content.isEmpty() && !(file.isFile() && file.size() == 0)))
        return false;
    // Reached for a zero-byte file or for a file shorter than MinimumDialogContent; e.g. 0 bytes
    // gives the reason "the file is empty."
    TellTooShort(files.notices(), path, content);
    return false;
}

// --- single programs ---

void TellNotAProgram(platform::UserNotice& notices, const QString& path)
{
    TellNotLoaded(notices, path, QStringLiteral("it does not hold a single Vir 2 program. Choose a program file (.p_2p) "
                                       "or a SysEx file (.syx) that holds one program dump."));
}

// The reader runs only when the size and first-message check passes, so a refusal from either step
// gives the same notice.
bool LoadProgramFile(EditSession& session, platform::UserNotice& notices, const QString& path, const QByteArray& content)
{
    if (IsProgramFileContent(content) && VUD_FileL_Module::Load_Program_Single_File(session, content))
        return true;
    TellNotAProgram(notices, path);
    return false;
}

// Accepts by size and first message only, leaving the full check to the reader. E.g. 1024 bytes
// passes with no look at its bytes, while a file longer than ProgramDumpSize + 1 is refused before
// any parsing.
bool IsProgramFileContent(const QByteArray& content)
{
    const qsizetype n = content.size();
    if (n == 1024 || n == 1025)
        return true; // a raw record (the reader decides what it makes of it)
    if (n < VUD_Protocol::EditBufferDumpSize || n > VUD_Protocol::ProgramDumpSize + 1)
        return false;
    // The dump is the first message the reader comes to.
    const VUD_Protocol::Kind kind = VUD_Protocol::classify(VUD_Protocol::firstMessage(content));
    return kind == VUD_Protocol::Kind::EditBufferDump || kind == VUD_Protocol::Kind::ProgramDump;
}

// Writes the given bytes with no beforeWrite check.
bool Save_Single_Program_As(FileSession& files, const QByteArray& data, const QString& name)
{
    return File_Save_As(files, data, QString::fromLatin1(SaveProgramTitle), ProgramFilters(), name);
}

// The path handed on is the one File_Load_As left in the session.
void Load_RAM_Program_As(FileSession& files)
{
    const QByteArray content = File_Load_As(files, QString::fromLatin1(LoadProgramTitle), ProgramFilters());
    if (DialogContentUsable(files, content))
        LoadProgramFile(files.session(), files.notices(), files.FILEMAN_FileName, content);
}

// --- program banks ---

void TellDamagedDumps(platform::UserNotice& notices, const QString& path, int damaged, bool slotsEmptied)
{
    // Builds one notice from the damaged count and what became of those slots. E.g. 3 damaged with
    // slotsEmptied false reads "3 slots kept their old programs", with BankPrograms minus 3 slots
    // given as loaded.
    const bool one = damaged == 1;
    const QString fate = slotsEmptied ? (one ? QStringLiteral("1 slot is empty") : QStringLiteral("%1 slots are empty"))
                                       : (one ? QStringLiteral("1 slot kept its old program")
                                              : QStringLiteral("%1 slots kept their old programs"));
    const QString todo = slotsEmptied ? QStringLiteral("Load an undamaged copy of the bank file, or fill the empty "
                                                       "slots: when the bank is saved, they get the initial program.")
                                      : QStringLiteral("To replace the damaged ones too, load an undamaged copy of "
                                                       "the bank file.");
    notices.Notice(QStringLiteral("\"%1\" holds damaged program dumps: %2, the other %3 slots were loaded. %4")
                           .arg(QFileInfo(path).fileName(), fate.arg(damaged))
                           .arg(VUD_FileL_Module::BankPrograms - damaged)
                           .arg(todo));
}

bool LoadBankFileInto(EditSession& session, platform::UserNotice& notices, const QString& path, int bank,
                      const QByteArray& content)
{
    using namespace VUD_FileL_Module;
    // The content is checked by SysexFileFits before LoadBankFile touches the bank.
    if (!SysexFileFits(notices, content))
        return false;
    int kept = 0;
    // LoadBankFile reports through kept how many damaged dumps left their slot's old program. On
    // failure, the message counts the file's SysEx messages with SortSysexFile.
    if (!LoadBankFile(session, bank, content, &kept)) {
        TellNotLoaded(notices, path, QStringLiteral("a program bank file holds exactly 99 program dumps, and this file holds "
                                           "%1 SysEx messages. Choose a program bank file (.p_2b) or a SysEx file "
                                           "(.syx) of one bank.")
                                .arg(SortSysexFile(content).size()));
        return false;
    }
    // Here damaged slots keep their old programs, so the notice is given slotsEmptied false.
    if (kept > 0)
        TellDamagedDumps(notices, path, kept, false);
    return true;
}

bool LoadAllBanksFile(EditSession& session, platform::UserNotice& notices, const QString& path,
                      const QByteArray& content)
{
    if (VUD_FileL_Module::Load_Synth_All(session, content))
        return true;
    TellNotLoaded(notices, path, QStringLiteral("it does not hold the complete data of the four user banks. Choose a file "
                                       "saved with \"Save All Vir 2 Data\"."));
    return false;
}

void Load_Single_Bank_As(FileSession& files, int bank)
{
    const QByteArray content = File_Load_As(files, QString::fromLatin1(LoadBankTitle), BankFilters());
    if (DialogContentUsable(files, content))
        LoadBankFileInto(files.session(), files.notices(), files.FILEMAN_FileName, bank, content);
}

bool Save_Single_Bank_As(FileSession& files, int bank, const QString& suggested)
{
    // FormatBankFile serves only as a completeness test: its bytes are discarded, and an empty
    // result stops the save with a notice.
    if (VUD_FileL_Module::FormatBankFile(files.session(), bank, bank).isEmpty()) {
        files.notices().Notice(QStringLiteral("Program Bank not complete!"));
        return false;
    }
    // The file is what a bank transmit sends: 99 program dumps carrying the bank and their slot.
    QByteArray content;
    for (const QByteArray& dump : VUD_Format::bankDumps(files.session(), bank))
        content.append(dump);
    // The bank filter list lets the user pick .p_2b or .syx; the bytes written are the same either
    // way.
    return File_Save_As(files, content, QString::fromLatin1(SaveBankTitle), BankFilters(), suggested);
}

} // namespace File_Manager
