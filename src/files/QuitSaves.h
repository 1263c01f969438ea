#pragma once
#include <QList>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace QuitSaves {

// One save at quit: what it writes and whether it did.
struct SaveResult {
    QString file;
    bool ok = true;
    QString error;
};

// A save to run at quit; returns false (with *error) when it could not write.
using QuitSave = std::function<bool(QString* error)>;

// Runs one save on its own: a failure (or an exception) is told in the result, never thrown.
SaveResult runQuitSave(const QString& file, const QuitSave& save);

} // namespace QuitSaves

// The saves that windows and stores add to run at quit, after the application's own
// (app/App.h, runQuitSaves()). The Core owns the list; what adds to it is handed it.
class QuitSaveList {
public:
    // Adds a save to run at quit after the application's own. Adding under a name already used
    // replaces that save.
    void add(const QString& file, QuitSaves::QuitSave save);
    // The added saves, in the order they were first added.
    const std::vector<std::pair<QString, QuitSaves::QuitSave>>& added() const { return saves_; }

private:
    std::vector<std::pair<QString, QuitSaves::QuitSave>> saves_;
};
