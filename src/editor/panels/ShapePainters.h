#pragma once

class QPainter;

// The curves of the oscillator wave-shape previews that are not drawn by straight lines: the
// tabled waves (one shared 32-point outline, its first half raised and its second half lowered
// as the shape modulation grows) and the noises (a filled band whose top edge tilts with the
// shape modulation). Each draws into a 32 x 17 preview with the painter's current pen colour
// (tabled) or its own fill (noise); amount is the shape-modulation value 0-127, width and height
// the preview's last column and row (31 and 16).
namespace ShapePainters {

void paintSine(QPainter& g, int amount, int width, int height);
void paintTines(QPainter& g, int amount, int width, int height);
void paintMellow(QPainter& g, int amount, int width, int height);
void paintChurch(QPainter& g, int amount, int width, int height);
void paintMuted(QPainter& g, int amount, int width, int height);
void paintNasal(QPainter& g, int amount, int width, int height);
void paintBoing(QPainter& g, int amount, int width, int height);
void paintGothic(QPainter& g, int amount, int width, int height);
void paintAhhh(QPainter& g, int amount, int width, int height);
void paintShrill(QPainter& g, int amount, int width, int height);
void paintOhhhh(QPainter& g, int amount, int width, int height);
void paintBuzzzz(QPainter& g, int amount, int width, int height);
void paintMeh(QPainter& g, int amount, int width, int height);

void paintRedNoise(QPainter& g, int amount, int width, int height);
void paintWhiteNoise(QPainter& g, int amount, int width, int height);
void paintVioletNoise(QPainter& g, int amount, int width, int height);

// Row of the tabled outline at column x (0-31) for a shape-modulation amount.
int tabledRow(int x, int amount);

} // namespace ShapePainters
