#include "platform/Folders.h"

#include "platform/NativeFiles.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace platform {

namespace {

QString ensured(const QString& path)
{
    makeFolders(path);
    return QDir::cleanPath(path);
}

// The system's folder for a kind of file, with the bytes of the environment's folder kept: the
// system reads XDG_DATA_HOME, XDG_CONFIG_HOME and HOME as text, and a name that is not UTF-8
// would come back as the name of another folder. Where one of these variables gave the start of
// the path, the path starts with its bytes as they are.
QString withEnvironmentBytes(const QString& location, std::initializer_list<const char*> variables)
{
    for (const char* variable : variables) {
        const QByteArray bytes = qgetenv(variable);
        if (bytes.isEmpty())
            continue;
        const QString kept = QDir::cleanPath(pathFromNative(bytes));
        const QString asText = QDir::cleanPath(QFile::decodeName(bytes));
        if (kept == asText || !location.startsWith(asText))
            continue;
        const QString rest = location.mid(asText.size());
        if (rest.isEmpty() || rest.startsWith(QLatin1Char('/')))
            return kept + rest;
    }
    return location;
}

} // namespace

QString appFolder()
{
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return ensured(withEnvironmentBytes(location, {"XDG_DATA_HOME", "HOME"}));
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
    return QDir::cleanPath(withEnvironmentBytes(config, {"XDG_CONFIG_HOME", "HOME"}) + QStringLiteral("/Tavrin"));
}

QString preferenceFolder()
{
    return ensured(preferenceFolderPath());
}

} // namespace platform
