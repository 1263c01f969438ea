/*
 * Benchmarks breeding 99 offspring in each mode and computing the full morph over two parent
 * programs whose records are built deterministically. prepare sets up one shared Core the first
 * time it is called: it loads the parameter map, puts the two parents in bank 0 at places 0 and 1,
 * and fixes the generator's seed. Both benchmarks call prepare before they touch the core.
 */
#include "app/App.h"
#include "app/Core.h"
#include "generator/BreedingTable.h"
#include "generator/Generator.h"
#include "model/EditSession.h"
#include "params/ParamDescription.h"
#include "params/ParameterMap.h"

#include <benchmark/benchmark.h>

namespace {

// Each byte i falls inside parameter i's range as min + (i*7 + seed) mod (max - min + 1); for
// example, min 0, max 127, i = 2 and seed 3 give 17. The parameter map must be loaded first.
QByteArray recordWithin(int seed)
{
    QByteArray r(Program::RecordSize, '\0');
    for (int i = 0; i < r.size(); ++i) {
        const ParamDescription* e = ParameterMap::description(i);
        r[i] = char(e->minValue + (i * 7 + seed) % (e->maxValue - e->minValue + 1));
    }
    return r;
}

ProgramPtr program(const QByteArray& record)
{
    auto p = std::make_shared<Program>();
    p->setRecord(record);
    return p;
}

Core& prepare()
{
    static bool done = false;
    static Core core; // the edit session the generator's programs go to, and the generator
    // Later calls return the same core without setting it up again.
    if (done)
        return core;
    App::loadParameterMap(core);
    core.editSession.bankImage().setSlot(0, 0, program(recordWithin(3)));
    core.editSession.bankImage().setSlot(0, 1, program(recordWithin(40)));
    core.generator.setSeedForTests(1);
    done = true;
    return core;
}

// Breeding 99 offspring over all 299 rows, per mode.
void BM_Breed99(benchmark::State& state)
{
    Core& core = prepare();
    BreedingTable gen;
    for (auto _ : state)
        benchmark::DoNotOptimize(gen.breed(core.generator, core.editSession.bankImage(), core.notices, BreedingTable::Mode(state.range(0)), 0, 0, 0, 1));
}
BENCHMARK(BM_Breed99)
    ->Arg(int(BreedingTable::Mode::Mix))
    ->Arg(int(BreedingTable::Mode::Morph))
    ->Arg(int(BreedingTable::Mode::Random));

// All 101 morph steps over all 299 rows.
void BM_Morph101(benchmark::State& state)
{
    Core& core = prepare();
    BreedingTable gen;
    // The morph ends use the same seeds as the parents in bank 0.
    gen.setMorphPrograms(program(recordWithin(3)), program(recordWithin(40)));
    for (auto _ : state)
        benchmark::DoNotOptimize(gen.computeMorph(core.generator, core.notices));
}
BENCHMARK(BM_Morph101);

} // namespace
