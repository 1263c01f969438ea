#include "controls/BundleResources.h"

#include <QFile>

QByteArray BundleResources::text(const QString& fileName)
{
    if (const auto it = loaded_.find(fileName); it != loaded_.end())
        return it->second;
    // Marked as loaded before the file is touched: whatever happens, it is read at most once.
    QByteArray& entry = loaded_[fileName];
    QString path = root_;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    QFile file(path + fileName);
    if (file.open(QIODevice::ReadOnly))
        entry = file.readAll();
    return entry;
}
