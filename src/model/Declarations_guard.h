#pragma once

// The echo guard of the Declarations module, kept with the program model that applies received
// and stored data; the rest of the module lives in midi/Declarations.h.
namespace Declarations {

// The echo guard: true while received or stored data is being applied, so nothing applied is
// sent back to the instrument. Paths that would send a parameter change test it first.
extern bool GONOT;

// Raises the echo guard for a scope and lowers it when the scope ends, also when it is left by
// an exception, so a failure never leaves every later edit silently unsent. The guard is a plain
// flag, not a count: a guarded step that runs inside another guarded region lowers it for both,
// as the instrument's own editor behaves.
class EchoGuard {
public:
    EchoGuard() { GONOT = true; }
    ~EchoGuard() { GONOT = false; }
    EchoGuard(const EchoGuard&) = delete;
    EchoGuard& operator=(const EchoGuard&) = delete;
};

} // namespace Declarations
