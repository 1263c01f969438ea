#include "generator/Generator.h"

#include <random>

GeneratorRandom::Source Generator::newRandomSource() const
{
    if (testSeed_)
        return GeneratorRandom::Source(*testSeed_);
    std::random_device device;
    return GeneratorRandom::Source((quint64(device()) << 32) ^ quint64(device()));
}
