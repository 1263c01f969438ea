#pragma once

// Connects the editor's bank receive and transmit commands to the transfer windows.
namespace TransferMenus {
void install();
} // namespace TransferMenus
