#pragma once
#include <QString>

// Names of the settings files of the application folder.
namespace Declaration_Module {

QString INI_File_Name();  // "vir2pro.ini": category names, MIDI channel, piano velocity, ports
QString PREF_File_Name(); // "vir2rf.ini": the editor preferences

} // namespace Declaration_Module
