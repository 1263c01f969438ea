#pragma once
#include <QByteArray>
#include <QString>
#include <QUrl>

// Where the application's files live, and the writer of whole files that the save commands share.
namespace AppPaths {

// The application folder (the per-user data folder), ending in "/": the settings files
// "vir2pro.ini", "vazadidid2.ini" and "vir2rf.ini", the bank data files and the library,
// template and phantom-bank files lie here. Created on first use.
QString appFolderPath();

// The local path of a dropped or chosen item; empty for anything that is not a local file.
QString localPath(const QUrl& item);
// True when the item names a local file (drop handlers ignore any other item).
bool isLocalFileItem(const QUrl& item);

// Writes data as the whole content of the file at path, atomically: the old file stays whole
// until the new one is complete. False (with *error) when it cannot be written, also when the
// disk takes only part of it (a full disk, a size limit): the old file then stays as it was.
bool saveWholeFile(const QString& path, const QByteArray& data, QString* error = nullptr);

} // namespace AppPaths
