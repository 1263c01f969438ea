#pragma once

class MidiSession;
class QKeyEvent;
class QWidget;

// Keys typed on a list or pop-up of programs (the write dialog's bank and slot, the phantom bank
// and snapshot grids, the phantom window's bank list).
namespace ListPianoKeys {

// A typed character (a letter, a digit, the space bar) is the computer-keyboard piano's: it plays,
// and the list must not see it, as the list's search by typed letters would move its current row
// (the slot OK writes into, the program a menu acts on). Returns whether the key was such a
// character; every other key (arrows, pages, Return) is the list's own.
bool playCharacter(MidiSession& midi, const QKeyEvent& key);

// Hands every key typed on list to playCharacter first, for a list that has no key handler of
// its own: its characters play, the rest stay the list's. The filter goes with the list.
void install(QWidget* list, MidiSession& midi);

} // namespace ListPianoKeys
