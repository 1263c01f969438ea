#include "files/TypedFileCommands.h"

#include "platform/AppPaths.h"
#include "files/FileSession.h"
#include "files/FileDialogs.h"
#include "files/TemplateSets.h"
#include "files/DataFiles.h"
#include "files/WholeFiles.h"
#include "platform/UserNotice.h"

#include <QFileInfo>

#include <array>

namespace TypedFileCommands {

namespace {

constexpr std::array<const char*, 7> KnownExtensions{".p_2p", ".m_m", ".syx", ".p_2l", ".m_s", ".vir2", ".p_2b"};

// The content a save of the code writes; empty when there is nothing to write.
QByteArray contentToSave(EditSession& session, const TemplateSets& sets, int type)
{
    switch (type) {
    case AllBanksData:
        return DataFiles::allBanksFileContent(session);
    case SequencerTemplates:
        return sets.sequencerTemplateCount > 0 ? DataFiles::sequencerTemplatesContent(sets) : QByteArray();
    case RawSysexData:
        return DataFiles::allBanksSysex(session);
    case ArpTemplates:
        return sets.arpTemplateCount > 0 ? DataFiles::arpTemplatesContent(sets) : QByteArray();
    case FilterTemplates:
        return sets.filterTemplateCount > 0 ? DataFiles::filterTemplatesContent(sets) : QByteArray();
    default:
        return {};
    }
}

// Appends the templates of a template file to its set; a file that could not be read whole
// is told, with how many templates came.
void loadTemplates(FileSession& files, TemplateSets& sets, int type, const QByteArray& content)
{
    const bool sequencer = type == SequencerTemplates;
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

const FileType* typeOf(int type)
{
    switch (type) {
    case AllBanksData: return &FileTypes::programLibrary();
    case SequencerTemplates: return &FileTypes::sequencerTemplates();
    case RawSysexData: return &FileTypes::rawSysex();
    case ArpTemplates: return &FileTypes::arpTemplates();
    case FilterTemplates: return &FileTypes::filterTemplates();
    default: return nullptr;
    }
}

void loadByType(FileSession& files, TemplateSets& sets, int type, const QString& name, int target, int)
{
    if (!runTypeDialog(files, type, OpenKind, name))
        return;
    const QByteArray content = files.typeDialogContent;
    if (content.size() < MinimumContent)
        return;
    switch (type) {
    case AllBanksData:
        FileDialogs::loadAllBanksFile(files.session(), files.notices(), files.typeDialogPath, content);
        break;
    case SequencerTemplates:
    case FilterTemplates:
        loadTemplates(files, sets, type, content);
        break;
    case RawSysexData:
        if (target == BankLoaderTarget && files.bankLoader)
            files.bankLoader(content);
        break;
    default:
        break;
    }
}

void saveByType(FileSession& files, const TemplateSets& sets, int type, const QString& name, int, const QString&)
{
    files.typeDialogPath.clear();
    const QByteArray content = contentToSave(files.session(), sets, type);
    if (content.isEmpty()) {
        // The bank data cannot be built while a user slot holds no complete program; an empty
        // template set simply has nothing to save.
        if (type == AllBanksData || type == RawSysexData)
            files.notices().tell(QStringLiteral("Program Bank not complete!"));
        return;
    }
    files.typeDialogContent = content;
    runTypeDialog(files, type, SaveKind, name);
}

bool runTypeDialog(FileSession& files, int type, int kind, const QString& name)
{
    const FileType* fileType = typeOf(type);
    if (!fileType)
        return false;
    files.defaultExtension = fileType->dotExtension;
    files.typeDialogPath = name;
    if (kind == OpenKind) {
        files.typeDialogTitle = QStringLiteral("Load ") + fileType->displayName;
        files.typeDialogContent.clear();
        if (!showTypeDialog(files, OpenKind, *fileType, QString()))
            return false;
        files.typeDialogContent = readWholeFile(files.notices(), files.typeDialogPath);
        return true;
    }
    if (kind == SaveKind) {
        files.typeDialogTitle = QStringLiteral("Save ") + fileType->displayName + QStringLiteral(" As");
        if (!showTypeDialog(files, SaveKind, *fileType, name))
            return false;
        QString error;
        if (AppPaths::saveWholeFile(files.typeDialogPath, files.typeDialogContent, &error))
            return true;
        files.notices().tell(error);
        return false;
    }
    return false;
}

bool showTypeDialog(FileSession& files, int kind, const FileType& fileType, const QString& name)
{
    const QStringList filters{fileType.nameFilter()};
    const QString& title = files.typeDialogTitle;
    QString chosen;
    if (kind == SaveKind) {
        chosen = files.chooser().chooseSave(title, filters, name);
        if (chosen.isEmpty())
            return false;
        files.typeDialogPath = savePath(chosen, files.defaultExtension);
        return true;
    }
    if (kind == OpenKind) {
        chosen = files.chooser().chooseOpen(title, filters);
        if (chosen.isEmpty())
            return false;
        files.typeDialogPath = chosen;
        return true;
    }
    return false;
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
