#pragma once
#include "commands/CommandTargets.h"
#include "model/EditSession.h"

#include <QPointer>
#include <QWidget>

class EditorWindow;

// The display modes of the main window: which of its four panes fills the body (1 program
// banks, 2 parameter editor, 3 morpher, 4 sound generator; 0 before the first page is
// arranged; EditorWindow::displayMode), the switching between them, and the layout of the whole
// window after a resize. A hidden pane stays in the window, invisible and parked above it.
namespace DisplayModes {

using CommandTargets::BankMode;
using CommandTargets::EditorMode;
using CommandTargets::GeneratorMode;
using CommandTargets::MorpherMode;
using CommandTargets::NoMode;

// Where hidden panes and group panels are parked.
constexpr int ParkedTop = -10100;
constexpr int ParkedLeft = -3000;

// Switches the window's display mode; asking for the current mode does nothing.
void switchDisplayMode(EditorWindow& window, CommandTargets::DisplayMode mode);
// Lays the window out for its current size (and dismisses a visible splash panel).
void layOutWindow(EditorWindow& window);

// Writes the generator's (BreedingTable::GeneratorChannel) or the morpher's
// (BreedingTable::MorpherChannel) settings file of the window's pane, only once it has been
// read, as leaving the pane does. Run at quit, so changes made since the last mode switch are
// kept. False when the file could not be written.
bool saveGeneratorSettings(EditorWindow& window, int channel);

// Hides the genetics pane when it is on screen, as the quit command does before the quit
// question, and returns it (null when it was not on screen), for showing it again as it was
// should the editor run on. Unlike leaving the generator mode it writes no settings file, does
// not park the pane, and the display mode stays.
QPointer<QWidget> setGeneticsAside(EditorWindow& window);

void hideBank(EditorWindow& window);
void hideVoice(EditorWindow& window);
void hideGenerator(EditorWindow& window);
void hideMorpher(EditorWindow& window);
void showBank(EditorWindow& window);
void showVoice(EditorWindow& window);
void showGenerator(EditorWindow& window);
void showMorpher(EditorWindow& window);

} // namespace DisplayModes
