#include "ResetAll.h"

#include "commands/CommandTargets.h"
#include "controls/PictureFactory.h"
#include "model/Declaration_Module.h"
#include "model/PROG_Lib_Module.h"
#include "params/Vir2Module.h"

void resetCoreStateForTests()
{
    // From the top of the core down: what is reset later may be read by an earlier reset.
    CommandTargets::resetForTests();
    PROG_Lib_Module::resetForTests();
    Declaration_Module::resetForTests();
    Vir2Module::resetForTests();
    PictureFactory::resetForTests();
}
