/*
 * Reads, checks and writes the two bank files of the application folder. The user file holds banks
 * 0-3 with the play lists in an all-banks layout, and the factory file holds banks 4-7 as one
 * framed data section. LoadBankFiles reads both files and passes each content to PreLoad_Falstory
 * or PreLoad_App. These fall back to the built-in banks or to the initial program and, when the
 * content is short or incomplete, mark that file's FileState damaged and tell the user. On save,
 * formatBanks joins the slot records, and replaceFile copies a damaged file to a backup once
 * before overwriting it. The damaged and backupKept flags carry over from loading to saving, so a
 * backup is kept only when loading ran before the first save.
 */
#include "files/VUD_FileL_Module.h"

#include "files/AllBanksLayout.h"
#include "files/FactoryData.h"
#include "model/PlayLists.h"
#include "files/VUD_FileL_Module_internal.h"
#include "files/ZZZZZ_files.h"
#include "model/BankViews.h"
#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "platform/Folders.h"
#include "platform/UserNotice.h"

#include <QFileInfo>

#include <memory>

namespace VUD_FileL_Module {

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
    // Room for the whole result up front; for banks 0..3 this is 4 * BankBytes.
    data.reserve((last - first + 1) * BankBytes);
    for (int b = first; b <= last; ++b) {
        for (int p = 0; p < BankPrograms; ++p) {
            const P2_programPtr program = session.bankImage().slot(b, p);
            // Stops at the first bad slot in bank-then-program order, so the label names that slot
            // and the bytes joined so far are dropped.
            if (!program || !program->OK()) {
                if (fault)
                    *fault = Declaration_Module::FormatPrg(b, p);
                return {};
            }
            data.append(program->Data());
        }
    }
    return data;
}

// Loads banks firstBank..firstBank+3 from four banks of program data (slots beyond shorter
// data get the initial program).
void loadFourBanks(EditSession& session, int firstBank, const QByteArray& payload)
{
    // Bank firstBank+j takes the slice starting at j * BankBytes. Past the end of a short payload,
    // mid gives a shorter or empty slice, and Load_Synth_Bank_Data gives every slot without a
    // whole record the initial program.
    for (int j = 0; j < 4; ++j)
        Load_Synth_Bank_Data(session, firstBank + j, payload.mid(qsizetype(j) * BankBytes, BankBytes));
}

// The built-in banks' program data.
QByteArray builtInPayload() { return AllBanksLayout::BanksPayload(P2_Factory_AllBanks()); }

// Puts a new program holding the initial program into every slot of banks first..last.
void initialiseBanks(EditSession& session, int first, int last)
{
    for (int b = first; b <= last; ++b) {
        for (int p = 0; p < BankPrograms; ++p) {
            // A new object for each slot, so no two slots share one program.
            auto program = std::make_shared<P2_program>();
            program->INITIALIZE();
            session.bankImage().setSlot(b, p, std::move(program));
        }
        // The views of a bank are updated once, after all of its slots are set.
        UpdateBanks(session, b);
    }
}

// Sets damaged, so the next replaceFile for this file keeps a backup first. The notice reads file
// name, reason, then what the banks now hold, e.g. "The bank file "X" is too short to hold any
// banks. The user banks hold ...".
void markDamaged(platform::UserNotice& notices, FileState& state, const QString& fileName, const QString& what,
                 const QString& reason)
{
    state.damaged = true;
    notices.Notice(QStringLiteral("The bank file \"%1\" %2 %3 It will be kept as \"%1%4\" "
                                      "before it is replaced.")
                           .arg(fileName, reason, what, QString::fromLatin1(BackupSuffix)));
}

// Copies the file at path to path + ".bak" (nothing to do when there is no file).
bool keepBackup(const QString& path, QString* error)
{
    // With no file at the path there is nothing to keep, and success lets replaceFile go on and
    // set backupKept.
    if (!QFileInfo::exists(path))
        return true;
    QByteArray old;
    if (!ZZZZZ::Read_File(path, old, error))
        return false;
    // The old bytes are written under the same path plus BackupSuffix.
    return ZZZZZ::Save_Settings(path + QLatin1String(BackupSuffix), old, error);
}


