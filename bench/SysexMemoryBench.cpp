// Peak heap memory of reading a SysEx file, as a multiple of the file's size. Every malloc,
// realloc and free of the process is counted (Qt's byte arrays and the standard containers alike),
// so the counters are what the reading really holds at its highest, beyond the file's own bytes.
// Reported per run:
//  - peak_bytes: the most heap the reading held at once besides the content it was given;
//  - peak_per_file_byte: that peak over the file's size.
// The hostile files are the worst a file can be for each reader: the shortest messages the
// splitter keeps (F0 F7, two bytes each), and for the OS update a piece of its own for every byte.
#include "files/DataFiles.h"
#include "transfer/BankLoaderData.h"
#include "transfer/OsUpdateImage.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <atomic>
#include <cstddef>
#include <memory>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);
}

namespace {

std::atomic<long long> heldNow{0};
std::atomic<long long> heldMost{0};

// Counts a block handed out and returns it.
void* held(void* block)
{
    if (!block)
        return block;
    const long long now = heldNow += static_cast<long long>(malloc_usable_size(block));
    long long most = heldMost.load();
    while (now > most && !heldMost.compare_exchange_weak(most, now)) {
    }
    return block;
}

void released(void* block)
{
    if (block)
        heldNow -= static_cast<long long>(malloc_usable_size(block));
}

} // namespace

extern "C" {

void* malloc(std::size_t size) noexcept { return held(__libc_malloc(size)); }

void* calloc(std::size_t count, std::size_t size) noexcept { return held(__libc_calloc(count, size)); }

void* realloc(void* block, std::size_t size) noexcept
{
    const long long before = block ? static_cast<long long>(malloc_usable_size(block)) : 0;
    void* moved = __libc_realloc(block, size);
    if (!moved && size != 0)
        return moved; // the old block stays
    heldNow -= before;
    return held(moved);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept { return held(__libc_memalign(alignment, size)); }

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept { return memalign(alignment, size); }

int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept
{
    void* block = memalign(alignment, size);
    if (!block)
        return 12; // ENOMEM
    *out = block;
    return 0;
}

void free(void* block) noexcept
{
    released(block);
    __libc_free(block);
}

} // extern "C"

namespace {

// Runs `read` over the content each iteration and reports the peak it held beyond what was held
// before it began.
template <typename Read>
void measurePeak(benchmark::State& state, const QByteArray& content, Read read)
{
    long long peak = 0;
    for (auto _ : state) {
        const long long base = heldNow.load();
        heldMost = base;
        read();
        peak = std::max(peak, heldMost.load() - base);
    }
    state.counters["peak_bytes"] = double(peak);
    state.counters["peak_per_file_byte"] = double(peak) / double(content.size());
}

// Two-byte messages, F0 F7 after F0 F7, for `bytes` bytes.
QByteArray shortestMessages(qsizetype bytes)
{
    QByteArray content;
    content.reserve(bytes);
    while (content.size() + 2 <= bytes)
        content.append("\xF0\xF7", 2);
    return content;
}

// The editor's all-banks SysEx file: 396 program dumps and the play-list message.
QByteArray allBanksFile()
{
    QByteArray content;
    for (int i = 0; i < 396; ++i) {
        content.append("\xF0\x01\x2C\x02", 4);
        content.append(char(i / 99));
        content.append(char(i % 99));
        content.append(QByteArray(1171, char(i % 100)));
        content.append(char(0xF7));
    }
    content.append("\xF0\x01\x2C\x5C", 4);
    content.append(QByteArray(320, 0));
    content.append(char(0xF7));
    return content;
}

void BM_SplitShortestMessages(benchmark::State& state)
{
    const QByteArray content = shortestMessages(state.range(0));
    measurePeak(state, content, [&] {
        benchmark::DoNotOptimize(DataFiles::splitSysexFile(content));
    });
}
BENCHMARK(BM_SplitShortestMessages)->Arg(1 << 20)->Arg(DataFiles::MaxSysexFileBytes)->Unit(benchmark::kMillisecond);

void BM_SplitAllBanksFile(benchmark::State& state)
{
    const QByteArray content = allBanksFile();
    measurePeak(state, content, [&] {
        benchmark::DoNotOptimize(DataFiles::splitSysexFile(content));
    });
}
BENCHMARK(BM_SplitAllBanksFile)->Unit(benchmark::kMillisecond);

// The bank loader: the split and the loader's read of every message (its eight banks of
// programs exist before, as in the window).
void BM_BankLoaderShortestMessages(benchmark::State& state)
{
    const QByteArray content = shortestMessages(DataFiles::MaxSysexFileBytes);
    auto loader = std::make_unique<BankLoaderData>();
    measurePeak(state, content, [&] {
        loader->read(DataFiles::splitSysexFile(content));
    });
}
BENCHMARK(BM_BankLoaderShortestMessages)->Unit(benchmark::kMillisecond);

// The OS update: the length check over every piece, then every piece copied out once, as the
// sender hands each to the output queue.
void BM_OsUpdatePiecesOfOneByte(benchmark::State& state)
{
    const QByteArray content(DataFiles::MaxSysexFileBytes, char(0xF7));
    measurePeak(state, content, [&] {
        benchmark::DoNotOptimize(OsUpdateImage::longestPiece(content));
        for (qsizetype from = 0; from < content.size();) {
            const qsizetype end = OsUpdateImage::pieceEnd(content, from);
            benchmark::DoNotOptimize(content.mid(from, end - from));
            from = end;
        }
    });
}
BENCHMARK(BM_OsUpdatePiecesOfOneByte)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
