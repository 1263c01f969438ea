#pragma once
#include "files/FileChooser.h"

#include <QList>
#include <QString>
#include <QStringList>

// Answers the file dialogs from a list of paths (an empty path, or none left, is a cancel) and
// records every dialog shown.
class ScriptedChooser : public FileChooser {
public:
    struct Shown {
        bool save;
        QString title;
        QStringList filters;
        QString suggested;
    };

    QString chooseOpen(const QString& title, const QStringList& filters) override
    {
        shown.append({false, title, filters, QString()});
        return next();
    }
    QString chooseSave(const QString& title, const QStringList& filters, const QString& suggested) override
    {
        shown.append({true, title, filters, suggested});
        return next();
    }

    QList<Shown> shown;
    QStringList answers;

private:
    QString next() { return answers.isEmpty() ? QString() : answers.takeFirst(); }
};
