#include "app/App.h"
#include "app/Core.h"
#include "generator/GeneratParClass.h"
#include "generator/Generator.h"
#include "model/Declaration_Module.h"
#include "params/ParamDescription.h"
#include "params/Vir2Module.h"

#include <benchmark/benchmark.h>

namespace {

QByteArray recordWithin(int seed)
{
    QByteArray r(P2_program::RecordSize, '\0');
    for (int i = 0; i < r.size(); ++i) {
        const ParamDescription* e = Vir2Module::Description(i);
        r[i] = char(e->Min + (i * 7 + seed) % (e->Max - e->Min + 1));
    }
    return r;
}

P2_programPtr program(const QByteArray& record)
{
    auto p = std::make_shared<P2_program>();
    p->SetData(record);
    return p;
}

Core& prepare()
{
    static bool done = false;
    static Core core; // the edit session the generator's programs go to, and the generator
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
    GeneratParClass gen;
    for (auto _ : state)
        benchmark::DoNotOptimize(gen.Generate_P2(core.generator, core.editSession.bankImage(), core.notices, state.range(0), 0, 0, 0, 1));
}
BENCHMARK(BM_Breed99)->Arg(GeneratParClass::Mix)->Arg(GeneratParClass::Morph)->Arg(GeneratParClass::Random);

// All 101 morph steps over all 299 rows.
void BM_Morph101(benchmark::State& state)
{
    Core& core = prepare();
    GeneratParClass gen;
    gen.MOM_P2 = program(recordWithin(3));
    gen.DAD_P2 = program(recordWithin(40));
    for (auto _ : state)
        benchmark::DoNotOptimize(gen.Morph_Function(core.generator, core.notices));
}
BENCHMARK(BM_Morph101);

} // namespace
