/*
 * Gives the bare names of the two settings files, without any folder.
 */
#include "files/SettingsFileNames.h"

namespace SettingsFileNames {

QString settingsFileName() { return QStringLiteral("vir2pro.ini"); }
QString preferencesFileName() { return QStringLiteral("vir2rf.ini"); }

} // namespace SettingsFileNames
