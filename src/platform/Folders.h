#pragma once
#include <QString>

namespace platform {

// The per-user data folder where the application keeps its banks, library, templates and
// settings ("vir2k.dat", "Vir2lib.ini", ...). Created on first use; no trailing separator.
QString appFolder();
// Full path of a file in the application folder.
QString appFile(const QString& name);

// The preference folder (the user's config folder + "/Tavrin") holding the binary preference
// files. Created on first use; no trailing separator.
QString preferenceFolder();
// The same path without creating the folder (for readers); empty when the system has no config
// folder.
QString preferenceFolderPath();

} // namespace platform
