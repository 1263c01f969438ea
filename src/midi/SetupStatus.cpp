#include "midi/SetupStatus.h"

namespace {
SetupStatus defaultStatus;
SetupStatus* installed = nullptr;
} // namespace

SetupStatus& SetupStatus::current() { return installed ? *installed : defaultStatus; }

void SetupStatus::install(SetupStatus* status) { installed = status; }
