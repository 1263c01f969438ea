// Widget benchmarks of the editor window, on the offscreen platform: opening the main window
// until it is shown, and one full repaint of it.
#include "app/App.h"
#include "controls/PictureFactory.h"
#include "editor/EditX.h"
#include "model/Declaration_Module.h"
#include "params/Vir2Module.h"

#include <QApplication>
#include <QImage>
#include <QStandardPaths>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

void openWindow()
{
    EditX* w = EditX::instance();
    w->TimerIntr->stop(); // no splash: the run measures the window alone
    QCoreApplication::processEvents();
}

// Start-up to the shown main window, with every picture already drawn once (a later opening).
void BM_OpenMainWindow(benchmark::State& state)
{
    openWindow();
    EditX::destroyInstance();
    for (auto _ : state) {
        openWindow();
        benchmark::DoNotOptimize(EditX::instance()->isVisible());
        state.PauseTiming();
        EditX::destroyInstance();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenMainWindow)->Unit(benchmark::kMillisecond);

// The first opening of a run: the pictures of the header, display and side panels are drawn too.
void BM_OpenMainWindowCold(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        PictureFactory::resetForTests();
        state.ResumeTiming();
        openWindow();
        state.PauseTiming();
        EditX::destroyInstance();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenMainWindowCold)->Unit(benchmark::kMillisecond);

// One full repaint of the whole window (every pane, the header and the side panels), drawn into
// a picture of the window's size.
void BM_FullRepaint(benchmark::State& state)
{
    openWindow();
    EditX* w = EditX::instance();
    QImage target(w->size(), QImage::Format_ARGB32_Premultiplied);
    w->render(&target);
    for (auto _ : state) {
        w->render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    EditX::destroyInstance();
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
    App::installCoreLinks();
    Vir2Module::Load_P2_Parameters();
    EditX::setApplicationQuitting(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
