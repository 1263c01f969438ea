#pragma once
#include <QImage>
#include <QString>

// The step-slider artwork of the track canvases: four slider strips (one per slider style) of
// four 29 x 180 columns at a pitch of 30 (untied background, untied bar, tied background, tied
// bar) and the three pieces of a caption cell. Drawn by the picture factory; the canvases read
// them at a scale of 1, pixel for pixel.
namespace SeqArtwork {

constexpr int ColumnWidth = 29;
constexpr int ColumnHeight = 180;
constexpr int StripWidth = 120;

// Registers the drawings with the picture factory (once; later calls do nothing).
void registerPictures();

// Slider style 0 Note, 1 Value, 2 Velocity, 3 Slew; a null image for any other style.
const QImage& slider(int style);
QString sliderFile(int style);
const QImage& captionMiddle(); // 29 x 16
const QImage& captionLeft();   // 2 x 16
const QImage& captionRight();  // 2 x 16

} // namespace SeqArtwork
