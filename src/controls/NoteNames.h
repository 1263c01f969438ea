#pragma once
#include <QByteArray>
#include <QtGlobal>

namespace NoteNames {

// The name of a MIDI note as the instrument shows it: pitch name (sharps only) followed at once
// by the octave, counted from 0 for notes 0-11, so note 60 is "C5" and -12 is "C-1". A negative
// note that is not a multiple of 12 has no name (empty).
QByteArray noteName(qint64 note);

} // namespace NoteNames
