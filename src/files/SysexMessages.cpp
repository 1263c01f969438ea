#include "files/SysexMessages.h"

#include "protocol/SysexProtocol.h"

#include <cstring>
#include <limits>

namespace {

constexpr char SysexStart = char(protocol::SysexProtocol::SysexStart);
constexpr char SysexEnd = char(protocol::SysexProtocol::SysexEnd);

// Calls found(start) for the F0 of every message of the content, in order.
template <typename Found>
void walkMessages(const QByteArray& content, Found found)
{
    const char* const data = content.constData();
    const char* const end = data + content.size();
    const char* p = data;
    while (p < end) {
        const auto* a = static_cast<const char*>(std::memchr(p, SysexStart, std::size_t(end - p)));
        if (!a)
            return;
        const auto* b = static_cast<const char*>(std::memchr(a + 1, SysexEnd, std::size_t(end - a - 1)));
        if (!b)
            return;
        found(a - data);
        p = b + 1;
    }
}

} // namespace

SysexMessages::SysexMessages(const QByteArray& content)
{
    if (content.size() > qsizetype(std::numeric_limits<quint32>::max()))
        return;
    // An F0 has an F7 after it unless it comes behind the content's last F7.
    unterminatedAt_ = content.indexOf(SysexStart, content.lastIndexOf(SysexEnd) + 1);
    // Counted first, so the offsets take exactly the room they need.
    std::size_t count = 0;
    walkMessages(content, [&](qsizetype) { ++count; });
    if (count == 0 && unterminatedAt_ < 0)
        return;
    content_ = content;
    starts_.reserve(count);
    walkMessages(content, [&](qsizetype start) { starts_.push_back(quint32(start)); });
}

qsizetype SysexMessages::lengthAt(qsizetype i) const
{
    if (i < 0 || i >= size())
        return 0;
    const qsizetype start = starts_[std::size_t(i)];
    return content_.indexOf(SysexEnd, start + 1) - start + 1;
}

QByteArray SysexMessages::at(qsizetype i) const
{
    const qsizetype length = lengthAt(i);
    return length > 0 ? content_.mid(starts_[std::size_t(i)], length) : QByteArray();
}

QByteArray SysexMessages::unterminated() const
{
    return unterminatedAt_ < 0 ? QByteArray() : content_.mid(unterminatedAt_);
}
