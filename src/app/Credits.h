#pragma once
#include <QStringList>

// The credits that the about box and the splash panel scroll.
namespace ModelSelect {

// 15 lines: "Special thanks to:", an empty line, eleven lines of thanks, two empty lines.
QStringList GetCredits();

} // namespace ModelSelect
