// Widget benchmarks of the editor window, on the offscreen platform: opening the main window
// until its first frame is painted, and one full repaint of it with every control redrawn.
#include "UiBenchSupport.h"
#include "app/App.h"
#include "app/Core.h"
#include "controls/PanelLook.h"
#include "controls/PictureFactory.h"
#include "editor/EditorWindow.h"
#include "model/EditSession.h"
#include "params/ParameterMap.h"

#include <QApplication>
#include <QImage>
#include <QStandardPaths>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

void closeWindow()
{
    UiBench::windows().editor.destroy();
    QCoreApplication::processEvents();
}

// Start-up to the first painted frame of the main window, with every shared picture already
// drawn once (a later opening).
void BM_OpenMainWindow(benchmark::State& state)
{
    UiBench::openWindow();
    closeWindow();
    for (auto _ : state) {
        benchmark::DoNotOptimize(UiBench::openWindow());
        state.PauseTiming();
        closeWindow();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenMainWindow)->Unit(benchmark::kMillisecond);

// The first opening of a run: the shared pictures of the header, display, side panels and
// controls are drawn too.
void BM_OpenMainWindowCold(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        PictureFactory::dropCache();
        state.ResumeTiming();
        benchmark::DoNotOptimize(UiBench::openWindow());
        state.PauseTiming();
        closeWindow();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenMainWindowCold)->Unit(benchmark::kMillisecond);

// One full repaint of the whole window: the edit buffer shown again (every control of the
// shown page redraws its face) and every pane, the header and the side panels painted into a
// picture of the window's size.
void BM_FullRepaint(benchmark::State& state)
{
    EditorWindow* w = UiBench::openWindow();
    QImage target(w->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        EditSession& session = UiBench::core().editSession;
        session.buffer().showAsStored(session);
        w->render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    closeWindow();
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

} // namespace

// The offscreen platform's notice that it cannot pass size hints on says nothing here.
QtMessageHandler previousHandler = nullptr;
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (!text.contains(QLatin1String("propagateSizeHints")) && previousHandler)
        previousHandler(type, context, text);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    QStandardPaths::setTestModeEnabled(true);
    previousHandler = qInstallMessageHandler(quietOffscreen);
    QApplication app(argc, argv);
    PanelLook::useApplicationFont();
    Core core; // the session the benchmarked windows are handed
    App::loadParameterMap(core);
    UiBench::runCore() = &core;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    UiBench::runCore() = nullptr;
    return 0;
}
