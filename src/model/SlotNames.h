#pragma once
#include <QString>

// The names the windows give the instrument's slots and banks.
namespace SlotNames {

// "U1 P 01" ... "F4 P 99": the bank's prefix and program + 1 in at least two digits; empty for
// any bank other than 0-7.
QString slotLabel(int bank, int program);
// "USER 1" ... "USER 4", "FACTORY 1" ... "FACTORY 4"; empty for any other bank.
QString bankName(int bank);

} // namespace SlotNames
