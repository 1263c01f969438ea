// Bank receive and transmit of a bank of 99 programs against the simulated instrument on a
// link at MIDI cable speed (31,250 baud). Reported per run:
//  - ratio: the transfer's time over the time the bytes need on the cable plus the instrument's
//    time to answer (1.0 would be a transfer with no time of its own);
//  - longest_block_ms: the longest time the GUI thread did not get round to a 1 ms timer, and
//    blocks_over_16ms how often that took longer than a frame (on a loaded machine the
//    scheduler's own delays count too).
#include "app/App.h"
#include "UiBenchSupport.h"
#include "app/Core.h"
#include "controls/PanelLook.h"
#include "midi/MidiTraffic.h"
#include "midi/MidiPorts.h"
#include "midi/MidiSession.h"
#include "model/EditSession.h"
#include "model/InitialProgram.h"
#include "params/ParameterMap.h"
#include "platform/Clock.h"
#include "platform/InMemoryMidiBackend.h"
#include "platform/MidiClient.h"
#include "sim/SimulatedInstrument.h"
#include "transfer/ui/BankReceiveWindow.h"
#include "transfer/ui/BankTransmitWindow.h"
#include "midi/MidiSession.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

constexpr qint64 InstrumentAnswerMs = 2; // the instrument's own time before it answers

// The editor and the instrument on an in-memory link paced like a cable; the instrument's
// replies arrive from a 1 ms timer, which also measures how long the GUI thread was held.
struct CableLink {
    CableLink()
    {
        auto clock = platform::makeSystemClock();
        const platform::Clock* c = clock.get();
        auto backend = std::make_unique<platform::InMemoryMidiBackend>(c);
        platform::InMemoryMidiBackend& b = *backend;
        UiBench::core().midi.client().install(std::move(backend), std::move(clock));
        SimulatedInstrument::connectEditor(b, {UiBench::core().midi, UiBench::core().editSession, UiBench::core().notices});
        sim = std::make_unique<SimulatedInstrument>(b, *c);
        sim->dinSpeed = true;
        sim->replyDelayMs = InstrumentAnswerMs;
        for (int bank = 0; bank < 8; ++bank)
            for (int p = 0; p < 99; ++p) {
                auto program = std::make_shared<Program>();
                program->setRecord(InitialProgram::makeBasicProgram());
                UiBench::core().editSession.bankImage().setSlot(bank, p, program);
            }
        QObject::connect(&pump, &QTimer::timeout, [this] {
            const qint64 now = wall.elapsed();
            longest = std::max(longest, now - lastTick);
            blocks += now - lastTick > 16;
            lastTick = now;
            sim->deliverDue();
        });
    }
    ~CableLink() { UiBench::core().midi.client().useInMemoryBackend(); }

    // Runs the event loop until done() holds; returns the milliseconds it took. The window's
    // first painting (fonts and styles loaded once per process) happens before the clock starts.
    qint64 run(const std::function<void()>& start, const std::function<bool()>& done)
    {
        QEventLoop settle;
        QTimer::singleShot(200, &settle, &QEventLoop::quit);
        settle.exec();
        QEventLoop loop;
        QTimer check;
        QObject::connect(&check, &QTimer::timeout, [&] {
            if (done())
                loop.quit();
        });
        wall.start();
        lastTick = 0;
        longest = 0;
        blocks = 0;
        pump.start(1);
        check.start(5);
        start();
        loop.exec();
        pump.stop();
        return wall.elapsed();
    }

    std::unique_ptr<SimulatedInstrument> sim;
    QTimer pump;
    QElapsedTimer wall;
    qint64 lastTick = 0;
    qint64 longest = 0;
    int blocks = 0; // times the thread was held longer than a frame (16 ms)
};

void BM_ReceiveBankAtCableSpeed(benchmark::State& state)
{
    for (auto _ : state) {
        CableLink link;
        BankReceiveWindow::showWindow(UiBench::windows().bankReceive, UiBench::core().midi, TransferKind::UserBank1);
        QPointer<BankReceiveWindow> w = UiBench::windows().bankReceive.get();
        w->pacingSlider()->setValue(1);
        const qint64 ms = link.run([&] { w->startButton()->click(); }, [&] { return !w; });
        const double cable = 99 * (SimulatedInstrument::wireMs(7) + SimulatedInstrument::wireMs(1178) + InstrumentAnswerMs);
        state.SetIterationTime(double(ms) / 1000.0);
        state.counters["ratio"] = double(ms) / cable;
        state.counters["longest_block_ms"] = double(link.longest);
        state.counters["blocks_over_16ms"] = double(link.blocks);
    }
}
BENCHMARK(BM_ReceiveBankAtCableSpeed)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_TransmitBankAtCableSpeed(benchmark::State& state)
{
    for (auto _ : state) {
        CableLink link;
        UiBench::core().midi.transfer().choose(TransferKind::UserBank1);
        UiBench::core().midi.transfer().sendQueue().queueBank(UiBench::core().editSession, 0, true);
        BankTransmitWindow::showWindow(UiBench::windows().bankTransmit);
        QPointer<BankTransmitWindow> w = UiBench::windows().bankTransmit.get();
        w->pacingSlider()->setValue(1);
        const qint64 ms = link.run([&] { w->startButton()->click(); },
                                   [&] { return w->startButton()->isEnabled(); });
        // The last dump's bytes are on the cable once it has left; its own time counts too.
        const double cable = 99 * SimulatedInstrument::wireMs(1178);
        state.SetIterationTime(double(ms) / 1000.0);
        state.counters["ratio"] = double(ms) / cable;
        state.counters["longest_block_ms"] = double(link.longest);
        state.counters["blocks_over_16ms"] = double(link.blocks);
        delete w;
    }
}
BENCHMARK(BM_TransmitBankAtCableSpeed)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    PanelLook::useApplicationFont();
    Core core; // the edit session and its sender
    App::loadParameterMap(core);
    UiBench::runCore() = &core;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    UiBench::runCore() = nullptr;
    return 0;
}
