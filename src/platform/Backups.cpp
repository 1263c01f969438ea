/*
 * Manages backup copies of files. freeBackupPath picks the first unused name in the series
 * "<path>.bak", "<path>.bak2", and so on, and isBackupName recognises exactly that series,
 * compared as native bytes. keepBackup reads the existing file whole and writes the copy
 * atomically under a free name. backupNote tells the user which name the kept copy ended up with.
 */
#include "platform/Backups.h"

#include "platform/AtomicFile.h"
#include "platform/NativeFiles.h"

#include <QFileInfo>

#include <algorithm>

namespace platform {

QString freeBackupPath(const QString& path)
{
    const QString first = path + QLatin1String(BackupSuffix);
    if (!anythingAt(first))
        return first;
    // Searches without a bound and stops at the first name with nothing there: with ".bak" and
    // ".bak2" taken, it returns ".bak3".
    for (int n = 2;; ++n) {
        const QString next = first + QString::number(n);
        if (!anythingAt(next))
            return next;
    }
}

namespace {

bool isBackupName(const QByteArray& name, const QByteArray& of)
{
    // "<of>.bak", then "<of>.bak2", "<of>.bak3", ...: no number 1, no leading zero.
    const QByteArray first = of + BackupSuffix;
    // An empty base name never matches.
    if (of.isEmpty() || !name.startsWith(first))
        return false;
    const QByteArray number = name.sliced(first.size());
    if (number.isEmpty())
        return true;
    const bool digits = std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
    // "x.bak2" matches, but "x.bak1" and "x.bak02" do not, in keeping with the names
    // freeBackupPath produces.
    return digits && number.front() != '0' && number != "1";
}

} // namespace

bool isBackupOfOneOf(const QString& name, const QStringList& names)
{
    const QByteArray bytes = nativePath(name);
    return std::any_of(names.cbegin(), names.cend(), [&bytes](const QString& of) { return isBackupName(bytes, nativePath(of)); });
}

bool keepBackup(const QString& path, QString* kept, QString* error)
{
    if (kept)
        kept->clear();
    // With nothing to copy this succeeds and leaves *kept empty.
    if (!fileStatus(path).exists)
        return true; // nothing there, or a link to nothing: nothing to keep
    QByteArray old;
    if (!readWholeFile(path, old, error))
        return false;
    const QString backup = freeBackupPath(path);
    // A read or write failure returns false with *error filled by that step, and *kept stays
    // empty.
    if (!writeFileAtomically(backup, old, error))
        return false;
    if (kept)
        *kept = backup;
    return true;
}

QString backupNote(const QString& path, const QString& kept, const QString& told)
{
    const QString keptName = QFileInfo(kept).fileName();
    // No note when nothing was kept or when the copy has the name the user was already told.
    if (kept.isEmpty() || keptName == told)
        return QString();
    const QString fileName = shownPath(QFileInfo(path).fileName());
    if (told.isEmpty())
        return QStringLiteral("The damaged file \"%1\" was kept as \"%2\".").arg(fileName, shownPath(keptName));
    return QStringLiteral("The damaged file \"%1\" was kept as \"%2\": \"%3\" was taken in the meantime.")
        .arg(fileName, shownPath(keptName), told);
}

} // namespace platform
