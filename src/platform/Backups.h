#pragma once
#include <QString>
#include <QStringList>

// The copies kept of a user's file before something replaces it with less than it held (a
// damaged file, a list file that held more). A backup is never replaced: each is kept under the
// first free name of "<name>.bak", "<name>.bak2", "<name>.bak3", ...
namespace platform {

inline constexpr char BackupSuffix[] = ".bak";

// The path the next backup of path takes: the first of "<path>.bak", "<path>.bak2", ... at
// which nothing stands (not even a link to nothing).
QString freeBackupPath(const QString& path);

// Whether name is the name of a backup of one of names ("vir2k.dat.bak", "vir2k.dat.bak7"), the
// names compared as the file system's bytes.
bool isBackupOfOneOf(const QString& name, const QStringList& names);

// Copies the file at path, whole and atomically, to freeBackupPath(path); *kept (when given) is
// set to the path written. True with *kept empty when there is no file to keep. False (with
// *error) when it could not be read or written; a file that is not regular (a FIFO, a device) is
// refused unread.
bool keepBackup(const QString& path, QString* kept = nullptr, QString* error = nullptr);

// What to tell the user when the backup of path was kept under another name than the one told
// before ("The damaged file "vir2k.dat" was kept as "vir2k.dat.bak3": "vir2k.dat.bak2" was
// taken in the meantime."); empty when kept is nothing or the name told.
QString backupNote(const QString& path, const QString& kept, const QString& told);

} // namespace platform
