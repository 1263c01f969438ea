#include "files/TypedFileCommands.h"

#include "platform/AppPaths.h"
#include "files/FileSession.h"
#include "files/FileDialogs.h"
#include "files/TemplateSets.h"
#include "files/DataFiles.h"
#include "files/WholeFiles.h"
#include "platform/UserNotice.h"
#include "platform/AtomicFile.h"

#include <QFileInfo>

#include <array>

namespace TypedFileCommands {

namespace {

constexpr std::array<const char*, 7> KnownExtensions{".p_2p", ".m_m", ".syx", ".p_2l", ".m_s", ".vir2", ".p_2b"};

// The content a save of the kind writes; empty when there is nothing to write.
QByteArray contentToSave(EditSession& session, const TemplateSets& sets, DataKind kind)
{
    switch (kind) {
    case DataKind::AllBanksData:
        return DataFiles::allBanksFileContent(session);
    case DataKind::SequencerTemplates:
        return sets.sequencerTemplateCount > 0 ? DataFiles::sequencerTemplatesContent(sets) : QByteArray();
    case DataKind::RawSysexData:
        return DataFiles::allBanksSysex(session);
    case DataKind::ArpTemplates:
        return sets.arpTemplateCount > 0 ? DataFiles::arpTemplatesContent(sets) : QByteArray();
    case DataKind::FilterTemplates:
        return sets.filterTemplateCount > 0 ? DataFiles::filterTemplatesContent(sets) : QByteArray();
    default:
        return {};
    }
}

// Appends the templates of a template file to its set; a file that could not be read whole
// is told, with how many templates came.
void loadTemplates(FileSession& files, TemplateSets& sets, DataKind kind, const QByteArray& content)
{
    const bool sequencer = kind == DataKind::SequencerTemplates;
    const int& count = sequencer ? sets.sequencerTemplateCount : sets.filterTemplateCount;
    const int before = count;
    if (sequencer ? DataFiles::loadSequencerTemplates(sets, content) : DataFiles::loadFilterTemplates(sets, content))
        return;
    const int added = count - before;
    const QString loaded = added == 0   ? QStringLiteral("no template could be loaded")
                           : added == 1 ? QStringLiteral("1 template could be loaded")
                                        : QStringLiteral("%1 templates could be loaded").arg(added);
    files.notices().tell(QStringLiteral("\"%1\" is damaged: %2.").arg(QFileInfo(files.typeDialogPath).fileName(), loaded));
}

} // namespace

const FileType* typeOf(DataKind kind)
{
    switch (kind) {
    case DataKind::AllBanksData: return &FileTypes::programLibrary();
    case DataKind::SequencerTemplates: return &FileTypes::sequencerTemplates();
    case DataKind::RawSysexData: return &FileTypes::rawSysex();
    case DataKind::ArpTemplates: return &FileTypes::arpTemplates();
    case DataKind::FilterTemplates: return &FileTypes::filterTemplates();
    }
    return nullptr;
}

void loadByType(FileSession& files, TemplateSets& sets, DataKind kind, SysexDestination destination)
{
    if (!runTypeDialog(files, kind, DialogKind::Open))
        return;
    const QByteArray content = files.typeDialogContent;
    if (content.size() < MinimumContent)
        return;
    switch (kind) {
    case DataKind::AllBanksData:
        FileDialogs::loadAllBanksFile(files.session(), files.notices(), files.typeDialogPath, content);
        break;
    case DataKind::SequencerTemplates:
    case DataKind::FilterTemplates:
        loadTemplates(files, sets, kind, content);
        break;
    case DataKind::RawSysexData:
        if (destination == SysexDestination::BankLoader && files.bankLoader)
            files.bankLoader(content);
        break;
    case DataKind::ArpTemplates:
        break;
    }
}

void saveByType(FileSession& files, const TemplateSets& sets, DataKind kind)
{
    files.typeDialogPath.clear();
    const QByteArray content = contentToSave(files.session(), sets, kind);
    if (content.isEmpty()) {
        // The bank data cannot be built while a user slot holds no complete program; an empty
        // template set simply has nothing to save.
        if (kind == DataKind::AllBanksData || kind == DataKind::RawSysexData)
            files.notices().tell(QStringLiteral("Program Bank not complete!"));
        return;
    }
    files.typeDialogContent = content;
    runTypeDialog(files, kind, DialogKind::Save);
}

bool runTypeDialog(FileSession& files, DataKind kind, DialogKind dialog)
{
    const FileType* fileType = typeOf(kind);
    if (!fileType)
        return false;
    files.defaultExtension = fileType->dotExtension;
    files.typeDialogPath.clear();
    if (dialog == DialogKind::Open) {
        files.typeDialogTitle = QStringLiteral("Load ") + fileType->displayName;
        files.typeDialogContent.clear();
        if (!showTypeDialog(files, DialogKind::Open, *fileType))
            return false;
        files.typeDialogContent = readWholeFile(files.notices(), files.typeDialogPath);
        return true;
    }
    files.typeDialogTitle = QStringLiteral("Save ") + fileType->displayName + QStringLiteral(" As");
    if (!showTypeDialog(files, DialogKind::Save, *fileType))
        return false;
    QString error;
    if (platform::writeFileAtomically(files.typeDialogPath, files.typeDialogContent, &error))
        return true;
    files.notices().tell(error);
    return false;
}

bool showTypeDialog(FileSession& files, DialogKind dialog, const FileType& fileType)
{
    const QStringList filters{fileType.nameFilter()};
    const QString& title = files.typeDialogTitle;
    if (dialog == DialogKind::Save) {
        const QString chosen = files.chooser().chooseSave(title, filters, QString());
        if (chosen.isEmpty())
            return false;
        files.typeDialogPath = savePath(chosen, files.defaultExtension);
        return true;
    }
    const QString chosen = files.chooser().chooseOpen(title, filters);
    if (chosen.isEmpty())
        return false;
    files.typeDialogPath = chosen;
    return true;
}

QByteArray readWholeFile(platform::UserNotice& notices, const QString& path)
{
    QByteArray content;
    QString error;
    if (!WholeFiles::read(path, content, &error)) {
        notices.tell(error);
        return {};
    }
    return content;
}

bool isKnownExtension(const QString& ending)
{
    for (const char* known : KnownExtensions) {
        if (ending.compare(QLatin1String(known), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString savePath(const QString& path, const QString& defaultExt)
{
    if (!defaultExt.isEmpty() && path.endsWith(defaultExt, Qt::CaseInsensitive))
        return path;
    // The known extensions are four or five characters long.
    if (isKnownExtension(path.right(4)) || isKnownExtension(path.right(5)))
        return path;
    return path + defaultExt;
}

} // namespace TypedFileCommands
