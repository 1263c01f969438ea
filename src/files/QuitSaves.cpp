#include "files/QuitSaves.h"

#include <exception>

namespace App {

namespace {

std::vector<std::pair<QString, QuitSave>> extraSaves;

} // namespace

void addQuitSave(const QString& file, QuitSave save)
{
    for (auto& entry : extraSaves) {
        if (entry.first == file) {
            entry.second = std::move(save);
            return;
        }
    }
    extraSaves.emplace_back(file, std::move(save));
}

const std::vector<std::pair<QString, QuitSave>>& addedQuitSaves() { return extraSaves; }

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
    if (!r.ok && r.error.isEmpty())
        r.error = QStringLiteral("the file could not be written");
    return r;
}

void resetQuitSavesForTests() { extraSaves.clear(); }

} // namespace App
