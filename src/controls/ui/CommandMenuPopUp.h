#pragma once
#include "controls/CommandMenu.h"

#include <QPoint>

namespace CommandMenuPopUp {

// Shows `menu` as a real pop-up menu at `at` (screen coordinates) and waits for the user: the
// items with their texts, check marks and separators, an item without a command disabled.
// Returns a copy of the chosen item's command (it may run after the menu and its items are
// gone); empty when the menu was dismissed.
std::function<void()> choose(const CommandMenu& menu, QPoint at);
// Shows `menu` as choose does and runs the chosen item's command.
void run(const CommandMenu& menu, QPoint at);

} // namespace CommandMenuPopUp
