#pragma once
#include <QByteArray>
#include <QCursor>
#include <QString>

#include <optional>

// The data files of the application bundle, read as raw bytes (no text encoding, no line-end
// conversion) at their first use and kept until quit. A file that cannot be read gives the
// empty byte string, and is not tried again: its content is fixed from the first call on.
namespace BundleResources {

// The whole content of one bundle file ("vir2k.dat"), loaded once.
QByteArray text(const QString& fileName);

// Where the bundle's files are looked up: the application's resources (":/bundle/").
QString root();
// Tests point the look-up at a folder of their own (and drop what was loaded before).
void setRootForTests(const QString& folder);
// Forgets every loaded file and restores the default folder.
void resetForTests();

} // namespace BundleResources

// The initial program: one program record.
namespace _x_BasicProgram_P2 {
inline QByteArray BasicProgram_P2() { return BundleResources::text(QStringLiteral("BasicProgram_P2.p_2p")); }
}
// The built-in all-banks data.
namespace _x_vir2k {
inline QByteArray vir2k() { return BundleResources::text(QStringLiteral("vir2k.dat")); }
}
// The encoded knob film strip and its mask.
namespace _x_basicrez {
inline QByteArray basicrez() { return BundleResources::text(QStringLiteral("basicrez.dat")); }
}
// The cross pointer of the about box: there is none, so a control given it keeps the default
// pointer.
namespace _x_MousePointer_Cross {
inline std::optional<QCursor> MousePointer_Cross() { return std::nullopt; }
}
