#pragma once
#include <QString>

class FileSession;
class Library;

// When the bank manager reads and writes the library file "Vir2lib.ini": read once per run,
// before the first program is added to the library from any window or when the bank manager
// first opens, whichever comes first; written at quit only in a run that read it, so a quit
// never replaces the file with no more than this run's additions. Whether the run read it is
// the library's `loaded`.
namespace LibraryFileLoading {

// Reads the library file into the library (appending), the first time only: a second read
// would append the file's programs again.
void loadOnce(FileSession& files, Library& library);
// Whether this run has read the library file.
bool libraryFileRead(const Library& library);
// The quit save: writes the library file (atomically; a damaged file is kept as a backup
// first) when this run read it; otherwise writes nothing. False with *error when the write
// failed.
bool saveAtQuit(FileSession& files, const Library& library, QString* error = nullptr);
// Makes the first add to the library read the file first.
void loadBeforeFirstAdd(FileSession& files, Library& library);

} // namespace LibraryFileLoading
