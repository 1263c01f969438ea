#pragma once
#include <QByteArray>

// The built-in factory banks: four banks of 99 programs made by code from the initial program,
// each varied within its parameters' ranges and named after its sound kind and slot, so every
// name is distinct.
namespace FactoryData {

constexpr int Banks = 4;
constexpr int ProgramsPerBank = 99;

// The program of built-in bank k (0-3), slot (0-98): a complete 1024-byte record.
QByteArray makeFactoryProgram(int bank, int slot);
// The four banks' records back to back, bank 0 slot 0 first (405,504 bytes).
QByteArray makeFactoryBanks();

} // namespace FactoryData
