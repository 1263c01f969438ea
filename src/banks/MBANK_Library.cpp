#include "banks/MBANK_Library.h"

#include "files/VUD_FileL_Module.h"
#include "model/PROG_Lib_Module_store.h"

namespace MBANK_Library {

namespace {
bool loaded = false;
}

void PreLoad_Lib()
{
    if (loaded)
        return;
    loaded = true;
    PROG_Lib_Module::SetBeforeFirstAdd(nullptr);
    VUD_FileL_Module::PreLoad_Lib();
}

bool Loaded() { return loaded; }

bool PreSave_Lib(QString* error)
{
    if (!loaded)
        return true;
    return VUD_FileL_Module::PreSave_Lib(error);
}

void LoadBeforeFirstAdd()
{
    if (!loaded)
        PROG_Lib_Module::SetBeforeFirstAdd([] { PreLoad_Lib(); });
}

void resetForTests()
{
    loaded = false;
    PROG_Lib_Module::SetBeforeFirstAdd(nullptr);
}

} // namespace MBANK_Library
