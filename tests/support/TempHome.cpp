#include "TempHome.h"

#include <QStandardPaths>

namespace {
QTemporaryDir* home = nullptr;
}

void useTemporaryHome()
{
    if (!home) {
        home = new QTemporaryDir;
        qputenv("XDG_DATA_HOME", (home->path() + "/data").toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home->path() + "/config").toLocal8Bit());
        qputenv("HOME", home->path().toLocal8Bit());
    }
    QStandardPaths::setTestModeEnabled(true);
}

const QTemporaryDir& temporaryHome()
{
    useTemporaryHome();
    return *home;
}
