#pragma once
#include <QRect>

class QPainter;

// Drawing pieces the panels' own pictures share, in the panel palette.
namespace PanelDrawing {

// The instrument's dark display glass (blue-green, lighter towards the bottom) over `r`.
void fillGlass(QPainter& p, const QRect& r);
// A one-pixel sunken edge around `r` (inside it): dark above and left, light below and right.
void sunkenEdge(QPainter& p, const QRect& r);

} // namespace PanelDrawing
