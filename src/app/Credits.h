#pragma once
#include <QStringList>

// The credits that the about box and the splash panel scroll.
namespace Credits {

// 15 lines: "Special thanks to:", an empty line, eleven lines of thanks, two empty lines.
QStringList creditLines();

} // namespace Credits
