#include "files/DataFiles.h"

#include "files/AllBanksLayout.h"
#include "files/FactoryData.h"
#include "model/PlayLists.h"
#include "files/DataFiles_internal.h"
#include "files/WholeFiles.h"
#include "model/SlotNames.h"
#include "model/EditSession.h"
#include "platform/Folders.h"
#include "platform/UserNotice.h"
#include "platform/AtomicFile.h"
#include "platform/Backups.h"
#include "platform/NativeFiles.h"

#include <QFileInfo>

#include <memory>

namespace DataFiles {

namespace {

// A start-up content of at most this many bytes counts as no user-bank file.
constexpr int UserNoFileUpTo = 1000;
// A start-up content under 1000 bytes counts as no factory file.
constexpr int FactoryNoFileUpTo = 999;

// The programs of banks first..last joined in slot order. Empty, with the label of the first
// slot at fault in *fault, when a slot holds no complete program.
QByteArray formatBanks(EditSession& session, int first, int last, QString* fault)
{
    QByteArray data;
    data.reserve((last - first + 1) * BankBytes);
    for (int b = first; b <= last; ++b) {
        for (int p = 0; p < BankPrograms; ++p) {
            const ConstProgramPtr program = session.bankImage().slot(b, p);
            if (!program || !program->isUsable()) {
                if (fault)
                    *fault = SlotNames::slotLabel(b, p);
                return {};
            }
            data.append(program->record());
        }
    }
    return data;
}

// Loads banks firstBank..firstBank+3 from four banks of program data (slots beyond shorter
// data get the initial program).
void loadFourBanks(EditSession& session, int firstBank, const QByteArray& payload)
{
    for (int j = 0; j < 4; ++j)
        loadBankData(session, firstBank + j, payload.mid(qsizetype(j) * BankBytes, BankBytes));
}

// The built-in banks' program data, the program data of builtInFactoryContent().
QByteArray builtInPayload() { return FactoryData::makeFactoryBanks(); }

// Puts a new program holding the initial program into every slot of banks first..last.
void initialiseBanks(EditSession& session, int first, int last)
{
    for (int b = first; b <= last; ++b)
        loadBankData(session, b, QByteArray()); // no data: the initial program throughout
}

void markDamaged(platform::UserNotice& notices, FileState& state, const QString& fileName, const QString& what,
                 const QString& reason)
{
    notices.tell(QStringLiteral("The bank file \"%1\" %2 %3 %4")
                     .arg(fileName, reason, what, backupSentence(state, platform::appFile(fileName))));
}


bool saveBanks(platform::UserNotice& notices, FileState& state, const char* fileName, const QByteArray& content,
               const QString& fault, const QString& what, QString* error)
{
    if (content.isEmpty()) {
        reportFailure(notices, QStringLiteral("%1 could not be saved: %2 holds no complete program.").arg(what, fault),
                      error);
        return false;
    }
    return replaceFile(notices, state, platform::appFile(QString::fromLatin1(fileName)), content, what, error);
}

// Writes a built content to path; an empty content means the banks could not be built.
bool writeBuilt(const QByteArray& content, const QString& path, QString* error, const QString& what)
{
    if (content.isEmpty()) {
        if (error)
            *error = QStringLiteral("%1 hold an incomplete program.").arg(what);
        return false;
    }
    return platform::writeFileAtomically(path, content, error);
}

// The all-banks data content of U1-U4 and the play lists in the given layout; empty when a
// user slot holds no complete program.
QByteArray allBanksContent(EditSession& session, const AllBanksLayout& layout)
{
    const QByteArray data = formatBanks(session, 0, 3, nullptr);
    if (data.isEmpty())
        return {};
    QByteArray lists;
    for (const PlayList& list : session.playLists())
        lists.append(list.dataFileBytes());
    return layout.compose(frame(marker(DataStart), data, marker(DataEnd)),
                          frame(marker(PlayListStart), lists, marker(PlayListEnd)));
}

} // namespace

void reportFailure(platform::UserNotice& notices, const QString& text, QString* error)
{
    if (error)
        *error = text;
    else
        notices.tell(text);
}

bool replaceFile(platform::UserNotice& notices, FileState& state, const QString& path, const QByteArray& content,
                 const QString& what, QString* errorOut)
{
    QString error;
    if (state.damaged && !state.backupKept) {
        QString kept;
        if (!platform::keepBackup(path, &kept, &error)) {
            reportFailure(notices, QStringLiteral("%1 could not be saved: the damaged file \"%2\" could not "
                                         "be kept as a backup first. %3")
                              .arg(what, path, error),
                          errorOut);
            return false;
        }
        state.backupKept = true;
        const QString note = platform::backupNote(path, kept, state.backupName);
        if (!note.isEmpty())
            notices.tell(note);
    }
    if (!platform::writeFileAtomically(path, content, &error)) {
        reportFailure(notices, QStringLiteral("%1 could not be saved. %2").arg(what, error), errorOut);
        return false;
    }
    return true;
}

// --- the two bank files of the application folder ---

namespace {

// What sets the user-bank file and the factory-bank file apart; everything else about reading
// and writing them is the same.
struct BankFileRole {
    const char* fileName;
    int firstBank;                // U1 (0) or F1 (4): the file holds this bank and the next three
    qsizetype noFileUpTo;         // a content of at most this many bytes counts as no file
    bool damagedTakesBuiltIn;     // damaged program data gives the built-in banks (else the initial program)
    const char* banks;            // "The user banks" / "The factory banks"
    const char* shortFallback;    // what the banks hold when the content counts as no file
    const char* damagedFallback;  // what they hold when the content's program data is damaged
    FileState AppFolderFiles::*state;
};

const BankFileRole UserFile{UserBanksFileName, 0, UserNoFileUpTo, false, "The user banks",
                            "The user banks hold the built-in banks.", "The user banks hold the initial program.",
                            &AppFolderFiles::userFile};
const BankFileRole FactoryFile{FactoryFileName, 4, FactoryNoFileUpTo, true, "The factory banks",
                               "The factory banks hold the built-in factory banks.",
                               "The factory banks hold the built-in factory banks.", &AppFolderFiles::factoryFile};

// What the start-up reading of a bank file found of its banks.
enum class BanksRead {
    NoFile,   // no file, or an empty one: the built-in banks
    TooShort, // too short to hold banks: the built-in banks, the user told, the file kept
    Whole,    // four whole banks, loaded
    Damaged,  // no whole program data: the role's fallback, for the caller to tell
};

// The start-up reading both bank files share, from the content and the four banks of program
// data found in it (empty when there are none).
BanksRead readBanksAtStart(FileSession& files, const BankFileRole& role, const QByteArray& content,
                           const QByteArray& banks)
{
    EditSession& session = files.session();
    if (content.size() <= role.noFileUpTo) {
        loadFourBanks(session, role.firstBank, builtInPayload());
        if (content.isEmpty())
            return BanksRead::NoFile;
        markDamaged(files.notices(), files.appFiles().*role.state, QString::fromLatin1(role.fileName),
                    QString::fromLatin1(role.shortFallback), QStringLiteral("is too short to hold any banks."));
        return BanksRead::TooShort;
    }
    if (banks.size() == FourBanksBytes) {
        loadFourBanks(session, role.firstBank, banks);
        return BanksRead::Whole;
    }
    if (role.damagedTakesBuiltIn)
        loadFourBanks(session, role.firstBank, builtInPayload());
    else
        initialiseBanks(session, role.firstBank, role.firstBank + 3);
    return BanksRead::Damaged;
}

// The quit save both bank files share: the file's banks in the layout it was read in.
bool saveBanksAtQuit(FileSession& files, const BankFileRole& role, const QByteArray& content, QString* error)
{
    QString fault;
    formatBanks(files.session(), role.firstBank, role.firstBank + 3, &fault);
    return saveBanks(files.notices(), files.appFiles().*role.state, role.fileName, content, fault,
                     QString::fromLatin1(role.banks), error);
}

} // namespace


QString backupSentence(FileState& state, const QString& path)
{
    state.damaged = true;
    if (platform::fileStatus(path).special())
        return QStringLiteral("It is neither read nor replaced.");
    state.backupName = QFileInfo(platform::freeBackupPath(path)).fileName();
    return QStringLiteral("It will be kept as \"%1\" before it is replaced.").arg(state.backupName);
}

// --- user banks ---

void loadUserBanksAtStart(FileSession& files, const QByteArray& content)
{
    EditSession& session = files.session();
    for (int k = 0; k < PlayList::Lists; ++k)
        session.playLists()[std::size_t(k)] = PlayList();
    AllBanksSections sections;
    const bool readable = content.size() > UserFile.noFileUpTo;
    files.appFiles().userLayout = readable ? AllBanksLayout(content, &sections) : AllBanksLayout();
    const BanksRead read = readBanksAtStart(files, UserFile, content, sections.banks);
    if (!readable)
        return;
    if (!sections.lists.isEmpty()) {
        for (int k = 0; k < PlayList::Lists; ++k)
            session.playLists()[std::size_t(k)].loadDataFileBlock(k, sections.lists);
    }
    // A file without a play-list section is whole; one whose section cannot be read, or cannot
    // be found where it should be, held play lists that the next save would drop.
    const bool banksLost = read == BanksRead::Damaged;
    const bool listsLost = sections.listsDamaged;
    FileState& state = files.appFiles().userFile;
    const QString name = QString::fromLatin1(UserBanksFileName);
    if (banksLost && listsLost)
        markDamaged(files.notices(), state, name,
                    QStringLiteral("The user banks hold the initial program and the play lists are "
                                   "in their initial state."),
                    QStringLiteral("is damaged: its bank data and its play lists are incomplete."));
    else if (banksLost)
        markDamaged(files.notices(), state, name, QString::fromLatin1(UserFile.damagedFallback),
                    QStringLiteral("is damaged: its bank data is incomplete."));
    else if (listsLost)
        markDamaged(files.notices(), state, name, QStringLiteral("The play lists are in their initial state."),
                    QStringLiteral("is damaged: its play lists are incomplete."));
}

QByteArray userBanksData(EditSession& session) { return formatBanks(session, 0, 3, nullptr); }

QByteArray allBanksFileContent(EditSession& session) { return allBanksContent(session, AllBanksLayout()); }

bool writeAllBanksFile(EditSession& session, const QString& path, QString* error)
{
    return writeBuilt(allBanksFileContent(session), path, error, QStringLiteral("The user banks"));
}

bool saveUserBanksAtQuit(FileSession& files, QString* error)
{
    return saveBanksAtQuit(files, UserFile, allBanksContent(files.session(), files.appFiles().userLayout), error);
}

bool loadAllBanksContent(EditSession& session, const QByteArray& content)
{
    return loadUserBanksData(session, AllBanksLayout::banksPayload(content));
}

bool holdsAllUserBanks(const QByteArray& content) { return AllBanksLayout::banksPayload(content).size() == FourBanksBytes; }

bool loadUserBanksData(EditSession& session, const QByteArray& payload)
{
    if (payload.size() != FourBanksBytes)
        return false;
    BankImage& image = session.bankImage();
    for (int b = 0; b < 4; ++b) {
        image.changeBank(b, [&image, &payload, b] {
            for (int p = 0; p < BankPrograms; ++p) {
                auto program = std::make_shared<Program>();
                program->setRecord(payload.mid((qsizetype(b) * BankPrograms + p) * RecordSize, RecordSize));
                image.setSlot(b, p, std::move(program));
            }
        });
    }
    return true;
}

// --- factory banks ---

void loadFactoryBanksAtStart(FileSession& files, const QByteArray& content)
{
    const BanksRead read = readBanksAtStart(files, FactoryFile, content, AllBanksLayout::banksPayload(content));
    files.appFiles().factoryLayout = read == BanksRead::Whole ? AllBanksLayout::ofProgramData(content) : AllBanksLayout();
    if (read == BanksRead::Damaged)
        markDamaged(files.notices(), files.appFiles().factoryFile, QString::fromLatin1(FactoryFileName),
                    QString::fromLatin1(FactoryFile.damagedFallback),
                    QStringLiteral("is damaged: its bank data is incomplete."));
}

QByteArray factoryBanksData(EditSession& session) { return formatBanks(session, 4, 7, nullptr); }

namespace {

// The factory-bank file content of F1-F4 in the given layout; empty when a slot is incomplete.
QByteArray factoryContent(EditSession& session, const AllBanksLayout& layout)
{
    const QByteArray data = factoryBanksData(session);
    return data.isEmpty() ? QByteArray() : layout.compose(frame(marker(DataStart), data, marker(DataEnd)), QByteArray());
}

} // namespace

QByteArray factoryFileContent(EditSession& session) { return factoryContent(session, AllBanksLayout()); }

bool saveFactoryBanksAtQuit(FileSession& files, QString* error)
{
    return saveBanksAtQuit(files, FactoryFile, factoryContent(files.session(), files.appFiles().factoryLayout), error);
}

QByteArray builtInFactoryContent()
{
    QByteArray lists;
    for (int k = 0; k < PlayList::Lists; ++k)
        lists.append(PlayList().dataFileBytes());
    return frame(marker(DataStart), builtInPayload(), marker(DataEnd))
           + frame(marker(PlayListStart), lists, marker(PlayListEnd));
}

void loadBankFiles(FileSession& files)
{
    const auto read = [&files](const BankFileRole& role) {
        const QString name = QString::fromLatin1(role.fileName);
        QByteArray content;
        QString error;
        const QString path = platform::appFile(name);
        if (!WholeFiles::read(path, content, &error))
            files.notices().tell(QStringLiteral("The bank file \"%1\" could not be read. %2 %3")
                                     .arg(name, error, backupSentence(files.appFiles().*role.state, path)));
        return content;
    };
    loadFactoryBanksAtStart(files, read(FactoryFile));
    loadUserBanksAtStart(files, read(UserFile));
}

// --- bank data and views ---

void loadBankData(EditSession& session, int bank, const QByteArray& data)
{
    if (bank < 0 || bank >= BankImage::InstrumentBanks)
        return;
    BankImage& image = session.bankImage();
    image.changeBank(bank, [&image, &data, bank] {
        for (int p = 0; p < BankPrograms; ++p) {
            auto program = std::make_shared<Program>();
            const QByteArray record = data.mid(qsizetype(p) * RecordSize, RecordSize);
            if (record.size() == RecordSize)
                program->setRecord(record);
            else
                program->initialise();
            image.setSlot(bank, p, std::move(program));
        }
    });
}

void redrawBank(EditSession& session, int bank)
{
    if (bank >= 0 && bank < BankImage::InstrumentBanks)
        session.bankImage().redrawBank(bank);
}

bool userFileDamaged(const FileSession& files) { return files.appFiles().userFile.damaged; }
bool factoryFileDamaged(const FileSession& files) { return files.appFiles().factoryFile.damaged; }

} // namespace DataFiles
