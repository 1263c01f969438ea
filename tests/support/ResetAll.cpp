#include "ResetAll.h"

#include "app/App.h"
#include "commands/CommandTargets.h"
#include "controls/BundleResources.h"
#include "controls/PictureFactory.h"
#include "params/Vir2Module.h"

void resetCoreStateForTests()
{
    // From the top of the core down: what is reset later may be read by an earlier reset.
    CommandTargets::resetForTests();
    App::resetForTests();
    BundleResources::resetForTests();
    Vir2Module::resetForTests();
    PictureFactory::resetForTests();
}
