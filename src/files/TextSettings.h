#pragma once
#include <QString>
#include <QStringList>

// Plain-text settings files of one value a line, as the application's ".ini" files are kept:
// bytes are taken one for one as characters, lines end with CR, LF or CR LF, numbers are the
// decimal number at the start of a line.
namespace TextSettings {

// Files larger than this are not settings files of ours; they are not read.
constexpr qint64 MaxFileSize = 1024 * 1024;

struct ReadResult {
    bool exists = false;   // something is there under that name
    bool opened = false;   // the file exists and could be read
    bool complete = false; // every line of the file is in `lines`
    bool special = false;  // a FIFO, a device or the like stands there: it was not opened
    QStringList lines;     // line n in index n - 1; an empty file gives one empty line
};

// Reads the lines of a file, at most maxLines of them. A file that is missing, unreadable or
// larger than MaxFileSize is not opened; a file of more lines than maxLines keeps its first
// maxLines lines and is not complete.
ReadResult readLines(const QString& path, int maxLines);

// The decimal number at the start of the line: optional blanks and sign, then digits; a
// fraction is dropped, anything else gives 0. Values beyond the int range are limited to it.
int numberAtStart(const QString& line);

// Writes the lines as the whole file, each followed by the end-of-line text, atomically: the old
// file stays whole until the new one is complete. False (with *error) when it cannot be written.
bool writeLines(const QString& path, const QStringList& lines, QString* error = nullptr);

// The end-of-line text the files are written with.
QString lineEnd();

} // namespace TextSettings
