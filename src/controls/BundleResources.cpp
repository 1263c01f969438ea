#include "controls/BundleResources.h"

#include <QFile>

#include <map>

namespace BundleResources {

namespace {

struct Loaded {
    QByteArray bytes;
};

std::map<QString, Loaded>& loaded()
{
    static std::map<QString, Loaded> files;
    return files;
}

QString& folder()
{
    static QString path = QStringLiteral(":/bundle/");
    return path;
}

} // namespace

QString root()
{
    return folder();
}

QByteArray text(const QString& fileName)
{
    if (const auto it = loaded().find(fileName); it != loaded().end())
        return it->second.bytes;
    // Marked as loaded before the file is touched: whatever happens, it is read at most once.
    Loaded& entry = loaded()[fileName];
    QString path = folder();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    QFile file(path + fileName);
    if (file.open(QIODevice::ReadOnly))
        entry.bytes = file.readAll();
    return entry.bytes;
}

void setRootForTests(const QString& path)
{
    loaded().clear();
    folder() = path;
}

void resetForTests()
{
    setRootForTests(QStringLiteral(":/bundle/"));
}

} // namespace BundleResources
