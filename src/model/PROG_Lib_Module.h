#pragma once
#include <QString>

#include <array>

// The program library's shared names.
namespace PROG_Lib_Module {

// Category names by category number (upper bound 255); the instrument's categories are 0-25,
// 24 "Pads" and 25 "Arpeggiator" always.
extern std::array<QString, 256> CatLabel;

// Writes the 32 default category names into CatLabel(0..31).
void InitCat();

// CatLabel as after a start-up without a settings file: the 32 default names, the rest empty.
void resetForTests();

} // namespace PROG_Lib_Module
