#pragma once
#include <QByteArray>
#include <QString>

// The MIDI settings file "vazadidid2.ini" in the per-user data folder: the chosen ports by
// number and by display name, and four MIDI switches, one value a line:
//   1 input number, 2 output number, 3 keyboard number,
//   4 input name, 5 keyboard name, 6 output name,
//   7 clock thru, 8 real-time control update, 9 SysEx parameter messages, 10 a further switch
// ("on" / "off"). Further lines, up to 41 in all, are ignored.
class MidiSession;

namespace platform {
class UserNotice;
}

namespace MidiSettingsFile {

inline constexpr const char* FileName = "vazadidid2.ini";
// Full path of the MIDI settings file.
QString settingsPath();

// Reads the file and applies it to the MIDI session; a missing file changes nothing, and so does
// a damaged one (more than 41 lines, or too large to be this file). False when the file is
// there but could not be read.
bool read(MidiSession& midi);
// Writes the file (atomically) from the MIDI session. A failed write is reported to the user
// through notices. A damaged file is kept (as "vazadidid2.ini.bak", or
// "vazadidid2.ini.bak2" and so on when that name is taken) before the first write
// replaces it. False when the file could not be written.
bool write(MidiSession& midi, platform::UserNotice& notices);

// The ten lines as write() writes them.
QByteArray settingsText(const MidiSession& midi);

// Writes the file when what it would hold differs from what was last read or written, so a
// change of the chosen ports or switches survives a restart.
void saveIfChanged(MidiSession& midi, platform::UserNotice& notices);

} // namespace MidiSettingsFile
