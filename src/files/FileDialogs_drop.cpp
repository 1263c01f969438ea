#include "files/FileDialogs.h"

#include "files/TypedFileCommands.h"
#include "files/DataFiles.h"
#include "files/FileTypes.h"
#include "files/WholeFiles.h"
#include "platform/UserNotice.h"

#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace FileDialogs {

namespace {

void refuse(platform::UserNotice& notices, const QString& path, const char* why)
{
    tellNotLoaded(notices, path, QLatin1String(why));
}


// What a drop reads: one program (only from a file of a program's length), or anything else.
enum class Reading { Program, Other };

// The checks every drop target shares: the file exists, is not too large and reads whole, and
// holds at least a few bytes; a single program is read only from a file of a program's length.
// False (the user told) for a file the target does not take.
bool readDropped(platform::UserNotice& notices, const QString& path, Reading reading, QByteArray& content)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        refuse(notices, path, "the file does not exist.");
        return false;
    }
    // A single program is never read from a file of another length.
    if (reading == Reading::Program && info.isFile() && info.size() >= TypedFileCommands::MinimumContent
        && !DataFiles::isSingleProgramLength(info.size())) {
        tellNotAProgram(notices, path);
        return false;
    }
    if (info.isFile() && info.size() > WholeFiles::MaxFileBytes) {
        refuse(notices, path, "it is too large to be a Vir 2 file.");
        return false;
    }
    QString error;
    if (!WholeFiles::read(path, content, &error)) {
        notices.tell(error);
        return false;
    }
    if (content.size() < TypedFileCommands::MinimumContent) {
        tellTooShort(notices, path, content);
        return false;
    }
    return true;
}

// Loads the file at path into the target.
bool loadDropped(EditSession& session, platform::UserNotice& notices, const QString& path, DropTarget target, int bank,
                 const std::function<bool()>& replaceAllowed)
{
    QByteArray content;
    if (path.isEmpty()
        || !readDropped(notices, path, target == DropTarget::Editor ? Reading::Program : Reading::Other, content))
        return false;
    switch (target) {
    case DropTarget::Editor:
        return loadProgramFile(session, notices, path, content);
    case DropTarget::BankGrid:
        return loadBankFileInto(session, notices, path, bank, content, replaceAllowed);
    case DropTarget::BankList:
        return loadAllBanksFile(session, notices, path, content);
    }
    return false;
}

bool loadDroppedIntoLibrary(platform::UserNotice& notices, Library& library, const QString& path)
{
    QByteArray content;
    if (path.isEmpty() || !readDropped(notices, path, Reading::Other, content))
        return false;
    if (loadIntoLibrary(notices, library, content))
        return true;
    tellNothingFiled(notices, path, content);
    return false;
}

// Tells the user that the drop's other items were not loaded, after the load of its file: the
// file is named as the one the drop loaded only when it was loaded, and the items are called
// files only when every one is a local file.
void tellOthersNotLoaded(platform::UserNotice& notices, const FileDrop& drop, bool loaded)
{
    if (drop.path.isEmpty() || drop.others <= 0)
        return;
    const QString name = QFileInfo(drop.path).fileName();
    const QString items = drop.othersAreFiles ? QStringLiteral("files") : QStringLiteral("items");
    if (!loaded) {
        notices.tell(QStringLiteral("None of the %1 dropped %2 was loaded: a drop loads one file, here \"%3\", and that "
                                    "one was not loaded. Drop the others one at a time.")
                         .arg(drop.others + 1)
                         .arg(items, name));
        return;
    }
    const QString item = drop.othersAreFiles ? QStringLiteral("file") : QStringLiteral("item");
    notices.tell(QStringLiteral("%1 other dropped %2 not loaded: a drop loads one file, here \"%3\". Drop the "
                                "others one at a time.")
                     .arg(drop.others)
                     .arg(drop.others == 1 ? item + QStringLiteral(" was") : items + QStringLiteral(" were"), name));
}

} // namespace

FileDrop fileDropOf(const QList<QUrl>& items, const FileType& type)
{
    FileDrop drop;
    for (const QUrl& item : items) {
        const QString path = item.isLocalFile() ? item.toLocalFile() : QString();
        if (!path.isEmpty() && type.accepts(path)) {
            drop.path = path;
            drop.others = int(items.size()) - 1;
            break;
        }
    }
    drop.othersAreFiles = std::all_of(items.begin(), items.end(), [](const QUrl& item) { return item.isLocalFile(); });
    return drop;
}

bool loadDroppedFile(EditSession& session, platform::UserNotice& notices, const FileDrop& drop, DropTarget target,
                     int bank, const std::function<bool()>& replaceAllowed)
{
    const bool loaded = loadDropped(session, notices, drop.path, target, bank, replaceAllowed);
    tellOthersNotLoaded(notices, drop, loaded);
    return loaded;
}

bool loadDroppedLibraryFile(platform::UserNotice& notices, Library& library, const FileDrop& drop)
{
    const bool loaded = loadDroppedIntoLibrary(notices, library, drop.path);
    tellOthersNotLoaded(notices, drop, loaded);
    return loaded;
}

} // namespace FileDialogs
