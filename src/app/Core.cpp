#include "app/Core.h"

#include "model/Declaration_Module.h"
#include "params/QrvVirCont.h"

Core::Core()
{
    MidiSession::use(&midi);
    Declaration_Module::useSession(&editSession);
    QrvVirCont::setEdits(&editSession);
}

Core::~Core()
{
    if (&ParamLinks::current() == &links)
        ParamLinks::install(nullptr);
    QrvVirCont::setEdits(nullptr);
    Declaration_Module::useSession(nullptr);
    if (&MidiSession::current() == &midi)
        MidiSession::use(nullptr);
}
