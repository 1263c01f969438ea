#pragma once
#include <QColor>
#include <QRect>

#include <optional>

class QPainter;
class QWidget;

namespace DrawHelpers {

// Shows the window centred in the available area of the main screen (the area without panels
// and docks); a window larger than that area is placed at its top-left corner.
void showCentred(QWidget* window);

// Tiles the panel background picture (Pictures::panelGround) unscaled from (0, 0) in steps of 960 across
// and 630 down, over width x height (one tile even for 0 x 0).
void paintPanelBackground(QPainter& g, int width, int height);

} // namespace DrawHelpers

// Cell colours of the program lists of the bank manager and the genetics panel.
namespace DrawHelpers {

// Whether the window palette is dark (its lightness below the middle).
bool darkMode();

// The list kinds whose column 0 has a colour of its own in light mode.
enum class CellList { Library, Kid, Top };

// The text colour of a cell, or none where the list keeps its own colour. Dark mode: column 0
// B58B0F, column 3 6098D7. Light mode: the selected row black in every column; other rows
// column 0 D3A412 (library) / 8BBEF1 (offspring) / FCD381 (top offspring), column 1 white,
// column 2 6098D7.
std::optional<QColor> cellTextColour(CellList list, int row, int selected, int column, bool dark);

// In light mode fills the cell black; in dark mode leaves the list's own background.
void fillLibraryCell(QPainter& g, const QRect& cell);

} // namespace DrawHelpers
