#include "banks/MBANK_Library.h"

#include "files/VUD_FileL_Module.h"
#include "model/Library.h"

namespace MBANK_Library {

void PreLoad_Lib(Library& library)
{
    if (library.loaded)
        return;
    library.loaded = true;
    library.SetBeforeFirstAdd(nullptr);
    VUD_FileL_Module::PreLoad_Lib(library);
}

bool Loaded(const Library& library) { return library.loaded; }

bool PreSave_Lib(const Library& library, QString* error)
{
    if (!library.loaded)
        return true;
    return VUD_FileL_Module::PreSave_Lib(library, error);
}

void LoadBeforeFirstAdd(Library& library)
{
    if (!library.loaded)
        library.SetBeforeFirstAdd([&library] { PreLoad_Lib(library); });
}

} // namespace MBANK_Library
