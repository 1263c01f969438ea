#pragma once

// The pictures of the scroll bars and the program grid: the four 16 x 16 arrow squares
// (Pictures::scrollArrowUp, scrollArrowDown, scrollArrowLeft, scrollArrowRight), the two thumbs
// (scrollThumbVertical 16 x 42, scrollThumbHorizontal 42 x 16) and the grid's row ground
// (listRowGround, 208 x 45). Registered with the picture factory at the first call; later calls do nothing.
#include <QImage>

namespace ScrollPictures {
void ensureRegistered();
// A new transparent picture of w x h (at least 1 x 1) drawn for the screen's pixel ratio, for
// the pictures the bars and the grid compose at every paint.
QImage newPicture(int w, int h);
}
