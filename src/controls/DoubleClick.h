#pragma once
#include <QtGlobal>

#include <functional>

// The double-click test of the program grids.
namespace App {

// True when this press comes fewer than 30 ticks (60 a second) after the last single press and
// at most 1 pixel away from it in each direction; that press is then forgotten, so a third quick
// press is a new first press.
bool is_DoubleClick(int x, int y);
// Where the tick count comes from (tests use their own); empty restores the system clock.
void setTickSource(std::function<qint64()> ticks);

// Forgets the last press and restores the system clock.
void resetDoubleClickForTests();

} // namespace App
