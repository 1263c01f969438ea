#pragma once
#include <QByteArray>

// Small shared routines of the layouts: fixed-width byte strings and clamping.
namespace platform::FixedWidth {

// The string cut or blank-padded (byte 32) to exactly n bytes; empty for n below 1.
QByteArray padded(const QByteArray& s, qint64 n);

// v limited to low..high: low when below it, else high when above it. When low exceeds high,
// every v from low upward gives high.
qint64 clamped(qint64 v, qint64 low, qint64 high);

} // namespace platform::FixedWidth
