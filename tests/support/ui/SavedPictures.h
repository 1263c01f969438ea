#pragma once
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>

// Pictures the tests keep for a look by eye. They go to a folder beside the test program, in the
// build folder, whatever the working directory the tests run in: never into the source tree.
namespace SavedPictures {

// The folder (made if need be): "pictures" unless told.
inline QString folder(const QString& name = QStringLiteral("pictures"))
{
    const QString path = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
    QDir().mkpath(path);
    return path;
}

// Where a picture of that name (without ".png") is kept in that folder.
inline QString path(const QString& name, const QString& folderName = QStringLiteral("pictures"))
{
    return folder(folderName) + QLatin1Char('/') + name + QStringLiteral(".png");
}

// Saves what the widget paints now; returns the file's path.
inline QString save(QWidget* w, const QString& name)
{
    const QString file = path(name);
    w->grab().save(file);
    return file;
}

} // namespace SavedPictures
