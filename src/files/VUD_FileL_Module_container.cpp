/*
 * Finds and builds the marker-framed sections that bank, library and template files consist of.
 * GET_DATA_FROM_FILE takes the bytes between the first start marker and the first end marker found
 * from offset 14 on. RecordSection tries that first; when the result is not a whole number of
 * records, it looks for the end marker only at record boundaries. Frame builds what these read,
 * and WholeRecords splits a payload into records.
 */
#include "files/VUD_FileL_Module.h"

namespace VUD_FileL_Module {

namespace {
// An end marker is looked for from this 0-based offset on (byte 15, 1-based).
constexpr qsizetype EndSearchFrom = 14;
} // namespace

QByteArray GET_DATA_FROM_FILE(const QByteArray& startMarker, const QByteArray& endMarker,
                              const QByteArray& content)
{
    if (startMarker.isEmpty() || endMarker.isEmpty())
        return {};
    const qsizetype s = content.indexOf(startMarker);
    // The end marker is looked for from offset 14 whatever the start position, so a start marker
    // after that first end marker gives an empty result.
    const qsizetype e = content.indexOf(endMarker, EndSearchFrom);
    if (s < 0 || e <= s)
        return {};
    const qsizetype first = s + startMarker.size();
    // An end found inside the start marker: a 20-byte start at 0 and an end at 15 give e > s but e
    // < first.
    if (e < first)
        return {};
    return content.mid(first, e - first);
}

QByteArray RecordSection(const QByteArray& startMarker, const QByteArray& endMarker,
                         const QByteArray& content)
{
    const QByteArray payload = GET_DATA_FROM_FILE(startMarker, endMarker, content);
    // A payload of whole records, including an empty one, is taken as it stands.
    if (payload.size() % RecordSize == 0)
        return payload;
    const qsizetype s = content.indexOf(startMarker);
    if (s < 0)
        return payload;
    const qsizetype first = s + startMarker.size();
    // Tries first, first + RecordSize, and so on, so the payload ends at the first end marker that
    // leaves only whole records before it.
    for (qsizetype end = first; end + endMarker.size() <= content.size(); end += RecordSize) {
        if (content.sliced(end, endMarker.size()) == endMarker)
            return content.mid(first, end - first);
    }
    // When no record boundary holds the end marker, the unaligned payload is returned.
    return payload;
}

QByteArray Frame(const QByteArray& startMarker, const QByteArray& payload, const QByteArray& endMarker)
{
    QByteArray content;
    content.reserve(startMarker.size() + payload.size() + endMarker.size());
    content.append(startMarker);
    content.append(payload);
    content.append(endMarker);
    return content;
}

std::vector<QByteArray> WholeRecords(const QByteArray& payload)
{
    std::vector<QByteArray> records;
    // Integer division drops a trailing partial record; 2.5 records give 2.
    const qsizetype n = payload.size() / RecordSize;
    records.reserve(std::size_t(n));
    for (qsizetype r = 0; r < n; ++r)
        records.push_back(payload.mid(r * RecordSize, RecordSize));
    return records;
}

} // namespace VUD_FileL_Module
