#include "editor/SplashPanel.h"

// Its one out-of-line member: the panel's virtual table lives here.
SplashPanel::~SplashPanel() = default;
