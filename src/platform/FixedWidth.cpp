/*
 * Byte-string padding and clamping by direct comparisons, with no state kept.
 */
#include "platform/FixedWidth.h"

namespace platform::FixedWidth {

QByteArray padded(const QByteArray& s, qint64 n)
{
    if (n <= 0)
        return QByteArray();
    if (s.size() > n)
        return s.left(n);
    QByteArray out = s;
    // For 2 bytes and n of 5, three blanks follow.
    out.append(n - s.size(), ' ');
    return out;
}

qint64 clamped(qint64 v, qint64 low, qint64 high)
{
    if (v < low)
        return low;
    if (v > high)
        return high;
    return v;
}

} // namespace platform::FixedWidth
