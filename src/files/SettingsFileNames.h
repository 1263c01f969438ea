#pragma once
#include <QString>

// Names of the settings files of the application folder.
namespace SettingsFileNames {

QString settingsFileName();  // "vir2pro.ini": category names, MIDI channel, piano velocity, ports
QString preferencesFileName(); // "vir2rf.ini": the editor preferences

} // namespace SettingsFileNames
