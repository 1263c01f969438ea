#pragma once
#include "files/FileTypes.h"

#include <QByteArray>
#include <QString>

class FileSession;
class TemplateSets;
namespace platform {
class UserNotice;
}

// The commands that load or save a whole kind of data through a file of the user's choice. The
// caller names the kind by a type code: loadByType shows the open dialog of the code, reads the whole
// chosen file and hands its bytes to the code's reader; saveByType asks the code's builder for the
// content, shows the save dialog and writes the content as the whole file. The template codes
// load into and save from the template sets handed over.
//
//   code  file type (dialog filter, default extension)   load into            save from
//    6    "Vir 2 Program Library" (.p_2l)                the four user banks  all-banks data file
//   12    "Vir 2 Sequencer Templates" (.p2sq)            sequencer templates  sequencer templates
//   15    "Raw Sysex Data" (.syx)                        target 98: the bank  all banks as SysEx
//                                                        loader; else kept in the session's
//                                                        typeDialogContent
//   16    "Vir 2 Arp Templates" (.p2ap)                  nothing              arpeggiator templates
//   17    "Vir 2 Filter Templates" (.p2ft)               filter templates     filter templates
namespace TypedFileCommands {

enum TypeCode {
    AllBanksData = 6,
    SequencerTemplates = 12,
    RawSysexData = 15,
    ArpTemplates = 16,
    FilterTemplates = 17,
};
// The target of a code-15 load whose file goes to the bank loader.
constexpr int BankLoaderTarget = 98;
// Dialog kinds of runTypeDialog and showTypeDialog.
constexpr int OpenKind = 1;
constexpr int SaveKind = 2;
// Shorter content is not handed to a reader.
constexpr int MinimumContent = 10;

// The dialogs' state (the content loaded or saved, the chosen path, the default extension, the
// dialog title, the bank loader) is the file session's (files/FileSession.h).

// The file type of a code; null for a code the module does not know.
const FileType* typeOf(int type);

// Load by type code: the open dialog, then the content to the code's reader. A template file
// that could not be read whole is told ("\"<file>\" is damaged: ..." with how many templates
// were loaded). name and the fourth argument are not used beyond being kept as the file name
// before the dialog.
void loadByType(FileSession& files, TemplateSets& sets, int type, const QString& name, int target, int unused = 0);
// Save by type code: the content is built first; when there is none, no dialog is shown.
void saveByType(FileSession& files, const TemplateSets& sets, int type, const QString& name, int unused = 0,
            const QString& unused2 = QString());

// Kind 1 opens and reads the chosen file into typeDialogContent, kind 2 writes typeDialogContent to the
// chosen file. True when a file was chosen (and, for a save, written).
bool runTypeDialog(FileSession& files, int type, int kind, const QString& name);
// Shows the dialog with the title typeDialogTitle and the type as filter; true when a file
// was chosen, its path then in typeDialogPath. A saved path gets defaultExtension unless it already ends
// in a known extension or in defaultExtension.
bool showTypeDialog(FileSession& files, int kind, const FileType& fileType, const QString& name);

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
