/*
 * Turns settings files into lines and back: reading splits Latin-1 bytes at every line end within
 * a size cap, parsing takes a leading integer, and writing ends every line, the last one too, so a
 * file written with k lines reads back as k lines.
 */
#include "files/TextSettings.h"

#include "platform/AppPaths.h"
#include "platform/AtomicFile.h"
#include "platform/NativeFiles.h"

#include <limits>

namespace TextSettings {

ReadResult readLines(const QString& path, int maxLines)
{
    ReadResult result;
    const platform::FileStatus info = platform::fileStatus(path);
    result.exists = info.exists;
    result.special = info.special();
    QByteArray bytes;
    // The size is checked again after reading, since the file may have grown after its status was
    // taken.
    if (!info.regular || info.size > MaxFileSize || !platform::readWholeFile(path, bytes) || bytes.size() > MaxFileSize)
        return result;
    result.opened = true;

    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    bool tooMany = false;
    for (qsizetype i = 0; i < n; ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        // A line end found once maxLines lines are held means more lines follow, so the read stops
        // and is marked incomplete.
        if (lines.size() >= maxLines) {
            tooMany = true;
            break;
        }
        lines.push_back(QString::fromLatin1(bytes.constData() + start, i - start));
        // A CR directly followed by LF is one line end: a, CR, LF, b gives the two lines a and b.
        if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // The last line, when it has no line end of its own (an empty file is one empty line).
    if (!tooMany && (start < n || lines.isEmpty())) {
        if (lines.size() >= maxLines)
            tooMany = true;
        else
            lines.push_back(QString::fromLatin1(bytes.constData() + start, n - start));
    }
    result.lines = lines;
    result.complete = !tooMany;
    return result;
}

int numberAtStart(const QString& line)
{
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n && (line[i] == QLatin1Char(' ') || line[i] == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < n && (line[i] == QLatin1Char('-') || line[i] == QLatin1Char('+'))) {
        negative = line[i] == QLatin1Char('-');
        ++i;
    }
    qint64 value = 0;
    // One past INT_MAX, so that -2147483648 keeps its exact value; the cap also keeps long runs of
    // digits from overflowing.
    constexpr qint64 limit = qint64(std::numeric_limits<int>::max()) + 1;
    while (i < n && line[i] >= QLatin1Char('0') && line[i] <= QLatin1Char('9')) {
        value = std::min(limit, value * 10 + (line[i].unicode() - '0'));
        ++i;
    }
    if (negative)
        value = -value;
    value = std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return int(value);
}

QString lineEnd()
{
    return QStringLiteral("\n");
}

bool writeLines(const QString& path, const QStringList& lines, QString* error)
{
    const QString end = lineEnd();
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toLatin1();
        bytes += end.toLatin1();
    }
    return platform::writeFileAtomically(path, bytes, error);
}

} // namespace TextSettings