// An empty content means the banks could not be built; fault is the slot label that the caller got
// from its own formatBanks run.
bool saveBanks(platform::UserNotice& notices, FileState& state, const char* fileName, const QByteArray& content,
               const QString& fault, const QString& what, QString* error)
{
    if (content.isEmpty()) {
        reportFailure(notices, QStringLiteral("%1 could not be saved: %2 holds no complete program.").arg(what, fault),
                      error);
        return false;
    }
    // The file lives in the application folder under fileName.
    return replaceFile(notices, state, platform::appFile(QString::fromLatin1(fileName)), content, what, error);
}

// Writes a built content to path; an empty content means the banks could not be built.
bool writeBuilt(const QByteArray& content, const QString& path, QString* error, const QString& what)
{
    // Only fills *error when the caller gave one; unlike saveBanks, it shows no notice.
    if (content.isEmpty()) {
        if (error)
            *error = QStringLiteral("%1 hold an incomplete program.").arg(what);
        return false;
    }
    return ZZZZZ::Save_Settings(path, content, error);
}

// The all-banks data content of U1-U4 and the play lists in the given layout; empty when a
// user slot holds no complete program.
QByteArray allBanksContent(EditSession& session, const AllBanksLayout& layout)
{
    // A failed check gives an empty result, which the savers report as a failure.
    const QByteArray data = formatBanks(session, 0, 3, nullptr);
    if (data.isEmpty())
        return {};
    QByteArray lists;
    // Every play list is rendered in session order and the renderings are joined into one section.
    for (const PlayListClass& list : session.playLists())
        lists.append(list.RenderMe());
    // The layout decides how the two framed sections are arranged: a default layout for
    // Save_Synth_All_Banks, the layout read from the user file for PreSave_App.
    return layout.compose(Frame(marker(DataStart), data, marker(DataEnd)),
                          Frame(marker(PlayListStart), lists, marker(PlayListEnd)));
}

} // namespace

// Each failure goes to exactly one place: the caller's string when one is given, otherwise a
// notice to the user.
void reportFailure(platform::UserNotice& notices, const QString& text, QString* error)
{
    if (error)
        *error = text;
    else
        notices.Notice(text);
}

bool replaceFile(platform::UserNotice& notices, FileState& state, const QString& path, const QByteArray& content,
                 const QString& what, QString* errorOut)
{
    QString error;
    // The backup is made only once per damaged file. After the first save the file holds new
    // content, and copying it again would overwrite the damaged copy that was kept.
    if (state.damaged && !state.backupKept) {
        if (!keepBackup(path, &error)) {
            reportFailure(notices, QStringLiteral("%1 could not be saved: the damaged file \"%2\" could not "
                                         "be kept as a backup first. %3")
                              .arg(what, path, error),
                          errorOut);
            return false;
        }
        // Set only after the backup succeeded, so a failed backup is tried again at the next save.
        state.backupKept = true;
    }
    // The new content is written only after the backup step has succeeded or was not needed.
    if (!ZZZZZ::Save_Settings(path, content, &error)) {
        reportFailure(notices, QStringLiteral("%1 could not be saved. %2").arg(what, error), errorOut);
        return false;
    }
    return true;
}

// --- user banks ---

