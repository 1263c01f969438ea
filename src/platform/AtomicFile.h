#pragma once
#include <QByteArray>
#include <QString>

namespace platform {

// Writes the whole file or nothing: the old file stays intact until the new one is complete.
// Returns false and fills *error (when given) on failure.
bool writeFileAtomically(const QString& path, const QByteArray& data, QString* error = nullptr);

// Reads a whole file. Returns false and fills *error (when given) when it cannot be read.
bool readWholeFile(const QString& path, QByteArray& data, QString* error = nullptr);

} // namespace platform
