#include "banks/LibraryFileLoading.h"

#include "files/DataFiles.h"
#include "model/Library.h"

namespace LibraryFileLoading {

void loadOnce(FileSession& files, Library& library)
{
    if (library.loaded)
        return;
    library.loaded = true;
    library.setBeforeFirstAdd(nullptr);
    DataFiles::loadLibraryAtStart(files, library);
}

bool libraryFileRead(const Library& library) { return library.loaded; }

bool saveAtQuit(FileSession& files, const Library& library, QString* error)
{
    if (!library.loaded)
        return true;
    return DataFiles::saveLibraryAtQuit(files, library, error);
}

void loadBeforeFirstAdd(FileSession& files, Library& library)
{
    if (!library.loaded)
        library.setBeforeFirstAdd([&files, &library] { loadOnce(files, library); });
}

} // namespace LibraryFileLoading
