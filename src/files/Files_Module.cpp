/*
 * Runs the load and save dialogs for whole-data and template files, chosen by an integer type
 * code. TypeOf maps a code to its FileType. SetFileDial sets the session's default extension,
 * title and file name, shows the dialog through ShowMeOpen, then reads into or writes from
 * FILEMANData. A save goes through F_SAVE, which builds the bytes and stores them in FILEMANData
 * before SetFileDial writes them; a load goes through F_LOAD, which hands the read bytes to the
 * reader for the code. A code unknown to TypeOf ends every path at once.
 */
#include "files/Files_Module.h"

#include "platform/Migration_Module.h"
#include "files/FileSession.h"
#include "files/File_Manager.h"
#include "files/TemplateSets.h"
#include "files/VUD_FileL_Module.h"
#include "files/ZZZZZ_files.h"
#include "platform/UserNotice.h"

#include <array>

namespace Files_Module {

namespace {

// Endings that SavePath leaves as they are, compared without regard to letter case.
constexpr std::array<const char*, 7> KnownExtensions{".p_2p", ".m_m", ".syx", ".p_2l", ".m_s", ".vir2", ".p_2b"};

// The content a save of the code writes; empty when there is nothing to write.
QByteArray contentToSave(EditSession& session, const TemplateSets& sets, int type)
{
    // The template codes give empty bytes for an empty set rather than build a file.
    switch (type) {
    case AllBanksData:
        return VUD_FileL_Module::Save_Synth_All_Banks(session);
    case SequencerTemplates:
        return sets.SEQ_COL_count > 0 ? VUD_FileL_Module::Save_Sequencer_Templates(sets) : QByteArray();
    case RawSysexData:
        return VUD_FileL_Module::SaveAllBanksasSysexFile(session);
    case ArpTemplates:
        return sets.ARP_COL_count > 0 ? VUD_FileL_Module::Save_Arp_Templates(sets) : QByteArray();
    case FilterTemplates:
        return sets.FLT_COL_count > 0 ? VUD_FileL_Module::Save_Flt_Templates(sets) : QByteArray();
    default:
        return {};
    }
}

} // namespace

// Returns null for any other code, which makes SetFileDial refuse.
const FileType* TypeOf(int type)
{
    switch (type) {
    case AllBanksData: return &P2_FileTypes::P2_Library();
    case SequencerTemplates: return &P2_FileTypes::Vir2SequencerTemplates();
    case RawSysexData: return &P2_FileTypes::RawSysex();
    case ArpTemplates: return &P2_FileTypes::Vir2ArpTemplates();
    case FilterTemplates: return &P2_FileTypes::Vir2FilterTemplates();
    default: return nullptr;
    }
}

void F_LOAD(FileSession& files, TemplateSets& sets, int type, const QString& name, int target, int)
{
    // Returns on a cancel or an unknown code. Content under MinimumContent is then dropped with no
    // notice, and that includes the empty bytes of a failed read.
    if (!SetFileDial(files, type, OpenKind, name))
        return;
    const QByteArray content = files.FILEMANData;
    if (content.size() < MinimumContent)
        return;
    switch (type) {
    case AllBanksData:
        File_Manager::LoadAllBanksFile(files.session(), files.notices(), files.FILEMANFileName, content);
        break;
    case SequencerTemplates:
        VUD_FileL_Module::Load_Sequencer_Templates(sets, content);
        break;
    case FilterTemplates:
        VUD_FileL_Module::Load_Flt_Templates(sets, content);
        break;
    case RawSysexData:
        // Raw SysEx is handed only to the bank loader, and only when the caller asked for it and a
        // loader is set.
        if (target == BankLoaderTarget && files.bankLoader)
            files.bankLoader(content);
        break;
    default:
        break;
    }
}

void F_SAVE(FileSession& files, const TemplateSets& sets, int type, const QString& name, int, const QString&)
{
    // Cleared first, so a refused save leaves no stale name.
    files.FILEMANFileName.clear();
    const QByteArray content = contentToSave(files.session(), sets, type);
    if (content.isEmpty()) {
        // The bank data cannot be built while a user slot holds no complete program; an empty
        // template set simply has nothing to save.
        if (type == AllBanksData || type == RawSysexData)
            files.notices().Notice(QStringLiteral("Program Bank not complete!"));
        return;
    }
    // SetFileDial writes FILEMANData, so the bytes must be stored before the call.
    files.FILEMANData = content;
    SetFileDial(files, type, SaveKind, name);
}

bool SetFileDial(FileSession& files, int type, int kind, const QString& name)
{
    const FileType* fileType = TypeOf(type);
    if (!fileType)
        return false;
    // Stored for SavePath, which ShowMeOpen calls on a save.
    files.DefExt = fileType->Extensions;
    files.FILEMANFileName = name;
    if (kind == OpenKind) {
        files.FILEMANDialogTitle = QStringLiteral("Load ") + fileType->Name;
        // Cleared so that a cancel leaves no bytes from an earlier load.
        files.FILEMANData.clear();
        if (!ShowMeOpen(files, OpenKind, *fileType, QString()))
            return false;
        files.FILEMANData = Load_File(files.notices(), files.FILEMANFileName);
        return true;
    }
    if (kind == SaveKind) {
        files.FILEMANDialogTitle = QStringLiteral("Save ") + fileType->Name + QStringLiteral(" As");
        if (!ShowMeOpen(files, SaveKind, *fileType, name))
            return false;
        QString error;
        if (Migration_Module::Save_File(files.FILEMANFileName, files.FILEMANData, &error))
            return true;
        files.notices().Notice(error);
        return false;
    }
    return false;
}

bool ShowMeOpen(FileSession& files, int kind, const FileType& fileType, const QString& name)
{
    // Both dialogs get a single filter, the type's own.
    const QStringList filters{fileType.nameFilter()};
    const QString& title = files.FILEMANDialogTitle;
    QString chosen;
    if (kind == SaveKind) {
        chosen = files.chooser().ChooseSave(title, filters, name);
        if (chosen.isEmpty())
            return false;
        // SavePath may append the default extension, so the written name can differ from the
        // chosen one.
        files.FILEMANFileName = SavePath(chosen, files.DefExt);
        return true;
    }
    if (kind == OpenKind) {
        chosen = files.chooser().ChooseOpen(title, filters);
        if (chosen.isEmpty())
            return false;
        files.FILEMANFileName = chosen;
        return true;
    }
    return false;
}

// Returns empty bytes both for an empty file and for a failed read; only the failure is told to
// the user.
QByteArray Load_File(platform::UserNotice& notices, const QString& path)
{
    QByteArray content;
    QString error;
    if (!ZZZZZ::Read_File(path, content, &error)) {
        notices.Notice(error);
        return {};
    }
    return content;
}

bool CheckExtensions(const QString& ending)
{
    for (const char* known : KnownExtensions) {
        if (ending.compare(QLatin1String(known), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// E.g. with ".p2sq": "a.P2SQ" stays as it is, "a.syx" stays because ".syx" is known, and both "a"
// and "a.txt" get ".p2sq" appended.
QString SavePath(const QString& path, const QString& defaultExt)
{
    if (!defaultExt.isEmpty() && path.endsWith(defaultExt, Qt::CaseInsensitive))
        return path;
    // The known extensions are four or five characters long.
    if (CheckExtensions(path.right(4)) || CheckExtensions(path.right(5)))
        return path;
    return path + defaultExt;
}

} // namespace Files_Module
