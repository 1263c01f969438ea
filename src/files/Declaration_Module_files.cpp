/*
 * Returns the names of the application's two settings files.
 */
#include "files/Declaration_Module_files.h"

namespace Declaration_Module {

QString INI_File_Name() { return QStringLiteral("vir2pro.ini"); }
QString PREF_File_Name() { return QStringLiteral("vir2rf.ini"); }

} // namespace Declaration_Module
