#include "files/Files_Module.h"

#include "platform/Migration_Module.h"
#include "files/FileChooser.h"
#include "files/File_Manager.h"
#include "files/TemplateSets.h"
#include "files/VUD_FileL_Module.h"
#include "files/ZZZZZ_files.h"
#include "platform/UserNotice.h"

#include <array>

namespace VUD_FileL_Module {
QString FILEMANFileName;
QString FILEMANDialogTitle;
} // namespace VUD_FileL_Module

namespace Files_Module {

QByteArray FILEMANData;
QString DefExt;

namespace {

std::function<void(const QByteArray&)> bankLoader;

constexpr std::array<const char*, 7> KnownExtensions{".p_2p", ".m_m", ".syx", ".p_2l", ".m_s", ".vir2", ".p_2b"};

// The content a save of the code writes; empty when there is nothing to write.
QByteArray contentToSave(const TemplateSets& sets, int type)
{
    switch (type) {
    case AllBanksData:
        return VUD_FileL_Module::Save_Synth_All_Banks();
    case SequencerTemplates:
        return sets.SEQ_COL_count > 0 ? VUD_FileL_Module::Save_Sequencer_Templates(sets) : QByteArray();
    case RawSysexData:
        return VUD_FileL_Module::SaveAllBanksasSysexFile();
    case ArpTemplates:
        return sets.ARP_COL_count > 0 ? VUD_FileL_Module::Save_Arp_Templates(sets) : QByteArray();
    case FilterTemplates:
        return sets.FLT_COL_count > 0 ? VUD_FileL_Module::Save_Flt_Templates(sets) : QByteArray();
    default:
        return {};
    }
}

} // namespace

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

void F_LOAD(TemplateSets& sets, int type, const QString& name, int target, int)
{
    if (!SetFileDial(type, OpenKind, name))
        return;
    const QByteArray content = FILEMANData;
    if (content.size() < MinimumContent)
        return;
    switch (type) {
    case AllBanksData:
        File_Manager::LoadAllBanksFile(VUD_FileL_Module::FILEMANFileName, content);
        break;
    case SequencerTemplates:
        VUD_FileL_Module::Load_Sequencer_Templates(sets, content);
        break;
    case FilterTemplates:
        VUD_FileL_Module::Load_Flt_Templates(sets, content);
        break;
    case RawSysexData:
        if (target == BankLoaderTarget && bankLoader)
            bankLoader(content);
        break;
    default:
        break;
    }
}

void F_SAVE(const TemplateSets& sets, int type, const QString& name, int, const QString&)
{
    VUD_FileL_Module::FILEMANFileName.clear();
    const QByteArray content = contentToSave(sets, type);
    if (content.isEmpty()) {
        // The bank data cannot be built while a user slot holds no complete program; an empty
        // template set simply has nothing to save.
        if (type == AllBanksData || type == RawSysexData)
            platform::tellUser(QStringLiteral("Program Bank not complete!"));
        return;
    }
    FILEMANData = content;
    SetFileDial(type, SaveKind, name);
}

bool SetFileDial(int type, int kind, const QString& name)
{
    const FileType* fileType = TypeOf(type);
    if (!fileType)
        return false;
    DefExt = fileType->Extensions;
    VUD_FileL_Module::FILEMANFileName = name;
    if (kind == OpenKind) {
        VUD_FileL_Module::FILEMANDialogTitle = QStringLiteral("Load ") + fileType->Name;
        FILEMANData.clear();
        if (!ShowMeOpen(OpenKind, *fileType, QString()))
            return false;
        FILEMANData = Load_File(VUD_FileL_Module::FILEMANFileName);
        return true;
    }
    if (kind == SaveKind) {
        VUD_FileL_Module::FILEMANDialogTitle = QStringLiteral("Save ") + fileType->Name + QStringLiteral(" As");
        if (!ShowMeOpen(SaveKind, *fileType, name))
            return false;
        QString error;
        if (Migration_Module::Save_File(VUD_FileL_Module::FILEMANFileName, FILEMANData, &error))
            return true;
        platform::tellUser(error);
        return false;
    }
    return false;
}

bool ShowMeOpen(int kind, const FileType& fileType, const QString& name)
{
    const QStringList filters{fileType.nameFilter()};
    const QString& title = VUD_FileL_Module::FILEMANDialogTitle;
    QString chosen;
    if (kind == SaveKind) {
        chosen = FileChooser::current().ChooseSave(title, filters, name);
        if (chosen.isEmpty())
            return false;
        VUD_FileL_Module::FILEMANFileName = SavePath(chosen, DefExt);
        return true;
    }
    if (kind == OpenKind) {
        chosen = FileChooser::current().ChooseOpen(title, filters);
        if (chosen.isEmpty())
            return false;
        VUD_FileL_Module::FILEMANFileName = chosen;
        return true;
    }
    return false;
}

QByteArray Load_File(const QString& path)
{
    QByteArray content;
    QString error;
    if (!ZZZZZ::Read_File(path, content, &error)) {
        platform::tellUser(error);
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

QString SavePath(const QString& path, const QString& defaultExt)
{
    if (!defaultExt.isEmpty() && path.endsWith(defaultExt, Qt::CaseInsensitive))
        return path;
    // The known extensions are four or five characters long.
    if (CheckExtensions(path.right(4)) || CheckExtensions(path.right(5)))
        return path;
    return path + defaultExt;
}

void setBankLoader(std::function<void(const QByteArray& content)> loader) { bankLoader = std::move(loader); }

void resetForTests()
{
    FILEMANData.clear();
    DefExt.clear();
    VUD_FileL_Module::FILEMANFileName.clear();
    VUD_FileL_Module::FILEMANDialogTitle.clear();
    bankLoader = nullptr;
}

} // namespace Files_Module
