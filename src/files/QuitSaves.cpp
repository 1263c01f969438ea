/*
 * Keeps one save per file name for the quit, and runs each save so that its failure comes back as
 * a result.
 */
#include "files/QuitSaves.h"

#include <exception>

void QuitSaveList::add(const QString& file, QuitSaves::QuitSave save)
{
    for (auto& entry : saves_) {
        if (entry.first == file) {
            entry.second = std::move(save);
            return;
        }
    }
    saves_.emplace_back(file, std::move(save));
}

namespace QuitSaves {

SaveResult runQuitSave(const QString& file, const QuitSave& save)
{
    SaveResult r;
    r.file = file;
    try {
        r.ok = save(&r.error);
    } catch (const std::exception& e) {
        r.ok = false;
        r.error = QString::fromLocal8Bit(e.what());
    } catch (...) {
        r.ok = false;
    }
    // Covers an exception of unknown type and a save that failed without saying why.
    if (!r.ok && r.error.isEmpty())
        r.error = QStringLiteral("the file could not be written");
    return r;
}

} // namespace QuitSaves
