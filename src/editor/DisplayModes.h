#pragma once
#include "commands/CommandTargets.h"
#include "model/SessionAccess.h"

// The display modes of the main window: which of its four panes fills the body (1 program
// banks, 2 parameter editor, 3 morpher, 4 sound generator; 0 before the first page is
// arranged), the switching between them, and the layout of the whole window after a resize.
// A hidden pane stays in the window, invisible and parked above it.
namespace DisplayModes {

using CommandTargets::BankMode;
using CommandTargets::EditorMode;
using CommandTargets::GeneratorMode;
using CommandTargets::MorpherMode;
using CommandTargets::NoMode;

// Where hidden panes and group panels are parked.
constexpr int ParkedTop = -10100;
constexpr int ParkedLeft = -3000;

// The editor window's display mode; NoMode without a window.
CommandTargets::DisplayMode displayType();

// Switches the display mode; asking for the current mode does nothing.
void switchDisplayMode(CommandTargets::DisplayMode mode);
// Lays the window out for its current size (and dismisses a visible splash panel).
void layOutWindow();

// Writes the generator's (BreedingTable::GeneratorChannel) or the morpher's
// (BreedingTable::MorpherChannel) settings file, only once it has been read, as leaving the
// pane does. Run at quit, so changes made since the last mode switch are kept. False when the
// file could not be written.
bool saveGeneratorSettings(int channel);

void hideBank();
void hideVoice();
void hideGenerator();
void hideMorpher();
void showBank();
void showVoice();
void showGenerator();
void showMorpher();

} // namespace DisplayModes
