#pragma once
#include "controls/ui/MenuTable.h"

#include <vector>

class BankManagerWindow;

// The bank manager window's own menu bar: File, Bank, Librarian, MIDI, Sound Generators,
// Options and Help, each command item with its command; four Bank and MIDI items are renamed
// after the bank on show.
namespace BankManagerMenus {

using Entry = MenuTable::Entry<BankManagerWindow>;

// Every entry of the bar in building order.
const std::vector<Entry>& entries();

// The captions of the four items that name the bank on show, before the first bank display.
inline constexpr char LoadCaption[] = "Load User Bank Data";
inline constexpr char SaveCaption[] = "Save User Bank Data As";
inline constexpr char ReceiveCaption[] = "Receive User Bank";
inline constexpr char TransmitCaption[] = "Transmit User Bank";

// "U1" to "U4" for banks 0-3, "F1" to "F4" for banks 4-7.
QString bankLabel(int bank);

} // namespace BankManagerMenus
