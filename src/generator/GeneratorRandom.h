#pragma once
#include <QtGlobal>

#include <random>

// The random numbers of breeding. Every breeding run takes a new source from the generator
// (Generator::newRandomSource); a run in the application seeds it from the system's entropy,
// tests fix the seed so that a run can be repeated draw for draw.
namespace GeneratorRandom {

class Source {
public:
    explicit Source(quint64 seed) : engine_(seed) {}
    // An integer from a to b inclusive, each value equally likely (a when b < a). The same seed
    // gives the same draws on every platform.
    int inRange(int a, int b);

private:
    std::mt19937_64 engine_;
};

} // namespace GeneratorRandom
