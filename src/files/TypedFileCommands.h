#pragma once
#include "files/FileChooser.h"
#include "files/FileTypes.h"

#include <QByteArray>
#include <QString>

class FileSession;
class TemplateSets;
namespace platform {
class UserNotice;
}

// The commands that load or save a whole kind of data through a file of the user's choice.
// loadByType shows the open dialog of the kind, reads the whole chosen file and hands its bytes
// to the kind's reader; saveByType asks the kind's builder for the content, shows the save dialog
// and writes the content as the whole file. The template kinds load into and save from the
// template sets handed over.
//
//   kind                file type (dialog filter, default extension)  load into            save from
//   AllBanksData        "Vir 2 Program Library" (.p_2l)               the four user banks  all-banks data file
//   SequencerTemplates  "Vir 2 Sequencer Templates" (.p2sq)           sequencer templates  sequencer templates
//   RawSysexData        "Raw Sysex Data" (.syx)                       the bank loader, or  all banks as SysEx
//                                                                     returned to the caller
//   ArpTemplates        "Vir 2 Arp Templates" (.p2ap)                 nothing              arpeggiator templates
//   FilterTemplates     "Vir 2 Filter Templates" (.p2ft)              filter templates     filter templates
namespace TypedFileCommands {

enum class DataKind {
    AllBanksData,
    SequencerTemplates,
    RawSysexData,
    ArpTemplates,
    FilterTemplates,
};
// Where the content of a loaded raw SysEx file goes: only returned to the caller, or handed to
// the bank loader too.
enum class SysexDestination { KeptForCaller, BankLoader };
// The dialog of showTypeDialog.
enum class DialogKind { Open, Save };
// Shorter content is not handed to a reader.
constexpr int MinimumContent = 10;

// The file type of a kind; null for a value outside the enumeration.
const FileType* typeOf(DataKind kind);

// Load: the open dialog, then the content to the kind's reader; returns what was chosen and read
// (a raw SysEx file kept for the caller is its content). A chosen file too short to hold the
// kind's data (under MinimumContent bytes) is told and reaches no reader. A template file
// whose section is damaged is told ("\"<file>\" is damaged: ..." with how many templates were
// loaded); a program library chosen for templates is told to be no template file and adds none.
ChosenFile loadByType(FileSession& files, TemplateSets& sets, DataKind kind,
                      SysexDestination destination = SysexDestination::KeptForCaller);
// Save: the content is built first; when there is none, no dialog is shown. All banks as SysEx
// leave damaged play lists out, and the user is told once the file is written. Returns the path
// written (empty when nothing was).
QString saveByType(FileSession& files, const TemplateSets& sets, DataKind kind);

// The kind's open dialog ("Load <type>"): the chosen file and its whole content.
ChosenFile openTypeDialog(FileSession& files, DataKind kind);
// The kind's save dialog ("Save <type> As"), then content written as the chosen file: the path
// written, empty after a cancel or a failed write (told).
QString saveTypeDialog(FileSession& files, DataKind kind, const QByteArray& content);
// Shows the dialog with the title and the type as filter; the chosen path, empty after a
// cancel. A saved path gets the type's extension unless it already ends in a known extension or
// in that one.
QString showTypeDialog(FileSession& files, DialogKind dialog, const FileType& fileType, const QString& title);

// The whole content of the file at path; empty for a missing or empty file. A file that exists
// but cannot be read whole (or is larger than any file of the system) gives empty content too,
// and the user is told why.
QByteArray readWholeFile(platform::UserNotice& notices, const QString& path);

// True when ending is one of the extensions a saved name may keep: ".p_2p", ".m_m", ".syx",
// ".p_2l", ".m_s", ".vir2", ".p_2b" (letter case ignored).
bool isKnownExtension(const QString& ending);
// The path a save writes to: path itself when it ends in a known extension or in defaultExt,
// else path + defaultExt.
QString savePath(const QString& path, const QString& defaultExt);

} // namespace TypedFileCommands
