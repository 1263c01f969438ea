#pragma once

class QPainter;

// The curves of the oscillator wave-shape previews that are not drawn by straight lines: the
// tabled waves (one shared 32-point outline, its first half raised and its second half lowered
// as the shape modulation grows) and the noises (a filled band whose top edge tilts with the
// shape modulation). Each draws into a 32 x 17 preview with the painter's current pen colour
// (tabled) or its own fill (noise); amount is the shape-modulation value 0-127, width and height
// the preview's last column and row (31 and 16).
namespace Extra_FunctionsModule {

void get_SINE(QPainter& g, int amount, int width, int height);
void get_TINES(QPainter& g, int amount, int width, int height);
void get_MELLOW(QPainter& g, int amount, int width, int height);
void get_CHURCH(QPainter& g, int amount, int width, int height);
void get_MUTED(QPainter& g, int amount, int width, int height);
void get_NASAL(QPainter& g, int amount, int width, int height);
void get_BOING(QPainter& g, int amount, int width, int height);
void get_GOTHIC(QPainter& g, int amount, int width, int height);
void get_AHHH(QPainter& g, int amount, int width, int height);
void get_SHRILL(QPainter& g, int amount, int width, int height);
void get_OHHHH(QPainter& g, int amount, int width, int height);
void get_BUZZZZ(QPainter& g, int amount, int width, int height);
void get_MEH(QPainter& g, int amount, int width, int height);

void get_REDNOISE(QPainter& g, int amount, int width, int height);
void get_WHITENOISE(QPainter& g, int amount, int width, int height);
void get_VIOLETNOISE(QPainter& g, int amount, int width, int height);

// Row of the tabled outline at column x (0-31) for a shape-modulation amount.
int tabledRow(int x, int amount);

} // namespace Extra_FunctionsModule