void PreLoad_App(FileSession& files, const QByteArray& content)
{
    EditSession& session = files.session();
    // Play lists and layout are reset first, so a short file or one without a play-list section
    // leaves the lists in their initial state and saves in the default layout.
    for (int k = 0; k < PlayListClass::Lists; ++k)
        session.playLists()[std::size_t(k)] = PlayListClass();
    files.appFiles.userLayout = AllBanksLayout();

    // Empty content (no file, or a read that failed and was already reported) loads the built-in
    // banks without a notice. 1 to 1000 bytes also load them, but count as damaged; exactly 1000
    // bytes is too short here, though not for the factory file.
    if (content.size() <= UserFileThreshold) {
        // The same built-in payload that the factory fallback loads into banks 4-7.
        loadFourBanks(session, 0, builtInPayload());
        if (!content.isEmpty())
            markDamaged(files.notices(), files.appFiles.userFile, QString::fromLatin1(UserBanksFileName),
                        QStringLiteral("The user banks hold the built-in banks."),
                        QStringLiteral("is too short to hold any banks."));
        return;
    }

    AllBanksSections sections;
    // Parsing the content fills sections, and the parsed layout is kept so the next save keeps the
    // file's arrangement.
    files.appFiles.userLayout = AllBanksLayout(content, &sections);
    // An empty banks section means the bank data could not be read whole.
    const bool banksWhole = !sections.banks.isEmpty();
    if (banksWhole)
        loadFourBanks(session, 0, sections.banks);
    else
        initialiseBanks(session, 0, 3);
    if (!sections.lists.isEmpty()) {
        // Each list k reads its own part from the whole play-list section.
        for (int k = 0; k < PlayListClass::Lists; ++k)
            session.playLists()[std::size_t(k)].LoadMe(k, sections.lists);
    }
    // A file without a play-list section is whole; one whose section cannot be read held play
    // lists that the next save would drop.
    const bool listsLost = sections.listsDamaged;
    // Three damaged cases in turn: banks and lists both bad, only the banks, only the lists. A
    // file with whole banks and readable or absent lists gets no notice.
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

// Empty when any slot of banks 0-3 holds no complete program.
QByteArray FormatUserBanks(EditSession& session) { return formatBanks(session, 0, 3, nullptr); }

// Always the default layout, never the one read from the user file.
QByteArray Save_Synth_All_Banks(EditSession& session) { return allBanksContent(session, AllBanksLayout()); }

bool Save_Synth(EditSession& session, const QString& path, QString* error)
{
    return writeBuilt(Save_Synth_All_Banks(session), path, error, QStringLiteral("The user banks"));
}

// This formatBanks run only fills fault; the content itself is built again by allBanksContent.
// fault stays empty when every slot is whole.
bool PreSave_App(FileSession& files, QString* error)
{
    QString fault;
    formatBanks(files.session(), 0, 3, &fault);
    return saveBanks(files.notices(), files.appFiles.userFile, UserBanksFileName, allBanksContent(files.session(), files.appFiles.userLayout), fault,
                     QStringLiteral("The user banks"), error);
}

bool Load_Synth_All(EditSession& session, const QByteArray& content)
{
    // The layout pulls the bank data out of the framed content; what Load_Synth_Data receives
    // decides success.
    return Load_Synth_Data(session, AllBanksLayout::BanksPayload(content));
}

bool Load_Synth_Data(EditSession& session, const QByteArray& payload)
{
    // Anything but exactly four banks of data is refused and leaves the banks unchanged.
    if (payload.size() != FourBanksBytes)
        return false;
    for (int b = 0; b < 4; ++b) {
        for (int p = 0; p < BankPrograms; ++p) {
            auto program = std::make_shared<P2_program>();
            // Record offset is (b * BankPrograms + p) * RecordSize; bank 1, program 0 starts at
            // BankPrograms * RecordSize.
            program->SetData(payload.mid((qsizetype(b) * BankPrograms + p) * RecordSize, RecordSize));
            session.bankImage().setSlot(b, p, std::move(program));
        }
    }
    // Views are updated only after all four banks hold their new programs.
    for (int b = 0; b < 4; ++b)
        UpdateBanks(session, b);
    return true;
}

// --- factory banks ---

void PreLoad_Falstory(FileSession& files, const QByteArray& content)
{
    EditSession& session = files.session();
    // Unlike the user file, exactly 1000 bytes is parsed here; below that, the built-in banks are
    // used, with a notice only when there was some content.
    if (content.size() < FactoryFileThreshold) {
        loadFourBanks(session, 4, builtInPayload());
        if (!content.isEmpty())
            markDamaged(files.notices(), files.appFiles.factoryFile, QString::fromLatin1(FactoryFileName),
                        QStringLiteral("The factory banks hold the built-in factory banks."),
                        QStringLiteral("is too short to hold any banks."));
        return;
    }
    const QByteArray payload = AllBanksLayout::BanksPayload(content);
    // Only an exact four-bank payload is loaded; any other size falls through to the built-in
    // banks and a damaged notice.
    if (payload.size() == FourBanksBytes) {
        loadFourBanks(session, 4, payload);
        return;
    }
    loadFourBanks(session, 4, builtInPayload());
    markDamaged(files.notices(), files.appFiles.factoryFile, QString::fromLatin1(FactoryFileName),
                QStringLiteral("The factory banks hold the built-in factory banks."),
                QStringLiteral("is damaged: its bank data is incomplete."));
}

QByteArray FormatFactory(EditSession& session) { return formatBanks(session, 4, 7, nullptr); }

QByteArray Save_Synth_Factory_Banks(EditSession& session)
{
    const QByteArray data = FormatFactory(session);
    // The factory file frames only the bank data, with no play-list section.
    return data.isEmpty() ? QByteArray() : Frame(marker(DataStart), data, marker(DataEnd));
}

bool Save_Factory(EditSession& session, const QString& path, QString* error)
{
    return writeBuilt(Save_Synth_Factory_Banks(session), path, error, QStringLiteral("The factory banks"));
}

bool PreSave_Factory(FileSession& files, QString* error)
{
    QString fault;
    // Run only to fill fault with the first bad slot of banks 4-7; the saved content comes from
    // Save_Synth_Factory_Banks.
    formatBanks(files.session(), 4, 7, &fault);
    return saveBanks(files.notices(), files.appFiles.factoryFile, FactoryFileName, Save_Synth_Factory_Banks(files.session()), fault,
                     QStringLiteral("The factory banks"), error);
}

const QByteArray& P2_Factory_AllBanks()
{
    // Built once, on the first call, and shared by every later call.
    static const QByteArray content = [] {
        QByteArray lists;
        for (int k = 0; k < PlayListClass::Lists; ++k)
            lists.append(PlayListClass().RenderMe());
        // Factory bank data followed by one play-list section holding a default rendering of each
        // play list.
        return Frame(marker(DataStart), FactoryData::makeFactoryBanks(), marker(DataEnd))
               + Frame(marker(PlayListStart), lists, marker(PlayListEnd));
    }();
    return content;
}

void LoadBankFiles(FileSession& files)
{
    // A failed read marks the file damaged and tells the user, then the content goes on to the
    // preload step as Read_File left it.
    const auto read = [&notices = files.notices()](const char* name, FileState& state) {
        const QString path = platform::appFile(QString::fromLatin1(name));
        QByteArray content;
        QString error;
        if (!ZZZZZ::Read_File(path, content, &error)) {
            state.damaged = true;
            notices.Notice(QStringLiteral("The bank file \"%1\" could not be read. %2 It will be "
                                              "kept as \"%1%3\" before it is replaced.")
                                   .arg(QString::fromLatin1(name), error, QString::fromLatin1(BackupSuffix)));
        }
        return content;
    };
    // The factory file is handled first, so its notices come before those of the user file.
    PreLoad_Falstory(files, read(FactoryFileName, files.appFiles.factoryFile));
    PreLoad_App(files, read(UserBanksFileName, files.appFiles.userFile));
}

// --- bank data and views ---

void Load_Synth_Bank_Data(EditSession& session, int bank, const QByteArray& data)
{
    // A bank outside the instrument banks is ignored without any message.
    if (bank < 0 || bank >= Declaration_Module::InstrumentBanks)
        return;
    for (int p = 0; p < BankPrograms; ++p) {
        auto program = std::make_shared<P2_program>();
        // A slice shorter than RecordSize gives the initial program; with data of 1.5 records,
        // slot 0 gets the record and every slot from 1 on is initial.
        const QByteArray record = data.mid(qsizetype(p) * RecordSize, RecordSize);
        if (record.size() == RecordSize)
            program->SetData(record);
        else
            program->INITIALIZE();
        session.bankImage().setSlot(bank, p, std::move(program));
    }
    UpdateBanks(session, bank);
}

void UpdateBanks(EditSession& session, int bank)
{
    if (bank < 0 || bank >= Declaration_Module::InstrumentBanks)
        return;
    // Out-of-range banks never reach the views.
    session.bankImage().views().UpdateBanks(bank);
}

bool UserFileDamaged(const FileSession& files) { return files.appFiles.userFile.damaged; }
bool FactoryFileDamaged(const FileSession& files) { return files.appFiles.factoryFile.damaged; }

} // namespace VUD_FileL_Module
