#include "files/AllBanksLayout.h"

#include "files/DataFiles.h"
#include "files/DataFiles_internal.h"

#include <algorithm>

using namespace DataFiles;

namespace {

constexpr qsizetype ListsFrameBytes = 2 * MarkerLength + PlayListBytes;

// Bytes begin..end of the content (end excluded); not valid when begin is negative.
struct Span {
    qsizetype begin = -1;
    qsizetype end = -1;
    bool valid() const { return begin >= 0; }
    bool overlaps(qsizetype b, qsizetype e) const { return valid() && b < end && begin < e; }
};

} // namespace

QByteArray AllBanksLayout::banksPayload(const QByteArray& content)
{
    // Four banks behind the first start marker, closed by the end marker right behind them. A
    // program whose first bytes spell the end marker cannot cut the banks short, and bytes that
    // only run on to the size of four banks (a file that lost bytes inside its program data, its
    // end marker with them) are not taken for banks.
    const qsizetype s = content.indexOf(marker(DataStart));
    if (s >= 0 && content.mid(s + MarkerLength + FourBanksBytes, MarkerLength) == marker(DataEnd))
        return content.mid(s + MarkerLength, FourBanksBytes);
    return {};
}

namespace {

// Where the program data's frame lies in the content; not valid without four whole banks.
Span programDataSpan(const QByteArray& content, const QByteArray& banks)
{
    Span data;
    if (banks.size() == FourBanksBytes) {
        data.begin = content.indexOf(marker(DataStart));
        data.end = data.begin + 2 * MarkerLength + FourBanksBytes;
    }
    return data;
}

} // namespace

AllBanksLayout AllBanksLayout::ofProgramData(const QByteArray& content)
{
    AllBanksLayout layout;
    const Span data = programDataSpan(content, banksPayload(content));
    if (data.valid()) {
        layout.before_ = content.left(data.begin);
        layout.after_ = content.mid(data.end);
    }
    return layout;
}

AllBanksLayout::AllBanksLayout(const QByteArray& content, AllBanksSections* sections)
{
    const QByteArray banks = banksPayload(content);
    const Span data = programDataSpan(content, banks);
    // The first marker at or after `from` that is not part of the program data; -1 when none.
    const auto find = [&](const QByteArray& m, qsizetype from) {
        const qsizetype at = content.indexOf(m, from);
        return at >= 0 && data.overlaps(at, at + MarkerLength) ? content.indexOf(m, data.end) : at;
    };
    const QByteArray start = marker(PlayListStart);
    const QByteArray end = marker(PlayListEnd);
    Span lists;
    for (qsizetype s = find(start, 0); s >= 0 && !lists.valid(); s = find(start, s + 1)) {
        if (content.mid(s + MarkerLength + PlayListBytes, MarkerLength) == end
            && !data.overlaps(s, s + ListsFrameBytes))
            lists = {s, s + ListsFrameBytes};
    }
    // A marker without its section: the damaged section runs from its start marker to the next
    // end marker (or the section's length), or back from a lone end marker by that length.
    // Without any marker, room for the play lists' bytes where the editor writes them (right
    // behind the program data) holds a section whose markers are both damaged or gone.
    Span damaged;
    if (!lists.valid()) {
        if (const qsizetype s = find(start, 0); s >= 0) {
            const qsizetype e = find(end, s + MarkerLength);
            damaged = {s, e >= 0 ? e + MarkerLength : std::min(content.size(), s + ListsFrameBytes)};
            if (s < data.begin)
                damaged.end = std::min(damaged.end, data.begin);
        } else if (const qsizetype e = find(end, 0); e >= 0) {
            const qsizetype floor = data.valid() && e >= data.end ? data.end : 0;
            damaged = {std::max(floor, e + MarkerLength - ListsFrameBytes), e + MarkerLength};
        } else if (data.valid() && content.size() - data.end >= PlayListBytes) {
            damaged = {data.end, std::min(content.size(), data.end + ListsFrameBytes)};
        }
    }
    if (sections) {
        sections->banks = data.valid() ? banks : QByteArray();
        sections->lists = lists.valid() ? content.mid(lists.begin + MarkerLength, PlayListBytes) : QByteArray();
        sections->listsDamaged = damaged.valid();
    }
    if (!data.valid())
        return;
    const Span& l = lists.valid() ? lists : damaged;
    if (!l.valid()) {
        before_ = content.left(data.begin);
        after_ = content.mid(data.end);
    } else if (l.begin >= data.end) {
        before_ = content.left(data.begin);
        middle_ = content.mid(data.end, l.begin - data.end);
        after_ = content.mid(l.end);
    } else {
        listsFirst_ = true;
        before_ = content.left(l.begin);
        middle_ = content.mid(l.end, data.begin - l.end);
        after_ = content.mid(data.end);
    }
}

QByteArray AllBanksLayout::compose(const QByteArray& banksFrame, const QByteArray& listsFrame) const
{
    const QByteArray& first = listsFirst_ ? listsFrame : banksFrame;
    const QByteArray& second = listsFirst_ ? banksFrame : listsFrame;
    return before_ + first + middle_ + second + after_;
}
