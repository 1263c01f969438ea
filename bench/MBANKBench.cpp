// Widget benchmark of the bank manager: a library category of 10,001 programs shown in the
// library list, then scrolled from top to bottom a page at a time.
#include "app/Core.h"
#include "banks/MBANK.h"
#include "platform/Settings.h"
#include "model/Library.h"

#include <QImage>
#include <QScrollBar>

#include <benchmark/benchmark.h>

namespace {

// Puts a program named "Program 0", "Program 1" and so on into every place of `category`, reusing
// one record. Only the 20-byte name field at offset 378 changes, padded with spaces or cut to that
// width so the record keeps its 1024 bytes.
void fillCategory(Library& library, int category)
{
    QByteArray record(1024, '\0');
    P2_program program;
    for (int i = 0; i < Library::PlacesPerCategory; ++i) {
        const QByteArray name = QByteArray("Program ") + QByteArray::number(i);
        record.replace(378, 20, name.leftJustified(20, ' ', true));
        program.SetData(record);
        library.AddPresetToLibLg(program, category);
    }
}

void BM_LibraryShowsAFullCategory(benchmark::State& state)
{
    Core core;
    fillCategory(core.library, 4);
    // The window is fetched through the static instance call with the core's parts. It is
    // destroyed at the end of the function, while `core` still exists.
    MBANK* w = MBANK::instance(core.library, core.settings, core.generator, core.globals, core.files, core.run, core.editSession, core.midi, core.commands, core.notices);
    for (auto _ : state) {
        // Each iteration selects the category again, which fills the library grid. Reading its row
        // count through DoNotOptimize keeps the result in use.
        w->SelectCurCat(4);
        benchmark::DoNotOptimize(w->LbGrid->RowCount());
    }
    MBANK::destroyInstance();
}
BENCHMARK(BM_LibraryShowsAFullCategory)->Unit(benchmark::kMillisecond);

void BM_LibraryScrollsAFullCategory(benchmark::State& state)
{
    Core core;
    fillCategory(core.library, 4);
    MBANK* w = MBANK::instance(core.library, core.settings, core.generator, core.globals, core.files, core.run, core.editSession, core.midi, core.commands, core.notices);
    w->SelectCurCat(4);
    QImage target(w->LbGrid->size(), QImage::Format_ARGB32_Premultiplied);
    QScrollBar* bar = w->LbGrid->verticalScrollBar();
    for (auto _ : state) {
        // Moves a page at a time, rendering the grid offscreen after each move; max(1, pageStep)
        // keeps the loop moving when the page step is 0. Range 0–500 with page 100 gives six
        // renders.
        for (int v = bar->minimum(); v <= bar->maximum(); v += std::max(1, bar->pageStep())) {
            bar->setValue(v);
            w->LbGrid->render(&target);
        }
        benchmark::DoNotOptimize(target.constBits());
    }
    MBANK::destroyInstance();
}
BENCHMARK(BM_LibraryScrollsAFullCategory)->Unit(benchmark::kMillisecond);

} // namespace
