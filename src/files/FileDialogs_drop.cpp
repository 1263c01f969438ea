#include "files/FileDialogs.h"

#include "files/TypedFileCommands.h"
#include "files/DataFiles.h"
#include "files/WholeFiles.h"
#include "platform/UserNotice.h"

#include <QFileInfo>

namespace FileDialogs {

namespace {

enum class Target { None, ProgEdit, BankData, AllData, Library };

Target targetOf(const QString& text)
{
    if (text == QLatin1String(DropOnEditor))
        return Target::ProgEdit;
    if (text == QLatin1String(DropOnBankGrid))
        return Target::BankData;
    if (text == QLatin1String(DropOnBankList))
        return Target::AllData;
    return Target::None;
}

void refuse(platform::UserNotice& notices, const QString& path, const char* why)
{
    tellNotLoaded(notices, path, QLatin1String(why));
}


// The checks every drop target shares: the file exists, is not too large and reads whole, and
// holds at least a few bytes; a single program is read only from a file of a program's length.
// False (the user told) for a file the target does not take.
bool readDropped(platform::UserNotice& notices, const QString& path, Target target, QByteArray& content)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        refuse(notices, path, "the file does not exist.");
        return false;
    }
    // A single program is never read from a file of another length.
    if (target == Target::ProgEdit && info.isFile() && info.size() >= TypedFileCommands::MinimumContent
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

} // namespace

bool loadDroppedFile(EditSession& session, platform::UserNotice& notices, const QString& path, const QString& text,
               int bank)
{
    if (path.isEmpty())
        return false;
    const Target target = targetOf(text);
    QByteArray content;
    if (target == Target::None || !readDropped(notices, path, target, content))
        return false;
    switch (target) {
    case Target::ProgEdit:
        return loadProgramFile(session, notices, path, content);
    case Target::BankData:
        return loadBankFileInto(session, notices, path, bank, content);
    case Target::AllData:
        return loadAllBanksFile(session, notices, path, content);
    case Target::Library: // loadDroppedLibraryFile
    case Target::None:
        break;
    }
    return false;
}

bool loadDroppedLibraryFile(platform::UserNotice& notices, Library& library, const QString& path)
{
    QByteArray content;
    if (path.isEmpty() || !readDropped(notices, path, Target::Library, content))
        return false;
    if (loadIntoLibrary(notices, library, content))
        return true;
    tellNothingFiled(notices, path, content);
    return false;
}

} // namespace FileDialogs
