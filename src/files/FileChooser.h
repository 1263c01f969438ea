#pragma once
#include <QString>
#include <QStringList>

// What the file commands ask of the open and save dialogs: a title, the name filters offered
// (P2_FileTypes::NameFilters) and, for a save, the suggested file name; the answer is the
// chosen file's full native path, empty when the user cancelled. The application installs the
// platform's dialogs at start-up; until then, and in tests that install none, a default answers
// every dialog with a cancel.
class FileChooser {
public:
    virtual ~FileChooser() = default;

    virtual QString ChooseOpen(const QString& title, const QStringList& nameFilters)
    {
        (void)title, (void)nameFilters;
        return {};
    }
    virtual QString ChooseSave(const QString& title, const QStringList& nameFilters, const QString& suggestedName)
    {
        (void)title, (void)nameFilters, (void)suggestedName;
        return {};
    }

    // The chooser in use (never null).
    static FileChooser& current();
    // Installs a chooser; nullptr puts the cancelling default back. The caller keeps ownership.
    static void install(FileChooser* chooser);
};
