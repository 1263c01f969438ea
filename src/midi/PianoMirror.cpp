/*
 * Holds one process-wide mirror: the installed one when set, else a do-nothing default.
 */
#include "midi/PianoMirror.h"

namespace {
PianoMirror defaultMirror;
PianoMirror* installed = nullptr;
} // namespace

PianoMirror& PianoMirror::current() { return installed ? *installed : defaultMirror; }

void PianoMirror::install(PianoMirror* mirror) { installed = mirror; }
