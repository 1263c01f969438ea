// Widget benchmark of the program browser: after a bank receive, every bank grid is refreshed
// and painted, and the category grid is filled anew and painted.
#include "UiBenchSupport.h"
#include "banks/ui/BankGridsPanel.h"
#include "banks/BankBrowser.h"
#include "banks/ui/CategoryBankBrowser.h"
#include "banks/ui/ProgramBrowserStrip.h"
#include "controls/DoubleClick.h"
#include "commands/CommandRegistry.h"
#include "controls/ui/ProgramGrid.h"
#include "files/FileSession.h"
#include "files/DataFiles.h"
#include "model/EditSession.h"
#include "platform/UserNotice.h"

#include <QImage>

#include <benchmark/benchmark.h>

namespace {

void BM_BrowserAfterBankReceive(benchmark::State& state)
{
    Core& core = UiBench::core();
    FileSession files(core.editSession, core.notices);
    DataFiles::loadFactoryBanksAtStart(files, QByteArray());
    DataFiles::loadUserBanksAtStart(files, QByteArray());
    CommandRegistry commands;
    DoubleClick clicks;
    ProgramBrowserStrip strip(core.editSession, core.midi, commands, core.notices, clicks);
    strip.resize(979, 646);
    strip.show(); // the bank views repaint the grids only while the strip is shown
    ProgramGrid* category = strip.categoryBrowser()->programGrid();
    QImage target(QSize(230, 646), QImage::Format_ARGB32_Premultiplied);
    int cat = 0;
    for (auto _ : state) {
        for (int bank = 0; bank < 8; ++bank) {
            core.editSession.bankImage().redrawBank(bank);
            strip.bankGrids()->bankGrid(bank)->render(&target);
        }
        BankBrowser::fillWithCategory(core.editSession.bankImage(), cat, category->model());
        category->render(&target);
        cat = (cat + 1) % 26;
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_BrowserAfterBankReceive)->Unit(benchmark::kMillisecond);

} // namespace
