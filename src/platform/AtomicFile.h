#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {

// Writes the whole file or nothing: the old file stays intact until the new one is complete. The
// new content goes into a temporary file beside the file it replaces (savedFile), named after
// that file with ".vir2edit-saving-" and six random letters or digits ("vir2k.dat.vir2edit-saving-
// AbX3Zq"), which then takes the file's place; it keeps the old file's permissions, and a link to
// the file stays a link to the new content.
// Returns false and fills *error (when given) on failure: "Could not write "<path>": " and what
// went wrong in words a user can act on (writeFailureReason).
bool writeFileAtomically(const QString& path, const QByteArray& data, QString* error = nullptr);

// What a failed write of path means for the user, from the system's error number: the disk is
// full, no permission, the file too large, the folder missing, ... An error number without its
// own words gives the system's text (systemText) when that says more than "Unknown error".
QString writeFailureReason(int errorNumber, const QString& path, const QString& systemText = QString());

// The file a write of path replaces, beside which its temporary file lies: the file path finally
// names, every link of the chain followed (finalTarget).
QString savedFile(const QString& path);

// A write that was killed before it completed can leave its temporary file beside the file it
// was to replace. Removes such leftovers of writes of the given paths and of their backups
// ("<path>.bak", "<path>.bak2", ..., written beside path): only a regular file (a link is never
// a leftover, whatever it leads to) whose whole name is the replaced file's name, the mark and
// six letters or digits, the names compared as the file system's bytes, and only beside a path a
// write could replace (nothing beside a folder, a FIFO or a device, which a write refuses). A
// file one of the paths names itself is never a leftover, whatever its name. Every other file
// stays, whatever its name. Returns the paths removed.
QStringList removeInterruptedWrites(const QStringList& paths);

// Reads a whole file. Returns false and fills *error (when given) when it cannot be read.
bool readWholeFile(const QString& path, QByteArray& data, QString* error = nullptr);

} // namespace platform
