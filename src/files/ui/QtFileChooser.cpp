/*
 * Runs modal QFileDialog open and save dialogs and remembers the folder of the last chosen file as
 * the start of the next one. Both choose methods go through run. For saving, run sets a default
 * suffix from the selected filter and preselects a cleaned suggested name. A cancelled dialog or
 * an empty choice gives an empty path.
 */
#include "files/ui/QtFileChooser.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

QString QtFileChooser::chooseOpen(const QString& title, const QStringList& nameFilters)
{
    return run(false, title, nameFilters, QString());
}

QString QtFileChooser::chooseSave(const QString& title, const QStringList& nameFilters, const QString& suggestedName)
{
    return run(true, title, nameFilters, suggestedName);
}

QString QtFileChooser::lastFolder() const
{
    // A remembered folder that no longer exists falls back to the documents folder, then to the
    // home folder.
    if (!lastFolder_.isEmpty() && QFileInfo(lastFolder_).isDir())
        return lastFolder_;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString QtFileChooser::firstSuffix(const QString& nameFilter)
{
    // Captures the text after the first "*." up to a blank or closing parenthesis: "Sysex (*.syx
    // *.p_2b)" gives "syx".
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([^ )]+)"));
    const QRegularExpressionMatch match = pattern.match(nameFilter);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString QtFileChooser::suggestedFileName(const QString& name)
{
    QString safe = name.trimmed();
    safe.replace(QLatin1Char('/'), QLatin1Char('-'));
    safe.replace(QLatin1Char('\\'), QLatin1Char('-'));
    static const QRegularExpression dotsOnly(QStringLiteral("^\\.+$"));
    // After trimming and replacing separators, " a/b " becomes "a-b". A name of dots only, such as
    // "..", gives empty, so no file is preselected.
    return dotsOnly.match(safe).hasMatch() ? QString() : safe;
}

QString QtFileChooser::run(bool save, const QString& title, const QStringList& nameFilters, const QString& suggestedName)
{
    QFileDialog dialog(QApplication::activeWindow(), title, lastFolder());
    dialog.setObjectName(QStringLiteral("FileChooserDialog"));
    dialog.setNameFilters(nameFilters);
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        if (!nameFilters.isEmpty())
            dialog.setDefaultSuffix(firstSuffix(nameFilters.first()));
        // The default suffix follows whatever filter the user picks while the dialog is open.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog](const QString& filter) { dialog.setDefaultSuffix(firstSuffix(filter)); });
        const QString suggested = suggestedFileName(suggestedName);
        if (!suggested.isEmpty())
            dialog.selectFile(suggested);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return {};
    const QString path = QDir::toNativeSeparators(chosen.first());
    // The folder comes from the path as the dialog gave it, while the caller gets native
    // separators.
    lastFolder_ = QFileInfo(chosen.first()).absolutePath();
    return path;
}
