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

// What a reader tells about what becomes of a damaged file at path (state marks it damaged): "It
// will be kept as "vir2k.dat.bak2" before it is replaced." with the first free backup name, which
// the state keeps; or, for a FIFO or a device in the file's place, that it is neither read nor
// replaced.
QString backupSentence(FileState& state, const QString& path);

// Writes content over the file at path; a file found damaged is first copied beside itself under
// the first free backup name ("vir2k.dat.bak", "vir2k.dat.bak2", ...; once per run), and the user
// is told when that is another name than the one the reader told. A failure leaves the old file as it was and is described ("<what> could not
// be saved ...") in *error, or told to the user when error is null.
bool replaceFile(platform::UserNotice& notices, FileState& state, const QString& path, const QByteArray& content,
                 const QString& what, QString* error = nullptr);
// The text into *error when given, else told to the user.
void reportFailure(platform::UserNotice& notices, const QString& text, QString* error);

} // namespace DataFiles
