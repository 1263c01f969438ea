#pragma once
// Moved to model/; this forwarding header goes once no branch includes it from here.
#include "model/ModuleNew.h"
#include "commands/CommandDispatch.h"
