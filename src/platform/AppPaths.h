#pragma once
#include <QByteArray>
#include <QString>
#include <QUrl>

// Where the application's files live, and the writer of whole files that the save commands share.
namespace platform::AppPaths {

// The application folder (the per-user data folder), ending in "/": the settings files
// "vir2pro.ini", "vazadidid2.ini" and "vir2rf.ini", the bank data files and the library,
// template and phantom-bank files lie here. Created on first use.
QString appFolderPath();

// The local path of a dropped or chosen item; empty for anything that is not a local file.
QString localPath(const QUrl& item);
// True when the item names a local file (drop handlers ignore any other item).
bool isLocalFileItem(const QUrl& item);

} // namespace platform::AppPaths
