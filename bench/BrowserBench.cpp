// Widget benchmark of the program browser: after a bank receive, every bank grid is refreshed
// and painted, and the category grid is filled anew and painted.
#include "UiBenchSupport.h"
#include "banks/BankLista_cont.h"
#include "banks/Bank_Module.h"
#include "banks/CatBankCont.h"
#include "banks/PRBK_cont.h"
#include "controls/DoubleClick.h"
#include "commands/CommandRegistry.h"
#include "controls/QrvGridCont.h"
#include "files/FileSession.h"
#include "files/VUD_FileL_Module.h"
#include "model/BankViews.h"
#include "model/Declaration_Module.h"
#include "platform/UserNotice.h"

#include <QImage>

#include <benchmark/benchmark.h>

namespace {

void BM_BrowserAfterBankReceive(benchmark::State& state)
{
    Core& core = UiBench::core();
    FileSession files(core.editSession, core.notices);
    VUD_FileL_Module::PreLoad_Falstory(files, QByteArray());
    VUD_FileL_Module::PreLoad_App(files, QByteArray());
    CommandRegistry commands;
    DoubleClick clicks;
    PRBK_cont strip(core.editSession, core.midi, commands, core.notices, clicks);
    strip.resize(979, 646);
    strip.show(); // the bank views repaint the grids only while the strip is shown
    QrvGridCont* category = strip.CatBank->PrGD;
    QImage target(QSize(230, 646), QImage::Format_ARGB32_Premultiplied);
    int cat = 0;
    for (auto _ : state) {
        for (int bank = 0; bank < 8; ++bank) {
            core.editSession.bankImage().views().UpdateBanks(bank);
            strip.BankHolder->PBGrid(bank)->render(&target);
        }
        Bank_Module::Populate_Cat(core.editSession.bankImage(), cat, category->model());
        category->render(&target);
        cat = (cat + 1) % 26;
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_BrowserAfterBankReceive)->Unit(benchmark::kMillisecond);

} // namespace
