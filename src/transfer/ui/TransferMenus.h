#pragma once

#include "controls/OwnedWindow.h"

class BankLoaderWindow;
class BankReceiveWindow;
class BankTransmitWindow;
class CommandRegistry;
class FileSession;
class MidiSession;
namespace platform {
class UserNotice;
}

// Registers with commands the editor's bank receive and transmit commands, the bank loader and the OS update
// to the transfer windows (the session's windows, each made when first needed, on the MIDI session and the edit
// session); the bank loader takes the SysEx files loaded through the dialogs of files, and the OS update chooses
// its file there.
namespace TransferMenus {
// The session's transfer windows.
struct Windows {
    OwnedWindow<BankReceiveWindow>& receive;
    OwnedWindow<BankTransmitWindow>& transmit;
    OwnedWindow<BankLoaderWindow>& loader;
};
void install(CommandRegistry& commands, MidiSession& midi, platform::UserNotice& notices,
             FileSession& files, const Windows& windows);
} // namespace TransferMenus
