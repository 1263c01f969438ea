// How the editor window answers while a flood of MIDI input comes in (offscreen platform, the
// window open, the editor's input connected to the in-memory backend as after the MIDI set-up):
// a service thread hands the backend what it reads, as the operating system's MIDI service hands
// it over from a thread of its own, while a second thread posts an event to the window's thread
// every two milliseconds and the window's thread notes how late each one runs.
// Floods, each spread over 80 ms:
//  - 10,000 program changes (125 every millisecond, the programs in turn);
//  - 256 KB of random bytes (packets of 256 bytes).
// Reported per flood (the time is from its first byte until everything is handled):
//  - p95_ms and max_ms: the 95th percentile and the longest delay of a posted event;
//  - probes: how many posted events were timed.
#include "RandomBytes.h"
#include "UiBenchSupport.h"
#include "files/DataFiles.h"
#include "files/FileSession.h"
#include "midi/MidiSession.h"
#include "model/EditSession.h"
#include "platform/Clock.h"
#include "platform/InMemoryMidiBackend.h"
#include "platform/MidiClient.h"
#include "sim/SimulatedInstrument.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace {

using SteadyClock = std::chrono::steady_clock;
using Flood = QList<QByteArray>;

constexpr int FloodMs = 80;
constexpr auto ProbeEvery = std::chrono::milliseconds(2);
constexpr int ProgramChanges = 10'000;

int floodProgram(int n) { return (n * 37 + 5) % 99; }

Flood programChanges()
{
    Flood flood;
    for (int n = 0; n < ProgramChanges; ++n)
        flood.push_back(QByteArray::fromHex("C0") + char(floodProgram(n)));
    return flood;
}

struct Delays {
    std::vector<double> ms;
    double percentile(double p)
    {
        if (ms.empty())
            return 0;
        std::sort(ms.begin(), ms.end());
        return ms[std::min(ms.size() - 1, size_t(p * double(ms.size())))];
    }
};

// Runs one flood against the open window, noting the delays of the posted events; returns the
// seconds until everything was handled.
double runFlood(const Flood& flood, platform::InMemoryMidiBackend& backend, Delays& delays)
{
    QObject window; // lives in the window's thread: what the probe posts runs there
    std::atomic<bool> fed{false};
    std::atomic<bool> done{false};
    const SteadyClock::time_point start = SteadyClock::now();

    std::thread probe([&] {
        while (!done.load()) {
            const SteadyClock::time_point posted = SteadyClock::now();
            QMetaObject::invokeMethod(
                &window,
                [&delays, posted] {
                    delays.ms.push_back(std::chrono::duration<double, std::milli>(SteadyClock::now() - posted).count());
                },
                Qt::QueuedConnection);
            std::this_thread::sleep_for(ProbeEvery);
        }
    });
    std::thread service([&] {
        const qsizetype perMs = (flood.size() + FloodMs - 1) / FloodMs;
        for (qsizetype i = 0; i < flood.size(); ++i) {
            if (i > 0 && i % perMs == 0)
                std::this_thread::sleep_until(start + std::chrono::milliseconds(i / perMs));
            backend.injectFromThread(platform::MidiInPort::Instrument, flood[i]);
        }
        fed = true;
    });

    QEventLoop loop;
    QTimer check;
    check.setInterval(1);
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (fed && backend.input().idle())
            loop.quit();
    });
    check.start();
    loop.exec();
    const double elapsed = std::chrono::duration<double>(SteadyClock::now() - start).count();
    done = true;
    service.join();
    probe.join();
    QEventLoop drain; // the probes still posted run before `window` goes
    QTimer::singleShot(10, &drain, &QEventLoop::quit);
    drain.exec();
    return elapsed;
}

// The flood against the editor window with every bank filled; `ended` tells whether the end
// state is the one the flood must leave.
void measureFlood(benchmark::State& state, const Flood& flood, const std::function<bool(EditSession&)>& ended)
{
    auto owned = std::make_unique<platform::InMemoryMidiBackend>();
    platform::InMemoryMidiBackend& backend = *owned;
    Core& core = UiBench::core();
    core.midi.client().install(std::move(owned), platform::makeSystemClock());
    SimulatedInstrument::connectEditor(backend, {core.midi, core.editSession, core.notices});
    FileSession files(core.editSession, core.notices);
    DataFiles::loadUserBanksAtStart(files, QByteArray());
    DataFiles::loadFactoryBanksAtStart(files, QByteArray());
    UiBench::openWindow();
    Delays delays;
    for (auto _ : state)
        state.SetIterationTime(runFlood(flood, backend, delays));
    if (!ended(core.editSession))
        state.SkipWithError("the flood did not end as it must");
    state.counters["p95_ms"] = delays.percentile(0.95);
    state.counters["max_ms"] = delays.percentile(1.0);
    state.counters["probes"] = double(delays.ms.size());
    UiBench::windows().editor.destroy();
}

void BM_WindowDuringProgramChangeFlood(benchmark::State& state)
{
    measureFlood(state, programChanges(), [](EditSession& session) {
        const int last = floodProgram(ProgramChanges - 1);
        const ConstProgramPtr slot = session.bankImage().slot(session.flags().currentBank(), last);
        return session.flags().currentProgram() == last && slot && session.buffer().record() == slot->record();
    });
}
BENCHMARK(BM_WindowDuringProgramChangeFlood)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_WindowDuringRandomBytes(benchmark::State& state)
{
    measureFlood(state, randomPackets(1024, 256, 56), [](EditSession&) { return true; });
}
BENCHMARK(BM_WindowDuringRandomBytes)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
