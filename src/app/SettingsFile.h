#pragma once
#include "files/SettingsFileNames.h"
#include "platform/Settings.h"

#include <QString>
#include <QStringList>

class Core;

// The settings file "vir2pro.ini", 49 lines of one value each:
//   1-2 reserved texts, 3-5 numbers of the instrument input, output and keyboard ports,
//   6-29 names of categories 0-23, 30 global MIDI channel (0-15), 31-32 empty,
//   33 velocity of the computer-keyboard piano, 34 a reserved number, 35-48 empty,
//   49 reserved text.
// The reserved lines are carried over from the file read at start-up (Settings::buffer).
namespace SettingsFile {

constexpr int LineCount = 49;
constexpr int BufferLines = platform::Settings::BufferLines; // a file of more lines is not taken

QString path();

enum class ReadOutcome {
    Missing,    // no file: nothing changes
    Applied,    // the values were taken (out-of-range ones corrected)
    NotApplied, // the file is there but could not be read whole: nothing was taken from it
};

// Reads the file into the session's line buffer (core.settings) and applies it to the MIDI
// session and the category names. A file that is there but cannot be read whole is told to the
// user once and is kept as "vir2pro.ini.bak" (or the next free name, ".bak2" and on) before it is first replaced.
ReadOutcome read(Core& core);

// Writes the 49 lines. False (with *error) when the file could not be written; the old file then
// stays as it was.
bool write(Core& core, QString* error = nullptr);

// The 49 lines that write() puts into the file, from the current values.
QStringList composeLines(const Core& core);

// Corrections of values read from the file: a MIDI channel outside 0-15 becomes 0, a velocity
// outside 1-127 becomes 100.
int correctedChannel(int channel);
int correctedVelocity(int velocity);

} // namespace SettingsFile
