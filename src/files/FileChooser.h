#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// What an open dialog chose and what the chosen file held.
struct ChosenFile {
    QString path;       // the chosen file's full native path; empty after a cancel
    QByteArray content; // its whole content; empty after a cancel, for an empty file and for
                        // one that could not be read (the user has been told why)
    bool chosen() const { return !path.isEmpty(); }
};

// What a save dialog chose and whether the file was written there.
struct SavedFile {
    QString path;         // the path chosen (empty after a cancel), also when nothing was written
    bool written = false; // the content is now the whole file at path
};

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
