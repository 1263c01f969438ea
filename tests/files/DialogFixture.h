#pragma once
#include "TestLibrary.h"
#include "FilesFixture.h"
#include "ScriptedChooser.h"
#include "files/FileSession.h"
#include "files/FileDialogs.h"
#include "files/TypedFileCommands.h"
#include "midi/BankSendQueue.h"

#include <QFile>
#include <QTemporaryDir>

// The file state of FilesTest, the dialogs answered by a ScriptedChooser, and a folder for the
// files the dialogs choose.
class DialogTest : public FilesTest {
protected:
    DialogTest() { files.setChooser(&chooser); }
    ~DialogTest() override { files.setChooser(nullptr); }

    QString path(const QString& name) const { return dir.filePath(name); }
    QString fileWith(const QString& name, const QByteArray& bytes)
    {
        const QString p = path(name);
        writeFile(p, bytes);
        return p;
    }
    // A file larger than any file of the system, without writing its bytes.
    QString oversizedFile(const QString& name)
    {
        const QString p = path(name);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        EXPECT_TRUE(f.resize(WholeFiles::MaxFileBytes + 1));
        return p;
    }
    // A path that cannot be written: its folder is a file.
    QString unwritablePath(const QString& name)
    {
        fileWith(QStringLiteral("plain"), "x");
        return path(QStringLiteral("plain/") + name);
    }
    QStringList filesInFolder() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }

    // Every record of banks 0-7, for checks that nothing changed.
    static QList<QByteArray> allBanks()
    {
        QList<QByteArray> records;
        for (int b = 0; b < 8; ++b)
            for (int p = 0; p < 99; ++p)
                records.append(slot(b, p));
        return records;
    }
    static int libraryCount()
    {
        int n = 0;
        for (int c = 0; c < Library::CategoryRows; ++c)
            n += testLibrary().count(c);
        return n;
    }

    ScriptedChooser chooser;
    QTemporaryDir dir;
};
