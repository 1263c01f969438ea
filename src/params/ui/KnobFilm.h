#pragma once
#include <QPixmap>
#include <QSize>
#include <QString>

class QPainter;

// The knob film strip: every position a knob can show, as square frames side by side, drawn in
// code (dark metal cap, light pointer line, coloured value arc over a dim track). Frame n sits
// at x = 56 n, y = 0; frame 0 shows the lowest value (pointer at lower left, 35 degrees from
// straight down), frame 54 the highest (lower right, 325 degrees), a sweep of 290 degrees.
namespace KnobFilm {

constexpr int FrameSize = 56;
constexpr int FrameCount = 55; // frames 0-54
constexpr int LastFrame = FrameCount - 1;
constexpr int SweepStart = 35;  // degrees from straight down, turning clockwise on screen
constexpr int SweepDegrees = 290;

// Centre of the cap inside a frame. A knob painter places the frame at x = (Width - 50) / 2, y = 0
// of the entry, so the cap's centre falls on (Width / 2, 32) of the entry: for the knobs 65
// pixels wide the point (32, 32) from which a circular drag measures the pointer's angle.
constexpr int CentreX = 25;
constexpr int CentreY = 32;
// The cap's radius: small enough that the value text under it (baseline 48 of the entry, its
// digits from row 40) stands clear of it.
constexpr double CapRadius = 7.0;
// The ring of the value arc around the cap: its middle radius and the width of its groove. The
// ring's ends stand wide enough apart that a value of up to four digits fits between them.
constexpr double RingRadius = 22.0;
constexpr double RingWidth = 5.0;

// The picture factory's name for the strip (the bundle resource that held it).
inline constexpr const char* PictureName = "basicrez.dat";

// Draws one frame into the square (0, 0, 56, 56) of the painter.
void drawFrame(QPainter& painter, int frame);
// Draws the whole strip of `size` (FrameCount frames wide).
void drawFilm(QPainter& painter, QSize size);

} // namespace KnobFilm

namespace KnobFilm {

// Registers the drawings of the strip and of each frame on its own with the picture factory
// (ParamControl::registerPictures does it with the controls' other pictures). Done once; later
// calls do nothing.
void registerPictures();

// The knob film strip, from the picture factory (drawn at its first use, cached for the run).
const QPixmap& film();
// One frame of the strip on its own (56 x 56), from the picture factory: each frame is drawn at
// its first use and cached for the run, so a start only draws the frames its knobs show. Its
// pixels are those of the frame's square in the strip. A frame outside 0-54 is a null picture.
const QPixmap& frame(int frame);
// The picture factory's name for one frame on its own ("basicrez.dat#17").
QString frameName(int frame);

} // namespace KnobFilm
