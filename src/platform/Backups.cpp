#include "platform/Backups.h"

#include "platform/AtomicFile.h"
#include "platform/NativeFiles.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace platform {

QString freeBackupPath(const QString& path)
{
    const QString first = path + QLatin1String(BackupSuffix);
    if (!anythingAt(first))
        return first;
    for (int n = 2;; ++n) {
        const QString next = first + QString::number(n);
        if (!anythingAt(next))
            return next;
    }
}

bool isBackupOfOneOf(const QString& name, const QStringList& names)
{
    static const QRegularExpression backup(
        QStringLiteral("^(.+)%1([2-9]|[1-9][0-9]+)?$").arg(QRegularExpression::escape(QLatin1String(BackupSuffix))));
    const QRegularExpressionMatch m = backup.match(name);
    return m.hasMatch() && names.contains(m.captured(1));
}

bool keepBackup(const QString& path, QString* kept, QString* error)
{
    if (kept)
        kept->clear();
    if (!fileStatus(path).exists)
        return true; // nothing there, or a link to nothing: nothing to keep
    QByteArray old;
    if (!readWholeFile(path, old, error))
        return false;
    const QString backup = freeBackupPath(path);
    if (!writeFileAtomically(backup, old, error))
        return false;
    if (kept)
        *kept = backup;
    return true;
}

QString backupNote(const QString& path, const QString& kept, const QString& told)
{
    const QString keptName = QFileInfo(kept).fileName();
    if (kept.isEmpty() || keptName == told)
        return QString();
    const QString fileName = shownPath(QFileInfo(path).fileName());
    if (told.isEmpty())
        return QStringLiteral("The damaged file \"%1\" was kept as \"%2\".").arg(fileName, shownPath(keptName));
    return QStringLiteral("The damaged file \"%1\" was kept as \"%2\": \"%3\" was taken in the meantime.")
        .arg(fileName, shownPath(keptName), told);
}

} // namespace platform
