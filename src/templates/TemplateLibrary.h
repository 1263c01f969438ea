#pragma once
#include "files/TemplateSets.h"
#include "files/TypedFileCommands.h"
#include "model/Program.h"

#include <QByteArray>
#include <QString>

#include <vector>

class EditSession;
namespace platform {
class UserNotice;
}

// The two template libraries behind the template windows: the sequencer templates, which lend
// their step sequencer to the edit buffer, and the filter templates, which lend their 27 filter
// parameters. Each set (TemplateSets, handed to every function) is kept between runs in its file in the application folder,
// read when its window is first created and written at quit. Everything here works on the sets
// and the edit buffer alone; the windows add the grids and the buttons.
namespace TemplateLibrary {

// The two sets with a window (the arpeggiator set has none).
using Kind = TemplateSets::Kind;

// The kind of data of the kind's template files in the open and save dialogs.
TypedFileCommands::DataKind dataKind(Kind kind);
// "Rur2izavod.ini" or "Vir2fltlib.ini".
QString fileName(Kind kind);

// How many templates the kind's set holds.
int templateCount(const TemplateSets& sets, Kind kind);
// The template in row r, null outside 0 to count - 1.
ProgramPtr templateAt(const TemplateSets& sets, Kind kind, int r);

// --- the set ---

// Appends a template holding a copy of the record (a record whose first byte is 255 becomes
// the initial program).
void addTemplate(TemplateSets& sets, Kind kind, const QByteArray& record);
// Removes template r, the later ones moving up one place; nothing for r outside the set.
void removeTemplate(TemplateSets& sets, Kind kind, int r);
// Empties the set.
void resetSet(TemplateSets& sets, Kind kind);

// "From User Bank n" / "From Factory Bank n": programs 0-98 of bank b (0-7) of the session's
// bank image in order; slots
// without a whole record are passed over. Returns how many were added.
int addBank(TemplateSets& sets, EditSession& session, Kind kind, int bank);
// "Active Sequencers only from All Banks": every program of banks 0-7 whose sequencer is on.
int addActiveSequencers(TemplateSets& sets, EditSession& session);
// "Copy": template r into the kind's clipboard of the session (ProgramClipboards::sequencer, shared
// with the editor's sequencer commands, or ProgramClipboards::filter). False (nothing done) for r
// outside the set.
bool copyTemplate(TemplateSets& sets, EditSession& session, Kind kind, int r);
// "Paste": the clipboard's record as a new template. False while the clipboard is empty.
bool pasteTemplate(TemplateSets& sets, EditSession& session, Kind kind);

// Applies template r to the edit buffer. Sequencer: its sequencer bytes enter the edit buffer,
// the sequencer is switched on and the arpeggiator off, the edit buffer is shown and sent as one
// edit-buffer dump. Filter: its 27 filter parameters enter the edit buffer one by one, each sent
// as an NRPN. False (nothing done) for r outside the set.
bool applyTemplate(TemplateSets& sets, EditSession& session, Kind kind, int r);

// The grid's text of field 0-4 of row r: number, name, category, filter route (filter only),
// sequencer type with "*" in front when its sequencer is off / filter mix. Empty otherwise.
QString captionOf(TemplateSets& sets, const EditSession& session, Kind kind, int r, int field);

// --- the application-folder file ---

// Reads the kind's file into the set (appended): a file under 100 bytes is not read. A file
// that cannot be read, one under 100 bytes that is not the empty set's two markers alone, or
// one from which not every template could be loaded (bytes before or behind its section and
// damaged entries included), is told to the user once (through notices, with the number of
// damaged entries, if any) and kept as "<name>.bak" (or the next free name, ".bak2" and on)
// before it is first replaced. Returns how many templates came.
int loadFile(TemplateSets& sets, platform::UserNotice& notices, Kind kind);
// Writes the set to the kind's file (the two markers alone for an empty set). False (with
// *error, else told to the user) when the file could not be written; the old file stays whole.
bool saveFile(TemplateSets& sets, platform::UserNotice& notices, Kind kind, QString* error = nullptr);


} // namespace TemplateLibrary
