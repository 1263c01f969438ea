#pragma once

// How long a test waits for a condition before it fails: long enough for a heavily loaded
// machine. A wait ends as soon as its condition holds, so a passing test never waits it out.
inline constexpr int GenerousWaitMs = 30000;
