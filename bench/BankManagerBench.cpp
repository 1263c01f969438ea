// Widget benchmark of the bank manager: a library category of 10,001 programs shown in the
// library list, then scrolled from top to bottom a page at a time.
#include "app/Core.h"
#include "app/ui/ShellWindows.h"
#include "banks/ui/BankManagerGrid.h"
#include "banks/ui/BankManagerWindow.h"
#include "banks/ui/BankPane.h"
#include "banks/ui/LibraryPane.h"
#include "platform/Settings.h"
#include "model/Library.h"

#include <QImage>
#include <QScrollBar>

#include <benchmark/benchmark.h>

namespace {

// Fills every place of `category` with programs named "Program 0", "Program 1" and so on, reusing
// one record and one Program. Each round changes only the 20-byte name field at offset 378 and
// leaves the other bytes zero.
void fillCategory(Library& library, int category)
{
    QByteArray record(1024, '\0');
    Program program;
    for (int i = 0; i < Library::PlacesPerCategory; ++i) {
        const QByteArray name = QByteArray("Program ") + QByteArray::number(i);
        // The name is padded with spaces and cut to exactly 20 bytes so the replace never changes
        // the record's size; for example, i = 7 gives "Program 7" followed by 11 spaces.
        record.replace(378, 20, name.leftJustified(20, ' ', true));
        program.setRecord(record);
        library.addQuietly(program, category);
    }
}

void BM_LibraryShowsAFullCategory(benchmark::State& state)
{
    Core core;
    fillCategory(core.library, 4);
    BankManagerWindow* w = &ShellWindows::of(core).bankManager.instance();
    for (auto _ : state) {
        // Each iteration shows the whole category again from the top. Reading the row count
        // through DoNotOptimize keeps the result in use.
        w->libraryPane().showCategoryFromTop(4);
        benchmark::DoNotOptimize(w->libraryPane().grid()->rowCount());
    }
}
BENCHMARK(BM_LibraryShowsAFullCategory)->Unit(benchmark::kMillisecond);

void BM_LibraryScrollsAFullCategory(benchmark::State& state)
{
    Core core;
    fillCategory(core.library, 4);
    BankManagerWindow* w = &ShellWindows::of(core).bankManager.instance();
    w->libraryPane().showCategoryFromTop(4);
    // The grid is rendered offscreen into an image of its own size, so each step paints the full
    // visible page.
    QImage target(w->libraryPane().grid()->size(), QImage::Format_ARGB32_Premultiplied);
    QScrollBar* bar = w->libraryPane().grid()->verticalScrollBar();
    for (auto _ : state) {
        // Moves a page at a time from the top to the bottom; max(1, pageStep) keeps the loop
        // moving if the page step is 0. For example, minimum 0, maximum 500 and page 100 give six
        // renders at 0, 100, …, 500.
        for (int v = bar->minimum(); v <= bar->maximum(); v += std::max(1, bar->pageStep())) {
            bar->setValue(v);
            w->libraryPane().grid()->render(&target);
        }
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_LibraryScrollsAFullCategory)->Unit(benchmark::kMillisecond);

} // namespace
