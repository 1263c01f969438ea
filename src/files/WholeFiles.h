#pragma once
#include <QByteArray>
#include <QString>

// Whole-file reading: every file of the system is read in one piece (and written in one piece by
// platform::writeFileAtomically).
namespace WholeFiles {

// Files larger than this are refused when read (a full library file is about 266 MB).
constexpr qint64 MaxFileBytes = 320 * 1024 * 1024;

// The whole content of the file at path; empty when there is no such file, when it is empty,
// or when it cannot be read (or is larger than MaxFileBytes).
QByteArray readOrEmpty(const QString& path);

// The same, telling an unreadable file apart from a missing one: false (with *error filled
// when given) when the file exists but cannot be read whole; true otherwise, with content
// empty for a missing or empty file.
bool read(const QString& path, QByteArray& content, QString* error = nullptr);

} // namespace WholeFiles
