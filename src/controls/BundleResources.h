#pragma once
#include <QByteArray>
#include <QCursor>
#include <QString>

#include <map>
#include <optional>

// The data files of the application bundle, read as raw bytes (no text encoding, no line-end
// conversion) at their first use and kept while the object lives. A file that cannot be read
// gives the empty byte string, and is not tried again: its content is fixed from the first call
// on.
class BundleResources {
public:
    // The bundle's files looked up in `root`: by default the application's resources.
    explicit BundleResources(QString root = QStringLiteral(":/bundle/")) : root_(std::move(root)) {}

    // The whole content of one bundle file ("vir2k.dat"), loaded once.
    QByteArray text(const QString& fileName);

    // Where the bundle's files are looked up.
    const QString& root() const { return root_; }

private:
    QString root_;
    std::map<QString, QByteArray> loaded_;
};

// The initial program: one program record.
namespace InitialProgramResource {
inline QByteArray initialProgram(BundleResources& bundle) { return bundle.text(QStringLiteral("BasicProgram_P2.p_2p")); }
}
// The built-in all-banks data.
namespace AllBanksResource {
inline QByteArray allBanksData(BundleResources& bundle) { return bundle.text(QStringLiteral("vir2k.dat")); }
}
// The encoded knob film strip and its mask.
namespace KnobFilmResource {
inline QByteArray knobFilmData(BundleResources& bundle) { return bundle.text(QStringLiteral("basicrez.dat")); }
}
// The cross pointer of the about box: there is none, so a control given it keeps the default
// pointer.
namespace CrossPointer {
inline std::optional<QCursor> crossPointer() { return std::nullopt; }
}
