#pragma once

class QPainter;

// The curves of the oscillator wave-shape previews that are not drawn by straight lines: the
// tabled waves (one shared 32-point outline, its first half raised and its second half lowered
// as the shape modulation grows) and the noises (a filled band whose top edge tilts with the
// shape modulation). Every tabled wave shows the same outline and every noise the same band, so
// the caller picks one of the two by the shape. Each draws into a 32 x 17 preview; amount is the
// shape-modulation value 0-127.
namespace ShapePainters {

// The tabled outline: single pixels in the pen's colour, for columns 0..width (at most 31).
void paintTabled(QPainter& g, int amount, int width);
// The noise band, filled in its own grey.
void paintNoise(QPainter& g, int amount);

// Row of the tabled outline at column x (0-31) for a shape-modulation amount.
int tabledRow(int x, int amount);

} // namespace ShapePainters
