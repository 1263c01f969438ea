#include "platform/Folders.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {

namespace {

QString ensured(const QString& path)
{
    QDir().mkpath(path);
    return QDir::cleanPath(path);
}

} // namespace

QString appFolder()
{
    return ensured(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString appFile(const QString& name)
{
    return appFolder() + QLatin1Char('/') + name;
}

QString preferenceFolderPath()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (config.isEmpty())
        return QString();
    return QDir::cleanPath(config + QStringLiteral("/Tavrin"));
}

QString preferenceFolder()
{
    return ensured(preferenceFolderPath());
}

} // namespace platform
