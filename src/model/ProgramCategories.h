#pragma once
#include <QString>

#include <array>

// The program library's shared names.
namespace ProgramCategories {

// Category names by category number (upper bound 255); the instrument's categories are 0-25,
// 24 "Pads" and 25 "Arpeggiator" always. The edit session keeps the names in use
// (EditSession::categoryNames): empty until the start-up reads or sets them.
using CategoryNames = std::array<QString, 256>;

// Writes the 32 default category names into labels 0..31.
void setDefaultNames(CategoryNames& labels);

} // namespace ProgramCategories
