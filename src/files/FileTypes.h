#pragma once
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

// A named kind of document file with its extension. Open and save dialogs take one type, or
// several joined, as their name filter; controls that accept dropped files accept the files of
// one type, told apart by extension. What a file holds is decided by the reader that loads it,
// never by its type.
struct FileType {
    QString displayName;  // display name ("Vir 2 Program")
    QString dotExtension; // the extension with its leading dot (".p_2p")

    // The type as a dialog's name filter: "Vir 2 Program (*.p_2p)".
    QString nameFilter() const;
    // True when the file name or path ends in the type's extension (letter case ignored).
    bool accepts(const QString& path) const;
};

// The nine document file types, created once and shared: every use gets the same object.
namespace FileTypes {

const FileType& singleProgram();      // "Vir 2 Program", ".p_2p"
const FileType& mainSettings();       // "Vir 2 Main Settings", ".p_2m"
const FileType& programBank();        // "Vir 2 Program Bank", ".p_2b"
const FileType& programLibrary();     // "Vir 2 Program Library", ".p_2l"
const FileType& rawSysex();           // "Raw Sysex Data", ".syx"
const FileType& allBanksData();       // "Vir 2 All Banks Data", ".vir2"
const FileType& sequencerTemplates(); // "Vir 2 Sequencer Templates", ".p2sq"
const FileType& filterTemplates();    // "Vir 2 Filter Templates", ".p2ft"
const FileType& arpTemplates();       // "Vir 2 Arp Templates", ".p2ap"

// The nine types in the order of creation.
const std::vector<const FileType*>& allTypes();

// One name filter that admits files of any of the types: their names joined by ";" and all
// their extensions, e.g. "Vir 2 Program;Raw Sysex Data (*.p_2p *.syx)". One type gives its
// own filter.
QString joinedFilter(std::initializer_list<const FileType*> types);
// The dialog's filter list: the joined filter first (when there are several types), then one
// filter per type.
QStringList nameFilters(std::initializer_list<const FileType*> types);
// True when the path ends in the extension of one of the types.
bool anyAccepts(std::initializer_list<const FileType*> types, const QString& path);

} // namespace FileTypes
