#pragma once
#include <QSize>

class QPainter;
class QPoint;
class QRect;

namespace ParamControl {

// The panel ground every parameter control copies its background from (Pictures::panelGround): large
// enough to hold every control of the map at its place on its panel.
inline constexpr QSize PanelBackgroundSize{1280, 640};

// Draws the piece `source` of the panel ground with its top-left corner at `at`, pixel for
// pixel as the picture Pictures::panelGround shows it, without making the picture (what lies outside
// the ground is left as it is).
void drawPanelGround(QPainter& p, QPoint at, const QRect& source);

// Registers the drawings of the pictures the parameter controls are made of with the picture
// factory: the panel ground, the value box's left piece (200 x 18) and right piece (14 x 18), the
// global panel's value box (239 x 18), the LED button's LED, off and lit (20 x 12), and the
// knob film (KnobFilm::registerPictures). Done once; later calls do nothing.
void registerPictures();

} // namespace ParamControl
