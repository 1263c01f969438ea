#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// Paths as the file system holds them, and the few questions the editor asks of them. A file
// name is a string of bytes; most are UTF-8 and read as their text, but a name that is not must
// still reach its file. The path text keeps every byte: valid UTF-8 as its characters, each
// other byte b as the lone surrogate U+DC00 + b, which no real character of a valid UTF-8 name
// gives. Every file function of this layer takes such texts, so a path read from a list or the
// environment as bytes opens the file it names.
namespace platform {

// The text of a path of the file system's bytes (for UTF-8 names the same as QFile::decodeName).
QString pathFromNative(const QByteArray& bytes);
// The bytes of a path text: the inverse of pathFromNative (for texts without kept bytes the same
// as QFile::encodeName).
QByteArray nativePath(const QString& path);
// The folder part and the name part of a path text, split at its last "/" whatever its bytes
// ("." for a bare name, "/" for a name at the root).
QString folderOf(const QString& path);
QString fileNameOf(const QString& path);
// Whether the path text keeps bytes that are no UTF-8 (only this layer's functions reach it).
bool keepsForeignBytes(const QString& path);
// The path text to show the user: each kept byte as U+FFFD.
QString shownPath(const QString& path);

// What stands at a path, the links followed.
struct FileStatus {
    bool exists = false;  // something is there (a link to nothing counts as nothing)
    bool isLink = false;  // the path itself is a symbolic link (whether or not it leads anywhere)
    bool regular = false; // a regular file
    bool folder = false;  // a folder
    qint64 size = 0;      // the size of a regular file
    // Something that is neither a regular file nor a folder: a FIFO, a device, a socket.
    bool special() const { return exists && !regular && !folder; }
};
FileStatus fileStatus(const QString& path);
// Whether anything at all is at the path, a link to nothing included.
bool anythingAt(const QString& path);

// The file a path finally names: every symbolic link of the chain followed (a relative target
// read from its link's folder), the links themselves kept. The path itself when it is no link;
// the last link's target when the chain ends at nothing; the path itself for a loop.
QString finalTarget(const QString& path);

// Makes the folder and every missing folder above it. False (errno set) when it could not.
bool makeFolders(const QString& folder);

// The names of the entries of a folder (without "." and ".."), each as a path text.
QStringList folderEntries(const QString& folder);

// Removes the file at path (a link itself, not its target). False when it could not.
bool removeFile(const QString& path);

// Why a file that is not regular is not read nor replaced, for messages: "it is a FIFO (named
// pipe), not a regular file" and the like; empty for a regular file or nothing.
QString specialFileReason(const QString& path);

} // namespace platform
