/*
 * Carries out the load and save commands for each data kind: typeOf picks the file type, a dialog
 * gets the path, and the whole file is read or written atomically. Loading hands the bytes to the
 * kind's bank, template or SysEx reader; saving builds the content first and shows no dialog when
 * there is nothing to write. Failures are told through the session's notices.
 */
#include "files/TypedFileCommands.h"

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

// These are the endings a saved name may already carry; savePath tries them on the last four and
// the last five characters.
constexpr std::array<const char*, 7> KnownExtensions{".p_2p", ".m_m", ".syx", ".p_2l", ".m_s", ".vir2", ".p_2b"};

// The content a save of the kind writes; empty when there is nothing to write. *playListLeftOut
// tells whether a damaged play list was left out of it.
QByteArray contentToSave(EditSession& session, const TemplateSets& sets, DataKind kind, bool* playListLeftOut)
{
    // The template kinds give empty content for an empty set, which saveByType treats as nothing
    // to save; only RawSysexData can set *playListLeftOut.
    switch (kind) {
    case DataKind::AllBanksData:
        return DataFiles::allBanksFileContent(session);
    case DataKind::SequencerTemplates:
        return sets.count(TemplateSets::Kind::Sequencer) > 0 ? DataFiles::sequencerTemplatesContent(sets) : QByteArray();
    case DataKind::RawSysexData:
        return DataFiles::allBanksSysex(session, playListLeftOut);
    case DataKind::ArpTemplates:
        return sets.count(TemplateSets::Kind::Arpeggiator) > 0 ? DataFiles::arpTemplatesContent(sets) : QByteArray();
    case DataKind::FilterTemplates:
        return sets.count(TemplateSets::Kind::Filter) > 0 ? DataFiles::filterTemplatesContent(sets) : QByteArray();
    default:
        return {};
    }
}

// Appends the templates of a template file to its set; a file whose section is damaged is
// told, with how many templates came and how many damaged entries could not be read. A
// program library (its marker without a template section) is told for what it is.
void loadTemplates(FileSession& files, TemplateSets& sets, DataKind kind, const ChosenFile& file)
{
    // Any kind other than the sequencer one is taken as filter templates; loadByType calls this
    // only for those two kinds.
    const bool sequencer = kind == DataKind::SequencerTemplates;
    const TemplateSets::Kind set = sequencer ? TemplateSets::Kind::Sequencer : TemplateSets::Kind::Filter;
    const QByteArray start(sequencer ? DataFiles::SequencerTemplatesStart : DataFiles::FilterTemplatesStart);
    // The file is taken as a program library only when the template start marker is missing and
    // the library marker is there.
    if (!file.content.contains(start) && file.content.contains(QByteArray(DataFiles::LibraryStart))) {
        const FileType& type = *typeOf(kind);
        FileDialogs::tellNotLoaded(files.notices(), file.path,
                                   QStringLiteral("it is a program library, not a template file. Choose a %1 file (%2).")
                                       .arg(type.displayName, type.dotExtension));
        return;
    }
    // Counted before loading, so the notice can tell how many templates this file added.
    const int before = sets.count(set);
    int damaged = 0;
    bool closed = false;
    const bool whole = sequencer ? DataFiles::loadSequencerTemplates(sets, file.content, &damaged, &closed)
                                 : DataFiles::loadFilterTemplates(sets, file.content, &damaged, &closed);
    // Bytes before or behind a section that its end marker closes are no templates: only a
    // damaged section is told.
    if (whole || (closed && damaged == 0))
        return;
    const int added = sets.count(set) - before;
    // Example: 3 templates added gives "3 templates could be loaded", followed by the clause for
    // the unread damaged entries.
    const QString loaded = added == 0   ? QStringLiteral("no template could be loaded")
                           : added == 1 ? QStringLiteral("1 template could be loaded")
                                        : QStringLiteral("%1 templates could be loaded").arg(added);
    files.notices().tell(QStringLiteral("\"%1\" is damaged: %2%3.")
                             .arg(QFileInfo(file.path).fileName(), loaded, DataFiles::unreadEntriesClause(damaged)));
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
    // Only a value cast from outside the enumeration gets here; openTypeDialog and saveTypeDialog
    // then do nothing.
    return nullptr;
}

