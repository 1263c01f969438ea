#pragma once
#include "files/FileSession.h"

#include <QByteArray>
#include <QString>

namespace platform {
class UserNotice;
}

// Pieces of DataFiles shared by its topic files.
namespace DataFiles {

// A 13-byte section marker as bytes (the text without its terminator).
inline QByteArray marker(const char* text) { return QByteArray(text, 13); }

// Copies the file at path to path + ".bak" (nothing to do when there is no file). False, with
// *error, when it could not be read or the copy could not be written.
bool keepBackup(const QString& path, QString* error);
// Writes content over the file at path; a file found damaged is first copied to path + ".bak"
// (once per run). A failure leaves the old file as it was and is described ("<what> could not
// be saved ...") in *error, or told to the user when error is null.
bool replaceFile(platform::UserNotice& notices, FileState& state, const QString& path, const QByteArray& content,
                 const QString& what, QString* error = nullptr);
// The text into *error when given, else told to the user.
void reportFailure(platform::UserNotice& notices, const QString& text, QString* error);

} // namespace DataFiles
