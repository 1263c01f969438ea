/*
 * Times seven-bit packing of a 1024-byte record and unpacking of a dump built around that packed
 * record.
 */
#include "protocol/SevenBitPacking.h"

#include <benchmark/benchmark.h>

static QByteArray sampleRecord()
{
    QByteArray r(1024, 0);
    for (int i = 0; i < r.size(); ++i)
        r[i] = char((i * 37) & 0xFF);
    return r;
}

static void BM_PackRecord(benchmark::State& state)
{
    const QByteArray r = sampleRecord();
    for (auto _ : state)
        benchmark::DoNotOptimize(protocol::SevenBitPacking::pack(r));
}
BENCHMARK(BM_PackRecord);

static void BM_UnpackProgramDump(benchmark::State& state)
{
    // The packed record sits between a fixed six-byte header and the closing F7.
    const QByteArray dump = QByteArray("\xF0\x01\x2C\x02\x00\x00", 6) + protocol::SevenBitPacking::pack(sampleRecord()) + '\xF7';
    for (auto _ : state)
        benchmark::DoNotOptimize(protocol::SevenBitPacking::unpackDump(dump));
}
BENCHMARK(BM_UnpackProgramDump);
