#pragma once

class GlobalEntry;
class QPainter;

// The look of the global settings panel's controls, which is their own: a value box is the long
// label with its value in pale blue in the middle of it, a switch a large round LED over its dark
// shadow with the caption beside it, a knob the knob film's frame with its value and caption
// under the cap, as the parameter knobs are drawn. Each stands on the piece of the panel's
// background picture beneath it.
namespace GlobalControlLook {

// Draws the control of `entry` in entry coordinates ((0, 0) its top-left corner), within its
// rectangle; nothing for an entry without a picture.
void drawControl(QPainter& painter, const GlobalEntry& entry);
// Draws the control of a shown entry at its place on `panel`, the painter of the global panel.
void drawEntry(QPainter& panel, const GlobalEntry& entry);

} // namespace GlobalControlLook
