#pragma once

#include <QByteArray>
#include <QString>

class MidiSession;

// Module-wide values shared by the MIDI layer and everything that applies received data.
namespace ControllerNames {

// Line break inside message texts.
inline const QString LineBreak = QStringLiteral("\n");

// Gives the session the names of the 128 MIDI controllers ("Main Volume", "Panpot", ...;
// "CC# 03" for a controller without a name of its own).
void load(MidiSession& midi);

} // namespace ControllerNames
