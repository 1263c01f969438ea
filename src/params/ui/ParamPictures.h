#pragma once
#include <QSize>

class QPainter;
class QPoint;
class QRect;

namespace ParamControl {

// The panel ground every parameter control copies its background from ("ParGBack.bmp"): large
// enough to hold every control of the map at its place on its panel.
inline constexpr QSize PanelBackgroundSize{1280, 640};

// Draws the piece `source` of the panel ground with its top-left corner at `at`, pixel for
// pixel as the picture "ParGBack.bmp" shows it, without making the picture (what lies outside
// the ground is left as it is).
void drawPanelGround(QPainter& p, QPoint at, const QRect& source);

// Registers the drawings of the pictures the parameter controls are made of with the picture
// factory: "ParGBack.bmp", "LabelBoxL.png" (200 x 18), "LabelBoxR.png" (14 x 18), "LabelVir2.bmp"
// (239 x 18), "LED_Rect0.png" and "LED_Rect1.png" (20 x 12). Done once; later calls do nothing.
void registerPictures();

} // namespace ParamControl
