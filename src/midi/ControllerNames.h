#pragma once

#include <QByteArray>
#include <QString>

class MidiSession;

// The names of the MIDI controllers.
namespace ControllerNames {

// Gives the session the names of the 128 MIDI controllers ("Main Volume", "Panpot", ...;
// "CC# 03" for a controller without a name of its own).
void load(MidiSession& midi);

} // namespace ControllerNames
