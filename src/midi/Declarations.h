#pragma once

#include <QByteArray>
#include <QString>

// Module-wide values shared by the MIDI layer and everything that applies received data.
namespace Declarations {

// Line break inside message texts.
extern QString NL;
// A MIDI option read from the MIDI settings file; nothing depends on it.
extern bool XP_ON;
// Set at start-up: the system takes the branches written for the desktop it was made on.
extern bool MACX;

// Fills Declaration_Module::CCCol with the names of the 128 MIDI controllers ("Main Volume",
// "Panpot", ...; "CC# 03" for a controller without a name of its own).
void LoadLabels();

// Start-up values: the platform's line break.
void initialise();
void resetForTests();

} // namespace Declarations
