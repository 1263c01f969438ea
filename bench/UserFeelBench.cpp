// What a user feels, on the editor window over the in-memory MIDI backend (offscreen platform):
// a knob turned with the mouse until its four controller messages reach the backend, a program
// received from the instrument until the shown page has redrawn every control, and the load of
// an all-banks data file.
#include "UiBenchSupport.h"
#include "editor/EditStrip.h"
#include "editor/panels/GroupPanel.h"
#include "editor/panels/PanelView.h"
#include "files/FileSession.h"
#include "files/TypedFileCommands.h"
#include "files/TemplateSets.h"
#include "files/DataFiles.h"
#include "model/EditSession.h"
#include "platform/UserNotice.h"
#include "params/ParameterEntry.h"
#include "params/ParameterMap.h"
#include "params/ui/ParamControl.h"
#include "platform/Clock.h"
#include "platform/InMemoryMidiBackend.h"
#include "midi/MidiSession.h"
#include "platform/MidiClient.h"
#include "protocol/SysexProtocol.h"
#include "sim/SimulatedInstrument.h"

#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// An in-memory backend installed as the editor's MIDI service, with the instrument's ports
// chosen and the input path connected, as after the MIDI set-up.
platform::InMemoryMidiBackend& connectBackend()
{
    auto owned = std::make_unique<platform::InMemoryMidiBackend>();
    platform::InMemoryMidiBackend& backend = *owned;
    Core& core = UiBench::core();
    core.midi.client().install(std::move(owned), platform::makeSystemClock());
    SimulatedInstrument::connectEditor(backend, {core.midi, core.editSession, core.notices});
    return backend;
}

// The panel of the first page's first group and a knob on it with a range wide enough to turn.
struct Knob {
    GroupPanel* panel = nullptr;
    ParameterEntry* entry = nullptr;
};

Knob firstKnob(EditorWindow* w)
{
    auto* view = dynamic_cast<PanelView*>(w->editStrip());
    GroupPanel* panel = view ? view->groupPanel(1) : nullptr;
    if (!panel || !panel->shown())
        return {};
    for (int n : panel->parameters()) {
        ParameterEntry* e = UiBench::core().parameters.entry(n);
        if (e && e->isVisible() && e->description().controlKind == ParameterMap::KindKnob && e->description().maxValue - e->description().minValue >= 40)
            return {panel, e};
    }
    return {};
}

void sendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// A knob dragged with the mouse: from the mouse move delivered to the panel that holds the knob
// to the last of the four controller messages of its NRPN leaving at the backend. The knob
// turns up and down by five steps in turn.
void BM_KnobDragToNrpn(benchmark::State& state)
{
    platform::InMemoryMidiBackend& backend = connectBackend();
    EditorWindow* w = UiBench::openWindow();
    UiBench::settings().setPreference(platform::Settings::KnobMotion, ParamControl::KnobVertical);
    const Knob knob = firstKnob(w);
    if (!knob.entry) {
        state.SkipWithError("no knob on the first page");
        return;
    }
    const int middle = (knob.entry->description().minValue + knob.entry->description().maxValue) / 2;
    knob.entry->show(middle);
    const QPoint centre(knob.entry->rectLeft() + knob.entry->rectWidth() / 2, knob.entry->rectTop() + knob.entry->rectHeight() / 2);

    int messages = 0;
    Clock::time_point fourth;
    QEventLoop loop;
    backend.setListener([&](const QByteArray&) {
        if (++messages == 4) {
            fourth = Clock::now();
            loop.quit();
        }
    });
    sendMouse(knob.panel, QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
    int step = 0;
    for (auto _ : state) {
        messages = 0;
        const QPoint to = centre + QPoint(0, (step++ % 2) ? 5 : -5);
        const Clock::time_point start = Clock::now();
        sendMouse(knob.panel, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        if (messages < 4) { // sent later from the event loop
            QTimer::singleShot(1000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        if (messages < 4) {
            state.SkipWithError("the knob's controller messages did not all arrive");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(fourth - start).count());
    }
    sendMouse(knob.panel, QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton);
    backend.setListener(nullptr);
    UiBench::windows().editor.destroy();
}
BENCHMARK(BM_KnobDragToNrpn)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A program received from the instrument: its edit-buffer dump arrives on the instrument's
// input port and the whole window is repainted at once, every control of the shown page drawn
// with its new value. Two different factory programs arrive in turn.
void BM_ReceivedProgramShown(benchmark::State& state)
{
    platform::InMemoryMidiBackend& backend = connectBackend();
    EditSession& session = UiBench::core().editSession;
    FileSession files(session, UiBench::core().notices);
    DataFiles::loadFactoryBanksAtStart(files, QByteArray()); // the built-in factory banks
    EditorWindow* w = UiBench::openWindow();
    QByteArray dumps[2];
    for (int i = 0; i < 2; ++i) {
        const ConstProgramPtr p = session.bankImage().slot(4, i * 7);
        if (!p) {
            state.SkipWithError("no factory program");
            return;
        }
        dumps[i] = protocol::SysexProtocol::editBufferDump(p->record());
    }
    int turn = 0;
    for (auto _ : state) {
        const QByteArray& dump = dumps[turn++ % 2];
        backend.injectAlways(platform::MidiInPort::Instrument, dump);
        while (!backend.input().idle()) // once the input's turn is used up, it waits for the next
            QCoreApplication::processEvents();
        w->repaint();
    }
    if (session.buffer().record() != session.bankImage().slot(4, ((turn - 1) % 2) * 7)->record())
        state.SkipWithError("the received program was not shown");
    UiBench::windows().editor.destroy();
}
BENCHMARK(BM_ReceivedProgramShown)->Unit(benchmark::kMillisecond);

// Answers every open dialog with one file.
class OneFile final : public FileChooser {
public:
    explicit OneFile(QString path) : path_(std::move(path)) {}
    QString chooseOpen(const QString&, const QStringList&) override { return path_; }

private:
    QString path_;
};

// The all-banks data file loaded through the menu's load command, the window open: read from
// disk, the four user banks replaced and their views refreshed.
void BM_LoadAllBanksFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("banks.vir2"));
    EditSession& session = UiBench::core().editSession;
    FileSession files(session, UiBench::core().notices);
    DataFiles::loadUserBanksAtStart(files, QByteArray()); // the built-in banks in U1-U4
    if (!DataFiles::writeAllBanksFile(session, path)) {
        state.SkipWithError("the all-banks file could not be written");
        return;
    }
    const QByteArray first = session.bankImage().slot(0, 0)->record();
    session.bankImage().setSlot(0, 0, std::make_shared<Program>()); // the load must bring it back
    OneFile chooser(path);
    files.setChooser(&chooser);
    UiBench::openWindow();
    TemplateSets templates; // the all-banks load leaves the template sets alone
    // The load asks before it replaces the user banks: the user agrees.
    struct AgreeingNotice : platform::UserNotice {
        Answer ask(const QString&, Buttons) override { return Ok; }
    } agree;
    UiBench::core().notices.setTarget(&agree);
    for (auto _ : state)
        TypedFileCommands::loadByType(files, templates, TypedFileCommands::DataKind::AllBanksData);
    UiBench::core().notices.setTarget(nullptr);
    if (session.bankImage().slot(0, 0)->record() != first)
        state.SkipWithError("the file was not loaded");
    UiBench::windows().editor.destroy();
}
BENCHMARK(BM_LoadAllBanksFile)->Unit(benchmark::kMillisecond);

} // namespace
