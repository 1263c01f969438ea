#pragma once
#include <QString>
#include <QStringList>

// What the file commands ask of the open and save dialogs: a title, the name filters offered
// (FileTypes::nameFilters) and, for a save, the suggested file name; the answer is the
// chosen file's full native path, empty when the user cancelled. The shell sets the platform's
// dialogs on the file session (FileSession::setChooser) at start-up; until then, and in tests
// that set none, this default answers every dialog with a cancel.
class FileChooser {
public:
    virtual ~FileChooser() = default;

    virtual QString chooseOpen(const QString& title, const QStringList& nameFilters)
    {
        (void)title, (void)nameFilters;
        return {};
    }
    virtual QString chooseSave(const QString& title, const QStringList& nameFilters, const QString& suggestedName)
    {
        (void)title, (void)nameFilters, (void)suggestedName;
        return {};
    }
};
