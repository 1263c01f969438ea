#include "app/Core.h"

#include "model/Declaration_Module.h"
#include "params/QrvVirCont.h"

Core::Core()
{
    Declaration_Module::useSession(&editSession);
    QrvVirCont::setEdits(&editSession);
}

Core::~Core()
{
    QrvVirCont::setEdits(nullptr);
    Declaration_Module::useSession(nullptr);
}
