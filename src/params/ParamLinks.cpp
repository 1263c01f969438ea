/*
 * current() returns the installed links, or do-nothing defaults while none (or nullptr) is
 * installed.
 */
#include "params/ParamLinks.h"

namespace {
ParamLinks defaultLinks;
ParamLinks* installed = nullptr;
} // namespace

ParamLinks& ParamLinks::current() { return installed ? *installed : defaultLinks; }

void ParamLinks::install(ParamLinks* links) { installed = links; }
