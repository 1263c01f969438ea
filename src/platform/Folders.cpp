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

QString preferenceFolder()
{
    return ensured(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                   + QStringLiteral("/Tavrin"));
}

} // namespace platform