ChosenFile loadByType(FileSession& files, TemplateSets& sets, DataKind kind, SysexDestination destination)
{
    const ChosenFile file = openTypeDialog(files, kind);
    // The file is returned as chosen even when its content is refused, so the caller still sees
    // the path.
    if (!FileDialogs::dialogContentUsable(files.notices(), file, MinimumContent))
        return file;
    switch (kind) {
    case DataKind::AllBanksData:
        FileDialogs::loadAllBanksFile(files.session(), files.notices(), file.path, file.content);
        break;
    case DataKind::SequencerTemplates:
    case DataKind::FilterTemplates:
        loadTemplates(files, sets, kind, file);
        break;
    case DataKind::RawSysexData:
        // The content is handed on only when that is asked for and a loader is set; otherwise it
        // only goes back to the caller.
        if (destination == SysexDestination::BankLoader && files.bankLoader())
            files.bankLoader()(file.path, file.content);
        break;
    case DataKind::ArpTemplates:
        break;
    }
    return file;
}

QString saveByType(FileSession& files, const TemplateSets& sets, DataKind kind)
{
    bool playListLeftOut = false;
    const QByteArray content = contentToSave(files.session(), sets, kind, &playListLeftOut);
    if (content.isEmpty()) {
        // The bank data cannot be built while a user slot holds no complete program; an empty
        // template set simply has nothing to save.
        if (kind == DataKind::AllBanksData || kind == DataKind::RawSysexData)
            files.notices().tell(QStringLiteral("Program Bank not complete!"));
        return {};
    }
    const QString path = saveTypeDialog(files, kind, content);
    // This is told only after a successful write, since saveTypeDialog returns an empty path after
    // a cancel or a failed write.
    if (!path.isEmpty() && playListLeftOut)
        files.notices().tell(QStringLiteral("The play lists are damaged (an entry holds a byte that is not 7-bit), so "
                                            "\"%1\" was saved without them: it holds only the programs of the user "
                                            "banks.")
                                 .arg(QFileInfo(path).fileName()));
    return path;
}

ChosenFile openTypeDialog(FileSession& files, DataKind kind)
{
    ChosenFile file;
    const FileType* fileType = typeOf(kind);
    if (!fileType)
        return file;
    file.path = showTypeDialog(files, DialogKind::Open, *fileType, QStringLiteral("Load ") + fileType->displayName);
    // Content is read only for a chosen path; a failed read leaves it empty after telling the
    // user.
    if (file.chosen())
        file.content = readWholeFile(files.notices(), file.path);
    return file;
}

QString saveTypeDialog(FileSession& files, DataKind kind, const QByteArray& content)
{
    const FileType* fileType = typeOf(kind);
    if (!fileType)
        return {};
    const QString path = showTypeDialog(files, DialogKind::Save, *fileType,
                                        QStringLiteral("Save ") + fileType->displayName + QStringLiteral(" As"));
    if (path.isEmpty())
        return {};
    QString error;
    // The write is atomic, so a failed write leaves any existing file whole; the error text is
    // then told.
    if (platform::writeFileAtomically(path, content, &error))
        return path;
    files.notices().tell(error);
    return {};
}

QString showTypeDialog(FileSession& files, DialogKind dialog, const FileType& fileType, const QString& title)
{
    const QStringList filters{fileType.nameFilter()};
    if (dialog == DialogKind::Save) {
        const QString chosen = files.chooser().chooseSave(title, filters, QString());
        // savePath is applied only to a real choice, so a cancel stays empty instead of becoming
        // just the extension.
        return chosen.isEmpty() ? QString() : savePath(chosen, fileType.dotExtension);
    }
    return files.chooser().chooseOpen(title, filters);
}

QByteArray readWholeFile(platform::UserNotice& notices, const QString& path)
{
    QByteArray content;
    QString error;
    // WholeFiles::read supplies the error text; the notice is the only sign of failure, since the
    // caller gets empty content just as for an empty file.
    if (!WholeFiles::read(path, content, &error)) {
        notices.tell(error);
        return {};
    }
    return content;
}

bool isKnownExtension(const QString& ending)
{
    for (const char* known : KnownExtensions) {
        // Letter case is ignored, so .SYX and .P_2L count as known.
        if (ending.compare(QLatin1String(known), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString savePath(const QString& path, const QString& defaultExt)
{
    // An empty defaultExt skips this check, and the path then comes back unchanged.
    if (!defaultExt.isEmpty() && path.endsWith(defaultExt, Qt::CaseInsensitive))
        return path;
    // The known extensions are four or five characters long.
    if (isKnownExtension(path.right(4)) || isKnownExtension(path.right(5)))
        return path;
    // Example: song with the default .p_2l becomes song.p_2l, while song.syx stays as it is
    // whatever the default.
    return path + defaultExt;
}

} // namespace TypedFileCommands
