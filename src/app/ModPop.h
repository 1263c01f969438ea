#pragma once
// Moved to commands/; this forwarding header goes once no branch includes it from here.
#include "commands/ModPop.h"
