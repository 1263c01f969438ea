#pragma once

// The pictures of the scroll bars and the program grid: the four 16 x 16 arrow squares
// ("Top_Ver.bmp", "Bottom_Ver.bmp", "Left_Hor.bmp", "right_Hor.bmp"), the two thumbs
// ("Thumb_Ver.bmp" 16 x 42, "Thumb_Hor.bmp" 42 x 16) and the grid's row ground ("Plistrow.bmp",
// 208 x 45). Registered with the picture factory at the first call; later calls do nothing.
#include <QImage>

namespace ScrollPictures {
void ensureRegistered();
// A new transparent picture of w x h (at least 1 x 1) drawn for the screen's pixel ratio, for
// the pictures the bars and the grid compose at every paint.
QImage newPicture(int w, int h);
}
