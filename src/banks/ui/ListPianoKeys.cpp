#include "banks/ui/ListPianoKeys.h"

#include "midisetup/ComputerKeyPiano.h"

#include <QKeyEvent>

namespace ListPianoKeys {

bool playCharacter(MidiSession& midi, const QKeyEvent& key)
{
    const QString text = key.text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return false;
    ComputerKeyPiano::playKey(midi, text);
    return true;
}

} // namespace ListPianoKeys
