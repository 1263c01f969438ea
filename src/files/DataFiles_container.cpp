#include "files/DataFiles.h"

#include "model/Program.h"

namespace DataFiles {

namespace {
// An end marker is looked for from this 0-based offset on (byte 15, 1-based).
constexpr qsizetype EndSearchFrom = 14;
} // namespace

QByteArray sectionBetween(const QByteArray& startMarker, const QByteArray& endMarker,
                              const QByteArray& content)
{
    if (startMarker.isEmpty() || endMarker.isEmpty())
        return {};
    const qsizetype s = content.indexOf(startMarker);
    const qsizetype e = content.indexOf(endMarker, EndSearchFrom);
    if (s < 0 || e <= s)
        return {};
    const qsizetype first = s + startMarker.size();
    if (e < first)
        return {};
    return content.mid(first, e - first);
}

RecordSectionRead readRecordSection(const QByteArray& startMarker, const QByteArray& endMarker,
                                    const QByteArray& content)
{
    RecordSectionRead read;
    if (startMarker.isEmpty() || endMarker.isEmpty())
        return read;
    const qsizetype s = content.indexOf(startMarker);
    if (s < 0)
        return read;
    const qsizetype first = s + startMarker.size();
    const auto closeAt = [&](qsizetype end) {
        read.payload = content.mid(first, end - first);
        read.closed = true;
        read.whole = s == 0 && end + endMarker.size() == content.size();
        return read;
    };
    // The last record boundary an end marker fits behind. A marker there that cannot begin a
    // whole record closes the section: at the very end of the content it closes the file.
    const qsizetype room = content.size() - endMarker.size() - first;
    if (room >= 0) {
        const qsizetype end = first + room / RecordSize * RecordSize;
        if (content.size() - end < RecordSize && content.sliced(end, endMarker.size()) == endMarker)
            return closeAt(end);
    }
    // Otherwise the first end marker at a record boundary closes it (a marker inside a record,
    // in a program's name, is record data); whatever follows it is not the section's.
    for (qsizetype end = first; end + endMarker.size() <= content.size(); end += RecordSize) {
        if (content.sliced(end, endMarker.size()) == endMarker)
            return closeAt(end);
    }
    // Damaged: everything behind the start marker may hold records, up to a closing end marker
    // when there is one.
    const qsizetype closing = content.size() - endMarker.size();
    const qsizetype end = closing >= first && content.endsWith(endMarker) ? closing : content.size();
    read.payload = content.mid(first, end - first);
    return read;
}

QByteArray recordSection(const QByteArray& startMarker, const QByteArray& endMarker,
                         const QByteArray& content)
{
    return readRecordSection(startMarker, endMarker, content).payload;
}

QByteArray frame(const QByteArray& startMarker, const QByteArray& payload, const QByteArray& endMarker)
{
    QByteArray content;
    content.reserve(startMarker.size() + payload.size() + endMarker.size());
    content.append(startMarker);
    content.append(payload);
    content.append(endMarker);
    return content;
}

std::vector<QByteArray> wholeRecords(const QByteArray& payload)
{
    std::vector<QByteArray> records;
    const qsizetype n = payload.size() / RecordSize;
    records.reserve(std::size_t(n));
    for (qsizetype r = 0; r < n; ++r)
        records.push_back(payload.mid(r * RecordSize, RecordSize));
    return records;
}

bool isDamagedEntry(const QByteArray& record)
{
    return !record.isEmpty() && quint8(record.at(0)) == Program::EmptySlotMarker;
}

Entries entriesOf(const QByteArray& payload)
{
    Entries entries;
    for (QByteArray& record : wholeRecords(payload)) {
        if (isDamagedEntry(record))
            ++entries.damaged;
        else
            entries.records.push_back(std::move(record));
    }
    return entries;
}

QString unreadEntries(int count)
{
    return count == 1 ? QStringLiteral("1 entry could not be read")
                      : QStringLiteral("%1 entries could not be read").arg(count);
}

QString unreadEntriesClause(int count) { return count > 0 ? QStringLiteral(", ") + unreadEntries(count) : QString(); }

} // namespace DataFiles
