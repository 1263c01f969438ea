/*
 * Reads and writes whole binary preference files, given by plain name, inside the preference
 * folder, and keeps a backup of a file that a reader could not take. Every function first checks
 * the folder path and that the name has no slash or backslash and is not "." or "..", so no name
 * reaches outside the folder.
 */
#include "files/PreferenceFiles.h"

#include "files/DataFiles.h"
#include "files/DataFiles_internal.h"
#include "files/WholeFiles.h"
#include "platform/Folders.h"
#include "platform/AppPaths.h"
#include "platform/AtomicFile.h"
#include "platform/Backups.h"
#include "platform/UserNotice.h"

#include <QFileInfo>

namespace PreferenceFiles {

namespace {

bool plainFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

} // namespace

QString folderPath()
{
    const QString folder = platform::preferenceFolderPath();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/');
}

QByteArray load(const QString& name)
{
    const QString folder = folderPath();
    if (folder.size() < 6 || !plainFileName(name))
        return QByteArray();
    return WholeFiles::readOrEmpty(folder + name);
}

bool save(const QString& name, const QByteArray& block)
{
    const QString folder = folderPath();
    if (folder.size() < 6 || !plainFileName(name))
        return false;
    // What cannot be read cannot be kept: it is not replaced.
    QByteArray old;
    // The old bytes are read only to test that the file is readable; they are not used.
    if (!WholeFiles::read(folder + name, old))
        return false;
    return platform::writeFileAtomically(folder + name, block); // creates the folder when missing
}

void keepUntaken(platform::UserNotice& notices, const QString& name, const QString& instead)
{
    const QString folder = folderPath();
    if (folder.size() < 6 || !plainFileName(name))
        return;
    const QString path = folder + name;
    const QFileInfo info(path);
    // A missing or zero-byte file has nothing worth keeping.
    if (!info.exists() || (info.isFile() && info.size() == 0))
        return;
    QByteArray content;
    QString why;
    // When the read succeeds, the file's form was the trouble, so why is replaced with its size;
    // otherwise why keeps the read error.
    if (WholeFiles::read(path, content, &why))
        why = QStringLiteral("It does not hold settings in the form the editor reads (%1 bytes).").arg(content.size());
    QString kept;
    QString error;
    // The notice gives either the backup's file name, or that the file was not kept together with
    // the error.
    const QString backup = platform::keepBackup(path, &kept, &error)
                               ? QStringLiteral("It is kept as \"%1\".").arg(QFileInfo(kept).fileName())
                               : QStringLiteral("It could not be kept as a backup, and it is not replaced. %1").arg(error);
    notices.tell(QStringLiteral("The preference file \"%1\" could not be read. %2 %3 %4").arg(name, why, instead, backup));
}

} // namespace PreferenceFiles
