#include "model/InstrumentLink.h"

namespace {
InstrumentLink defaultLink;
InstrumentLink* installed = nullptr;
} // namespace

// Answers the installed link, or a do-nothing default while none is installed.
InstrumentLink& InstrumentLink::current() { return installed ? *installed : defaultLink; }

void InstrumentLink::install(InstrumentLink* link) { installed = link; }
