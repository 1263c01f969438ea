#include "files/DataFiles.h"

#include "files/AllBanksLayout.h"
#include "files/FactoryData.h"
#include "model/PlayLists.h"
#include "files/DataFiles_internal.h"
#include "files/WholeFiles.h"
#include "model/BankViews.h"
#include "model/SlotNames.h"
#include "model/EditSession.h"
#include "platform/Folders.h"
#include "platform/UserNotice.h"
#include "platform/AtomicFile.h"

#include <QFileInfo>

#include <memory>

namespace DataFiles {

namespace {

// A start-up content of at most this many bytes counts as no user-bank file.
constexpr int UserFileThreshold = 1000;
// A start-up content under this many bytes counts as no factory file.
constexpr int FactoryFileThreshold = 1000;

// The programs of banks first..last joined in slot order. Empty, with the label of the first
// slot at fault in *fault, when a slot holds no complete program.
QByteArray formatBanks(EditSession& session, int first, int last, QString* fault)
{
    QByteArray data;
    data.reserve((last - first + 1) * BankBytes);
    for (int b = first; b <= last; ++b) {
        for (int p = 0; p < BankPrograms; ++p) {
            const ProgramPtr program = session.bankImage().slot(b, p);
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
    for (int b = first; b <= last; ++b) {
        for (int p = 0; p < BankPrograms; ++p) {
            auto program = std::make_shared<Program>();
            program->initialise();
            session.bankImage().setSlot(b, p, std::move(program));
        }
        redrawBank(session, b);
    }
}

void markDamaged(platform::UserNotice& notices, FileState& state, const QString& fileName, const QString& what,
                 const QString& reason)
{
    state.damaged = true;
    notices.tell(QStringLiteral("The bank file \"%1\" %2 %3 It will be kept as \"%1%4\" "
                                      "before it is replaced.")
                           .arg(fileName, reason, what, QString::fromLatin1(BackupSuffix)));
}

// Copies the file at path to path + ".bak" (nothing to do when there is no file).
bool keepBackup(const QString& path, QString* error)
{
    if (!QFileInfo::exists(path))
        return true;
    QByteArray old;
    if (!WholeFiles::read(path, old, error))
        return false;
    return platform::writeFileAtomically(path + QLatin1String(BackupSuffix), old, error);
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
        if (!keepBackup(path, &error)) {
            reportFailure(notices, QStringLiteral("%1 could not be saved: the damaged file \"%2\" could not "
                                         "be kept as a backup first. %3")
                              .arg(what, path, error),
                          errorOut);
            return false;
        }
        state.backupKept = true;
    }
    if (!platform::writeFileAtomically(path, content, &error)) {
        reportFailure(notices, QStringLiteral("%1 could not be saved. %2").arg(what, error), errorOut);
        return false;
    }
    return true;
}

// --- user banks ---

void loadUserBanksAtStart(FileSession& files, const QByteArray& content)
{
    EditSession& session = files.session();
    for (int k = 0; k < PlayList::Lists; ++k)
        session.playLists()[std::size_t(k)] = PlayList();
    files.appFiles.userLayout = AllBanksLayout();

    if (content.size() <= UserFileThreshold) {
        loadFourBanks(session, 0, builtInPayload());
        if (!content.isEmpty())
            markDamaged(files.notices(), files.appFiles.userFile, QString::fromLatin1(UserBanksFileName),
                        QStringLiteral("The user banks hold the built-in banks."),
                        QStringLiteral("is too short to hold any banks."));
        return;
    }

    AllBanksSections sections;
    files.appFiles.userLayout = AllBanksLayout(content, &sections);
    const bool banksWhole = !sections.banks.isEmpty();
    if (banksWhole)
        loadFourBanks(session, 0, sections.banks);
    else
        initialiseBanks(session, 0, 3);
    if (!sections.lists.isEmpty()) {
        for (int k = 0; k < PlayList::Lists; ++k)
            session.playLists()[std::size_t(k)].loadDataFileBlock(k, sections.lists);
    }
    // A file without a play-list section is whole; one whose section cannot be read, or cannot
    // be found where it should be, held play lists that the next save would drop.
    const bool listsLost = sections.listsDamaged;
    if (!banksWhole && listsLost)
        markDamaged(files.notices(), files.appFiles.userFile, QString::fromLatin1(UserBanksFileName),
                    QStringLiteral("The user banks hold the initial program and the play lists are "
                                   "in their initial state."),
                    QStringLiteral("is damaged: its bank data and its play lists are incomplete."));
    else if (!banksWhole)
        markDamaged(files.notices(), files.appFiles.userFile, QString::fromLatin1(UserBanksFileName),
                    QStringLiteral("The user banks hold the initial program."),
                    QStringLiteral("is damaged: its bank data is incomplete."));
    else if (listsLost)
        markDamaged(files.notices(), files.appFiles.userFile, QString::fromLatin1(UserBanksFileName),
                    QStringLiteral("The play lists are in their initial state."),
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
    QString fault;
    formatBanks(files.session(), 0, 3, &fault);
    return saveBanks(files.notices(), files.appFiles.userFile, UserBanksFileName, allBanksContent(files.session(), files.appFiles.userLayout), fault,
                     QStringLiteral("The user banks"), error);
}

bool loadAllBanksContent(EditSession& session, const QByteArray& content)
{
    return loadUserBanksData(session, AllBanksLayout::banksPayload(content));
}

bool loadUserBanksData(EditSession& session, const QByteArray& payload)
{
    if (payload.size() != FourBanksBytes)
        return false;
    for (int b = 0; b < 4; ++b) {
        for (int p = 0; p < BankPrograms; ++p) {
            auto program = std::make_shared<Program>();
            program->setRecord(payload.mid((qsizetype(b) * BankPrograms + p) * RecordSize, RecordSize));
            session.bankImage().setSlot(b, p, std::move(program));
        }
    }
    for (int b = 0; b < 4; ++b)
        redrawBank(session, b);
    return true;
}

// --- factory banks ---

void loadFactoryBanksAtStart(FileSession& files, const QByteArray& content)
{
    EditSession& session = files.session();
    files.appFiles.factoryLayout = AllBanksLayout();
    if (content.size() < FactoryFileThreshold) {
        loadFourBanks(session, 4, builtInPayload());
        if (!content.isEmpty())
            markDamaged(files.notices(), files.appFiles.factoryFile, QString::fromLatin1(FactoryFileName),
                        QStringLiteral("The factory banks hold the built-in factory banks."),
                        QStringLiteral("is too short to hold any banks."));
        return;
    }
    const QByteArray payload = AllBanksLayout::banksPayload(content);
    if (payload.size() == FourBanksBytes) {
        loadFourBanks(session, 4, payload);
        files.appFiles.factoryLayout = AllBanksLayout::ofProgramData(content);
        return;
    }
    loadFourBanks(session, 4, builtInPayload());
    markDamaged(files.notices(), files.appFiles.factoryFile, QString::fromLatin1(FactoryFileName),
                QStringLiteral("The factory banks hold the built-in factory banks."),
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
    QString fault;
    formatBanks(files.session(), 4, 7, &fault);
    return saveBanks(files.notices(), files.appFiles.factoryFile, FactoryFileName,
                     factoryContent(files.session(), files.appFiles.factoryLayout), fault,
                     QStringLiteral("The factory banks"), error);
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
    const auto read = [&notices = files.notices()](const char* name, FileState& state) {
        const QString path = platform::appFile(QString::fromLatin1(name));
        QByteArray content;
        QString error;
        if (!WholeFiles::read(path, content, &error)) {
            state.damaged = true;
            notices.tell(QStringLiteral("The bank file \"%1\" could not be read. %2 It will be "
                                              "kept as \"%1%3\" before it is replaced.")
                                   .arg(QString::fromLatin1(name), error, QString::fromLatin1(BackupSuffix)));
        }
        return content;
    };
    loadFactoryBanksAtStart(files, read(FactoryFileName, files.appFiles.factoryFile));
    loadUserBanksAtStart(files, read(UserBanksFileName, files.appFiles.userFile));
}

// --- bank data and views ---

void loadBankData(EditSession& session, int bank, const QByteArray& data)
{
    if (bank < 0 || bank >= BankImage::InstrumentBanks)
        return;
    for (int p = 0; p < BankPrograms; ++p) {
        auto program = std::make_shared<Program>();
        const QByteArray record = data.mid(qsizetype(p) * RecordSize, RecordSize);
        if (record.size() == RecordSize)
            program->setRecord(record);
        else
            program->initialise();
        session.bankImage().setSlot(bank, p, std::move(program));
    }
    redrawBank(session, bank);
}

void redrawBank(EditSession& session, int bank)
{
    if (bank < 0 || bank >= BankImage::InstrumentBanks)
        return;
    BankImage& image = session.bankImage();
    image.views().repaintBank(bank);
    // The bank manager's list holds copies of the names and categories: every row is rewritten
    // (blank for a slot without a usable program, as the list shows it).
    BankManagerRows& rows = image.managerRows();
    if (rows.shownBank() != bank)
        return;
    for (int p = 0; p < BankPrograms; ++p) {
        const ProgramPtr program = image.slot(bank, p);
        const bool usable = program && program->isUsable();
        rows.setRow(p, usable ? QString::fromLatin1(program->nameBytes()) : QString(),
                    usable ? program->categoryName(session.categoryNames()) : QString());
    }
}

bool userFileDamaged(const FileSession& files) { return files.appFiles.userFile.damaged; }
bool factoryFileDamaged(const FileSession& files) { return files.appFiles.factoryFile.damaged; }

} // namespace DataFiles
