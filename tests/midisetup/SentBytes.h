#pragma once
#include "TestMidi.h"

#include <QStringList>

// Everything the editor has sent since the last call, as hex texts ("90 24 64"); the record is
// then emptied.
inline QStringList takeSent(TestMidi& midi)
{
    midi.flush();
    QStringList out;
    for (const QByteArray& m : midi.sent())
        out << hex(m);
    midi.clear();
    return out;
}
