#include "controls/NoteNames.h"

#include <cmath>

namespace NoteNames {

QByteArray noteName(qint64 note)
{
    static const char* const names[12] = {"C", "C#", "D", "D#", "E", "F",
                                          "F#", "G", "G#", "A", "A#", "B"};
    // The octave is the quotient truncated toward zero, so below note 0 the position within the
    // octave turns negative except for whole octaves.
    const auto octave = static_cast<qint64>(std::trunc(static_cast<double>(note) / 12.0));
    const qint64 position = note - octave * 12;
    if (position < 0 || position > 11)
        return QByteArray();
    return QByteArray(names[position]) + QByteArray::number(octave);
}

} // namespace NoteNames
