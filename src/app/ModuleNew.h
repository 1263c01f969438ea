#pragma once
// Moved to model/; this forwarding header goes once no branch includes it from here.
#include "commands/CommandDispatch.h"
#include "model/ModuleNew.h"
