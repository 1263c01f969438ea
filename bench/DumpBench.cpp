#include "model/Declaration_Module.h"
#include "model/P2_program.h"

#include <benchmark/benchmark.h>

static void BM_BuildProgramDump(benchmark::State& state)
{
    P2_program program;
    program.SetData(Declaration_Module::makeBasicProgram());
    for (auto _ : state)
        benchmark::DoNotOptimize(program.Format_Program_ROM(4, 0));
}
BENCHMARK(BM_BuildProgramDump);
