#pragma once

// The splash picture Pictures::instrumentFrontPanel (660 x 300: the instrument's front panel, with a
// small display at (350, 200) that the credits scroll in) and its mask
// Pictures::splashMask (black over the instrument, white around it).
#include <QImage>
#include <QRect>
#include <QStringList>

namespace SplashPictures {

constexpr int Width = 660;
constexpr int Height = 300;
// The splash panel's credits window in the picture.
constexpr QRect CreditsDisplay(350, 200, 166, 60);
// The small dark display of the picture that the credits scroll in, from (350, 200) to (517, 271):
// it holds the splash panel's credits window and the part of the picture that the about box's
// credits window covers (352, 213, 166 x 59: the box shows them at (372, 213) over the picture
// drawn 20 pixels right of its left edge).
constexpr QRect DisplayArea(350, 200, 168, 72);

// Registers both drawings with the picture factory (once).
void ensureRegistered();
// Registers them again, replacing whatever drawing those names had.
void registerDrawings();

// A transparent picture of `size` (in pixels of a scale of 1) for the given pixel ratio.
QImage newPicture(QSize size, qreal ratio);

// A credits display: the part `area` of the splash picture as its background, the lines
// drawn over it in white italic 13-pixel Arial, line i at x 10 on baseline 16 i - offset + 25.
QImage creditsPicture(const QRect& area, const QStringList& lines, int offset);
// The same with the part `area` of `background` (a picture of the splash's size and pixel ratio,
// or none) as its background.
QImage creditsPicture(const QImage& background, const QRect& area, const QStringList& lines, int offset);

} // namespace SplashPictures
