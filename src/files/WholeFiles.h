#pragma once
#include <QByteArray>
#include <QString>

// Whole-file reading and writing: every file of the system is read and written in one piece.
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

// Writes content as the whole new content of the file at path, atomically: the old file stays
// intact until the new one is complete. Returns false (with *error filled when given) when the
// file cannot be written; nothing is shown to the user here.
bool write(const QString& path, const QByteArray& content, QString* error = nullptr);

} // namespace WholeFiles
