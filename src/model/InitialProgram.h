#pragma once
#include <QByteArray>

// The program a new or reset slot starts from.
namespace InitialProgram {

// A complete, valid program built by code: "Basic Program", a plain sawtooth through the open
// low-pass filter, sequencer and arpeggiator off.
QByteArray makeBasicProgram();
// The initial program given the bundle's "BasicProgram_P2.p_2p": the file when it holds
// exactly 1024 bytes, otherwise makeBasicProgram().
QByteArray chooseInitialProgram(const QByteArray& resource);
// The initial program: read once from the bundle resource and kept for the run. Always 1024
// bytes.
const QByteArray& initialProgram();
// Where the bundle's initial program lives.
inline constexpr const char* Resource = ":/bundle/BasicProgram_P2.p_2p";

} // namespace InitialProgram
