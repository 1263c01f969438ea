#pragma once
#include <QList>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

// The saves that windows and stores add to run at quit, after the application's own
// (app/App.h, QuitSaves()).
namespace App {

// One save at quit: what it writes and whether it did.
struct SaveResult {
    QString file;
    bool ok = true;
    QString error;
};

// Adds a save to run at quit after the application's own; `save` returns false (with *error)
// when it could not write. Adding under a name already used replaces that save.
using QuitSave = std::function<bool(QString* error)>;
void addQuitSave(const QString& file, QuitSave save);
// The added saves, in the order they were first added.
const std::vector<std::pair<QString, QuitSave>>& addedQuitSaves();

// Runs one save on its own: a failure (or an exception) is told in the result, never thrown.
SaveResult runQuitSave(const QString& file, const QuitSave& save);

// Forgets the added saves.
void resetQuitSavesForTests();

} // namespace App
