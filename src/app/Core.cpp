#include "app/Core.h"

#include "model/Declaration_Module.h"

Core::Core()
{
    platform::NoticeRelay::use(&notices);
    CommandTargets::useRegistry(&commands);
    MidiSession::use(&midi);
    Declaration_Module::useSession(&editSession);
}

Core::~Core()
{
    Declaration_Module::useSession(nullptr);
    CommandTargets::useRegistry(nullptr);
    platform::NoticeRelay::use(nullptr);
}
