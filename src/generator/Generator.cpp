/*
 * Gives bounds-checked access to the generator's morph steps, offspring places and kept-offspring
 * list, and seeds the random sources used for breeding.
 */
#include "generator/Generator.h"
#include "model/ProgramList.h"

#include <random>

ProgramPtr Generator::morphStep(int step) const
{
    // Reads are limited to steps 0-100, so indexes past 100 give null.
    return step >= 0 && step <= LastStep ? morphSteps_[std::size_t(step)] : nullptr;
}

void Generator::setMorphStep(int step, ProgramPtr program)
{
    // Writes are accepted up to index 127.
    if (step >= 0 && step <= MorphStepsUpper)
        morphSteps_[std::size_t(step)] = std::move(program);
}

ProgramPtr Generator::offspringAt(int k) const
{
    return k >= 0 && k < OffspringPlaces ? offspring_[std::size_t(k)] : nullptr;
}

void Generator::setOffspring(int k, ProgramPtr kid)
{
    if (k >= 0 && k < OffspringPlaces)
        offspring_[std::size_t(k)] = std::move(kid);
}

ProgramPtr Generator::topOffspringAt(int index) const
{
    return index < topOffspringCount_ ? ProgramList::at(topOffspring_, index) : nullptr;
}

void Generator::keepTopOffspring(ProgramPtr program)
{
    // The program goes to position topOffspringCount_, and then the count moves past it.
    ProgramList::put(topOffspring_, topOffspringCount_, std::move(program));
    ++topOffspringCount_;
}

GeneratorRandom::Source Generator::newRandomSource() const
{
    // A fixed test seed takes precedence, so runs repeat draw for draw.
    if (testSeed_)
        return GeneratorRandom::Source(*testSeed_);
    std::random_device device;
    // Two device draws are combined, the first shifted into the upper 32 bits.
    return GeneratorRandom::Source((quint64(device()) << 32) ^ quint64(device()));
}
