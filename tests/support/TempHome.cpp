/*
 * Creates one temporary home folder on first use and points HOME and the XDG data and config
 * variables into it; every call also turns on Qt's standard-paths test mode.
 */
#include "TempHome.h"

#include <QDir>
#include <QStandardPaths>

#include <memory>

namespace {
// Removed with everything in it when the test program ends.
std::unique_ptr<QTemporaryDir> home;
}

void useTemporaryHome()
{
    // The variables are set only once, so repeated calls keep the same folder.
    if (!home) {
        home = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/vir2edit-test-home-XXXXXX"));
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
