#include "app/Core.h"

#include "model/Declaration_Module.h"

Core::Core()
{
    MidiSession::use(&midi);
    Declaration_Module::useSession(&editSession);
}

Core::~Core()
{
    Declaration_Module::useSession(nullptr);
    if (&MidiSession::current() == &midi)
        MidiSession::use(nullptr);
}
