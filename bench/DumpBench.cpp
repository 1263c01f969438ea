/*
 * Times building a program SysEx dump from the basic initial program's record, which is set up
 * once before the timed loop.
 */
#include "model/EditSession.h"
#include "model/InitialProgram.h"
#include "model/Program.h"
#include "protocol/SysexProtocol.h"

#include <benchmark/benchmark.h>

static void BM_BuildProgramDump(benchmark::State& state)
{
    Program program;
    program.setRecord(InitialProgram::makeBasicProgram());
    for (auto _ : state)
        benchmark::DoNotOptimize(protocol::SysexProtocol::programDump(4, 0, program.record()));
}
BENCHMARK(BM_BuildProgramDump);
