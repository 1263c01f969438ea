#pragma once

class CommandRegistry;
class EditSession;
class FileSession;
class MidiSession;
namespace platform {
class UserNotice;
}

// Registers with commands the editor's bank receive and transmit commands, the bank loader and the OS update
// to the transfer windows, each handed the MIDI session and the edit session; the bank loader takes the SysEx files
// loaded through the dialogs of files, and the OS update chooses its file there.
namespace TransferMenus {
void install(CommandRegistry& commands, MidiSession& midi, EditSession& session, platform::UserNotice& notices,
             FileSession& files);
} // namespace TransferMenus
