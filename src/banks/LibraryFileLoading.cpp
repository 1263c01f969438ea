/*
 * Keeps the library file read at most once per run. The loaded flag is set before reading, and the
 * before-first-add hook is cleared, so neither a second call nor the hook starts another read.
 */
#include "banks/LibraryFileLoading.h"

#include "files/DataFiles.h"
#include "model/Library.h"

namespace LibraryFileLoading {

void loadOnce(FileSession& files, Library& library)
{
    if (library.fileLoaded())
        return;
    library.setFileLoaded(true);
    library.setBeforeFirstAdd(nullptr);
    DataFiles::loadLibraryAtStart(files, library);
}

bool libraryFileRead(const Library& library) { return library.fileLoaded(); }

bool saveAtQuit(FileSession& files, const Library& library, QString* error)
{
    if (!library.fileLoaded())
        return true;
    return DataFiles::saveLibraryAtQuit(files, library, error);
}

void loadBeforeFirstAdd(FileSession& files, Library& library)
{
    // The hook captures references, so files and library must outlive it.
    if (!library.fileLoaded())
        library.setBeforeFirstAdd([&files, &library] { loadOnce(files, library); });
}

} // namespace LibraryFileLoading
