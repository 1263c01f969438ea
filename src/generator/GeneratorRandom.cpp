#include "generator/GeneratorRandom.h"

#include <limits>

namespace GeneratorRandom {

int Source::inRange(int a, int b)
{
    if (b <= a)
        return a;
    // Rejection sampling over the engine's full 64-bit output: unbiased, and unlike the
    // standard distributions the same on every library.
    const quint64 span = quint64(b) - quint64(a) + 1;
    const quint64 limit = std::numeric_limits<quint64>::max() - std::numeric_limits<quint64>::max() % span;
    quint64 x = engine_();
    while (x >= limit)
        x = engine_();
    return int(qint64(quint64(a) + x % span));
}

} // namespace GeneratorRandom
