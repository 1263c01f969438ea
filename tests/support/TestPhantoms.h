#pragma once
#include "FreshCore.h"

// The phantom banks of the test's session.
inline PhantomBanks& testPhantoms() { return testCore().phantoms; }
