#pragma once
#include "files/FileChooser.h"

#include <QString>

// The platform's open and save dialogs, modal over the active window. Each dialog starts in the
// folder of the file chosen last (the documents folder before any), offers the given name
// filters, and a name typed without an extension gets the selected filter's first extension.
class QtFileChooser final : public FileChooser {
public:
    QString chooseOpen(const QString& title, const QStringList& nameFilters) override;
    QString chooseSave(const QString& title, const QStringList& nameFilters, const QString& suggestedName) override;

    // The folder the next dialog starts in.
    QString lastFolder() const;
    void setLastFolder(const QString& folder) { lastFolder_ = folder; }

    // The first extension of a name filter, without its dot ("p_2b" of
    // "Vir 2 Program Bank;Raw Sysex Data (*.p_2b *.syx)"); empty when it names none.
    static QString firstSuffix(const QString& nameFilter);

    // A suggested name as the dialog offers it: without surrounding blanks (program names are
    // padded), with no folder separators (a name never leads elsewhere), and nothing for a
    // name of dots alone.
    static QString suggestedFileName(const QString& name);

private:
    QString run(bool save, const QString& title, const QStringList& nameFilters, const QString& suggestedName);

    QString lastFolder_;
};
