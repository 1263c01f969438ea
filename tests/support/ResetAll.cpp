#include "ResetAll.h"

#include "controls/PictureFactory.h"
#include "params/MenuItem.h"
#include "params/QrvVirCont.h"

void resetCoreStateForTests()
{
    // From the top of the core down: what is reset later may be read by an earlier reset.
    // The value menus and the entries' pictures go back to the defaults that show nothing.
    Vir2Module::setValueMenuPresenter(nullptr);
    setQrvVirContPainter(nullptr);
    PictureFactory::resetForTests();
}
