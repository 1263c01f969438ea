/*
 * Loads a library on demand: LoadBeforeFirstAdd arms a hook so that the first add runs
 * PreLoad_Lib, which marks the library loaded and drops the hook before reading. A library that
 * was never loaded skips saving and counts as a success.
 */
#include "banks/MBANK_Library.h"

#include "files/VUD_FileL_Module.h"
#include "model/Library.h"

namespace MBANK_Library {

void PreLoad_Lib(FileSession& files, Library& library)
{
    if (library.loaded)
        return;
    library.loaded = true;
    // Clearing the hook before the read stops any add made during the load from running it again.
    library.SetBeforeFirstAdd(nullptr);
    VUD_FileL_Module::PreLoad_Lib(files, library);
}

bool Loaded(const Library& library) { return library.loaded; }

bool PreSave_Lib(FileSession& files, const Library& library, QString* error)
{
    if (!library.loaded)
        return true;
    return VUD_FileL_Module::PreSave_Lib(files, library, error);
}

void LoadBeforeFirstAdd(FileSession& files, Library& library)
{
    // The hook holds references to files and library, so both must outlive it until it runs or
    // PreLoad_Lib clears it.
    if (!library.loaded)
        library.SetBeforeFirstAdd([&files, &library] { PreLoad_Lib(files, library); });
}

} // namespace MBANK_Library
