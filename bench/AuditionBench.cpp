// Auditions at the speed a user works, against the simulated instrument over the in-memory MIDI
// backend on a manual clock (so the machine's load does not change the figures): the genetics
// panel's 99 offspring walked with the Down key from the first to the last, a press every
// `range(0)` milliseconds (20: a held key's repeat), each choice sending its edit-buffer dump.
// Reported per walk:
//  - the time (manual) from the last press until the instrument holds the last offspring; the
//    goal is one edit-buffer dump's pause (pause_ms, 392 ms) or less;
//  - presses, and dumps: how many edit-buffer dumps reached the instrument from the first press
//    on.
#include "ManualClock.h"
#include "UiBenchSupport.h"
#include "app/App.h"
#include "app/Core.h"
#include "controls/ui/ProgramGrid.h"
#include "generator/BreedingTable.h"
#include "generator/ui/GeneticsPane.h"
#include "generator/ui/GeneticsList.h"
#include "midi/ControllerNames.h"
#include "model/EditSession.h"
#include "model/InitialProgram.h"
#include "params/ParameterMap.h"
#include "platform/InMemoryMidiBackend.h"
#include "midi/MidiSession.h"
#include "platform/MidiClient.h"
#include "platform/OutputQueue.h"
#include "protocol/SysexProtocol.h"
#include "sim/SimulatedInstrument.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

namespace {

constexpr int Offspring = 99;

void click(QWidget* target, QPoint at)
{
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
}

void pressDown(QWidget* target)
{
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
}

void BM_OffspringWalkedWithDownKey(benchmark::State& state)
{
    const qint64 pressEveryMs = state.range(0);
    Core core; // the edit session, its sender and the MIDI session
    auto ownedClock = std::make_unique<ManualClock>();
    ManualClock& clock = *ownedClock;
    auto ownedBackend = std::make_unique<platform::InMemoryMidiBackend>(&clock);
    platform::InMemoryMidiBackend& backend = *ownedBackend;
    core.midi.client().install(std::move(ownedBackend), std::move(ownedClock));
    SimulatedInstrument::connectEditor(backend, {core.midi, core.editSession, core.notices});
    SimulatedInstrument sim(backend, clock);

    App::loadParameterMap(core);
    core.editSession.flags().setLiveEdit(true);
    for (int p = 0; p < 2; ++p) {
        auto program = std::make_shared<Program>();
        program->setRecord(InitialProgram::makeBasicProgram());
        program->setName(QStringLiteral("Parent %1").arg(p + 1));
        core.editSession.bankImage().setSlot(0, p, program);
    }
    GeneticsPane panel(GeneratorPaneContext{core.generator, core.editSession, core.commands, core.notices, core.doubleClick, core.parameters, {}});
    panel.show();
    panel.prepare();
    UiBench::waitForFirstPaint(&panel);
    panel.autoAudition()->setChecked(false);
    const int rowHeight = panel.motherGrid()->model().rowHeight();
    click(panel.motherGrid(), QPoint(30, rowHeight / 2));
    click(panel.fatherGrid(), QPoint(30, rowHeight + rowHeight / 2));
    panel.autoAudition()->setChecked(true);

    const qint64 pauseMs = platform::OutputQueue::gapAfter(QByteArray(protocol::SysexProtocol::EditBufferDumpSize, char(0xF0)), 3);
    int dumps = 0;
    backend.setListener([&](const QByteArray& m) {
        sim.receive(m);
        dumps += protocol::SysexProtocol::classify(m) == protocol::SysexProtocol::Kind::EditBufferDump;
    });
    for (auto _ : state) {
        panel.breed(BreedingTable::Mode::Random); // a fresh list
        const QByteArray last = core.generator.offspring()[Offspring - 1]->recordCopy();
        for (int k = 0; k < Offspring - 1; ++k)
            if (core.generator.offspring()[std::size_t(k)]->recordCopy() == last)
                state.SkipWithError("two offspring are alike: the last one cannot be told");
        clock.advance(10 * pauseMs); // whatever an earlier walk left has gone
        dumps = 0;
        int presses = 0;
        for (; presses < 2 * Offspring && panel.offspringList()->currentRow() < Offspring - 1; ++presses) {
            if (presses > 0)
                clock.advance(pressEveryMs);
            pressDown(panel.offspringList());
        }
        if (panel.offspringList()->currentRow() != Offspring - 1) {
            state.SkipWithError("the Down key did not reach the last offspring");
            break;
        }
        const qint64 lastPressUs = clock.nowUs();
        while (sim.editBuffer != last && clock.nowUs() - lastPressUs < 600'000'000)
            clock.advance(1);
        if (sim.editBuffer != last) {
            state.SkipWithError("the instrument never got the last offspring");
            break;
        }
        state.SetIterationTime(double(clock.nowUs() - lastPressUs) / 1e6);
        state.counters["presses"] = presses;
        state.counters["dumps"] = dumps;
        state.counters["pause_ms"] = double(pauseMs);
    }
    backend.setListener(nullptr);
    core.midi.client().useInMemoryBackend();
}
BENCHMARK(BM_OffspringWalkedWithDownKey)->Arg(20)->Arg(0)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
