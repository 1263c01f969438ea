/*
 * Runs the open and save dialogs of the file commands and offers each command its name filters.
 * openAndRead and chooseAndWrite wrap the installed FileChooser with reading or atomic writing.
 * The program, bank and all-banks loaders check the content, tell the user through UserNotice why
 * a file was not loaded, and only then change the session. A bank or all-banks load asks before it
 * replaces anything, through replaceAllowed or notices.agrees, and only after the content checks
 * have passed. A file that fails a check or whose replacement is refused therefore changes
 * nothing.
 */
#include "files/FileDialogs.h"

#include "files/FileSession.h"
#include "files/TypedFileCommands.h"
#include "files/FileTypes.h"
#include "files/DataFiles.h"
#include "midi/MidiSession.h"
#include "midi/BankSendQueue.h"
#include "model/SlotNames.h"
#include "platform/AppPaths.h"
#include "platform/UserNotice.h"
#include "protocol/SysexProtocol.h"
#include "platform/AtomicFile.h"

#include <QFileInfo>

namespace FileDialogs {

QStringList programFilters()
{
    return FileTypes::nameFilters({&FileTypes::singleProgram(), &FileTypes::rawSysex()});
}

QStringList bankFilters()
{
    return FileTypes::nameFilters({&FileTypes::programBank(), &FileTypes::rawSysex()});
}

QStringList libraryFilters() { return FileTypes::nameFilters({&FileTypes::programLibrary()}); }

QStringList importFilters()
{
    // Import offers every kind of program file: library, bank, single program and raw SysEx.
    return FileTypes::nameFilters({&FileTypes::programLibrary(), &FileTypes::programBank(),
                                      &FileTypes::singleProgram(), &FileTypes::rawSysex()});
}

ChosenFile openAndRead(FileSession& files, const QString& title, const QStringList& filters)
{
    ChosenFile file;
    // An empty path means a cancel; the content then stays empty and nothing is read.
    file.path = files.chooser().chooseOpen(title, filters);
    if (file.chosen())
        file.content = TypedFileCommands::readWholeFile(files.notices(), file.path);
    return file;
}

SavedFile chooseAndWrite(FileSession& files, const QByteArray& data, const QString& title, const QStringList& filters,
                         const QString& suggested, const std::function<bool(const QString& path)>& beforeWrite)
{
    SavedFile saved;
    saved.path = files.chooser().chooseSave(title, filters, suggested);
    // beforeWrite can refuse a chosen path; the path is then returned with written still false.
    if (saved.path.isEmpty() || (beforeWrite && !beforeWrite(saved.path)))
        return saved;
    QString error;
    // The write is atomic, and on failure the user is told the error it reports.
    saved.written = platform::writeFileAtomically(saved.path, data, &error);
    if (!saved.written)
        files.notices().tell(error);
    return saved;
}

void tellNotLoaded(platform::UserNotice& notices, const QString& path, const QString& why)
{
    // Only the file name is shown, not the folder.
    notices.tell(QStringLiteral("\"%1\" was not loaded: %2").arg(QFileInfo(path).fileName(), why));
}

void tellTooShort(platform::UserNotice& notices, const QString& path, const QByteArray& content)
{
    tellNotLoaded(notices, path, content.isEmpty() ? QStringLiteral("the file is empty.")
                                          : QStringLiteral("the file is too short to hold Vir 2 data."));
}

QString noProgramsReason(int editBufferDumps, const QString& use)
{
    // With 3 edit-buffer dumps and use "load into the bank" this reads: "it holds only edit-buffer
    // dumps (3): no programs to load into the bank."
    return editBufferDumps > 0
               ? QStringLiteral("it holds only edit-buffer dumps (%1): no programs to %2.").arg(editBufferDumps).arg(use)
               : QStringLiteral("it holds no Vir 2 programs.");
}

bool dialogContentUsable(platform::UserNotice& notices, const ChosenFile& file, int minimum)
{
    if (file.content.size() >= minimum)
        return true;
    const QFileInfo info(file.path);
    // A cancel, or a file that could not be read (readWholeFile has told why).
    if (!file.chosen() || (file.content.isEmpty() && !(info.isFile() && info.size() == 0)))
        return false;
    tellTooShort(notices, file.path, file.content);
    return false;
}

// --- single programs ---

void tellNotAProgram(platform::UserNotice& notices, const QString& path)
{
    tellNotLoaded(notices, path, QStringLiteral("it does not hold a single Vir 2 program. Choose a program file (.p_2p) "
                                       "or a SysEx file (.syx) that holds one program dump."));
}

bool loadProgramFile(EditSession& session, platform::UserNotice& notices, const QString& path, const QByteArray& content)
{
    // Either check failing gives the same notice, so the user sees one message for any unfit file.
    if (isProgramFileContent(content) && DataFiles::loadSingleProgram(session, content))
        return true;
    tellNotAProgram(notices, path);
    return false;
}

bool isProgramFileContent(const QByteArray& content)
{
    const qsizetype n = content.size();
    // A 1024- or 1025-byte file is accepted on its size alone.
    if (n == 1024 || n == 1025)
        return true; // a raw record (the reader decides what it makes of it)
    // One byte past a program dump is still allowed; anything shorter than an edit-buffer dump is
    // refused without reading it.
    if (n < protocol::SysexProtocol::EditBufferDumpSize || n > protocol::SysexProtocol::ProgramDumpSize + 1)
        return false;
    // The dump is the first message the reader comes to.
    const protocol::SysexProtocol::Kind kind = protocol::SysexProtocol::classify(protocol::SysexProtocol::firstMessage(content));
    return kind == protocol::SysexProtocol::Kind::EditBufferDump || kind == protocol::SysexProtocol::Kind::ProgramDump;
}

bool saveProgramAs(FileSession& files, const QByteArray& data, const QString& name)
{
    // name is only the file name suggested in the dialog.
    return chooseAndWrite(files, data, QString::fromLatin1(SaveProgramTitle), programFilters(), name).written;
}

void loadProgramIntoEditBuffer(FileSession& files)
{
    const ChosenFile file = openAndRead(files, QString::fromLatin1(LoadProgramTitle), programFilters());
    if (dialogContentUsable(files.notices(), file))
        loadProgramFile(files.session(), files.notices(), file.path, file.content);
}

// --- program banks ---

void tellDamagedDumps(platform::UserNotice& notices, const QString& path, int damaged)
{
    // Two damaged dumps read "2 slots kept their old programs, the other 97 slots were loaded."
    const QString fate = damaged == 1 ? QStringLiteral("1 slot kept its old program")
                                      : QStringLiteral("%1 slots kept their old programs").arg(damaged);
    notices.tell(QStringLiteral("\"%1\" holds damaged program dumps: %2, the other %3 slots were loaded. To replace "
                                "the damaged ones too, load an undamaged copy of the bank file.")
                           .arg(QFileInfo(path).fileName(), fate)
                           .arg(DataFiles::BankPrograms - damaged));
}

bool loadBankFileInto(EditSession& session, platform::UserNotice& notices, const QString& path, int bank,
                      const QByteArray& content, const std::function<bool()>& replaceAllowed)
{
    using namespace DataFiles;
    // Size comes first, so an oversized file gets its own notice rather than a count of zero
    // messages.
    if (!sysexFileFits(notices, content))
        return false;
    const SysexMessages messages = splitSysexFile(content);
    if (messages.size() != BankPrograms) {
        tellNotLoaded(notices, path, QStringLiteral("a program bank file holds exactly 99 program dumps, and this file holds "
                                           "%1 SysEx messages. Choose a program bank file (.p_2b) or a SysEx file "
                                           "(.syx) of one bank.")
                                .arg(messages.size()));
        return false;
    }
    // Ninety-nine messages of which none is a whole program dump would leave every slot as it is.
    if (const ProgramDumpCount dumps = countProgramDumps(messages); dumps.whole == 0) {
        tellNotLoaded(notices, path,
                      dumps.damaged > 0 ? QStringLiteral("it holds only damaged program dumps (%1). Load an undamaged "
                                                         "copy of the bank file.")
                                              .arg(dumps.damaged)
                                        : noProgramsReason(dumps.editBuffers, QStringLiteral("load into the bank")));
        return false;
    }
    // Only a file that would replace the bank asks: a refused one changes nothing anyway.
    if (replaceAllowed && !replaceAllowed())
        return false;
    int kept = 0;
    // loadBankFile repeats the message-count check; here it can still fail on a bank outside the
    // instrument banks.
    if (!loadBankFile(session, bank, content, &kept))
        return false;
    if (kept > 0)
        tellDamagedDumps(notices, path, kept);
    return true;
}

QString userBanksReplaceQuestion(const QString& path, const QList<int>& banks, int programs, bool playLists)
{
    const QString file = QFileInfo(path).fileName();
    // No banks means the file holds only play lists.
    if (banks.isEmpty())
        return QStringLiteral("Load \"%1\"?\nIt replaces the play lists.").arg(file);
    QStringList names;
    for (int bank : banks)
        names << SlotNames::bankName(bank);
    QString named = names.value(0);
    // Three or more banks with no gap (the list taken in ascending order) read "first to last".
    // Any other two or more read "a, b and c", and one bank reads as its name.
    if (names.size() >= 3 && banks.last() - banks.first() == banks.size() - 1)
        named = names.first() + QStringLiteral(" to ") + names.last();
    else if (names.size() >= 2)
        named = names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + names.last();
    // A program count equal to every slot of the named banks reads "all programs".
    const QString replaced = programs == banks.size() * DataFiles::BankPrograms ? QStringLiteral("all programs")
                             : programs == 1                                    ? QStringLiteral("1 program")
                                                                                : QStringLiteral("%1 programs").arg(programs);
    // After a list that ends in "and" the play lists come after a comma.
    const QString lists = !playLists                           ? QString()
                          : named.contains(QStringLiteral(" and ")) ? QStringLiteral(", and the play lists")
                                                                  : QStringLiteral(" and the play lists");
    // Four whole banks without lists read: Load "x.syx" into the user banks? It replaces all
    // programs of first to last.
    return QStringLiteral("Load \"%1\" into the user banks?\nIt replaces %2 of %3%4.").arg(file, replaced, named, lists);
}

QString allBanksReplaceQuestion(const QString& path)
{
    const QList<int> userBanks = {0, 1, 2, 3}; // U1-U4
    // The question names all 396 programs of the four banks.
    return userBanksReplaceQuestion(path, userBanks, int(userBanks.size()) * DataFiles::BankPrograms);
}

bool loadAllBanksFile(EditSession& session, platform::UserNotice& notices, const QString& path,
                      const QByteArray& content)
{
    // The content is checked before the question, so an unfit file never asks.
    if (!DataFiles::holdsAllUserBanks(content)) {
        tellNotLoaded(notices, path, QStringLiteral("it does not hold the complete data of the four user banks. Choose a file "
                                           "saved with \"Save All Vir 2 Data\"."));
        return false;
    }
    // The user banks hold the user's own programs, written into vir2k.dat at quit: they are
    // replaced only once the user agrees.
    if (!notices.agrees(allBanksReplaceQuestion(path)))
        return false;
    return DataFiles::loadAllBanksContent(session, content);
}

void loadBankAs(FileSession& files, int bank, const std::function<bool()>& replaceAllowed)
{
    const ChosenFile file = openAndRead(files, QString::fromLatin1(LoadBankTitle), bankFilters());
    if (dialogContentUsable(files.notices(), file))
        loadBankFileInto(files.session(), files.notices(), file.path, bank, file.content, replaceAllowed);
}

bool saveBankAs(FileSession& files, int bank, const QString& suggested)
{
    // This builds the bank file only to test that every slot is usable, with bank also as
    // bankByte; the result is dropped.
    if (DataFiles::bankFileContent(files.session(), bank, bank).isEmpty()) {
        files.notices().tell(QStringLiteral("Program Bank not complete!"));
        return false;
    }
    // The file is what a bank transmit sends: 99 program dumps carrying the bank and their slot.
    QByteArray content;
    // The written bytes come from BankSendQueue::bankDumps, the same dumps a bank transmit sends.
    for (const QByteArray& dump : BankSendQueue::bankDumps(files.session(), bank))
        content.append(dump);
    return chooseAndWrite(files, content, QString::fromLatin1(SaveBankTitle), bankFilters(), suggested).written;
}

} // namespace FileDialogs
