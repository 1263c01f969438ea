#include "app/Core.h"

Core::Core() { MidiSession::use(&midi); }

Core::~Core()
{
    if (&MidiSession::current() == &midi)
        MidiSession::use(nullptr);
}
