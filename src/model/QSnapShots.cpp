/*
 * Keeps a global snapshot list filled at a running count, and sends view calls to an installed
 * snapshot view or a default one.
 */
#include "model/QSnapShots.h"

#include "model/Declaration_Module.h"

#include <memory>

namespace QSnapShots {

std::vector<P2_programPtr> SnapPrg(2);
int SnapPrgCount = 0;

bool AddSnapShot(const P2_program& program)
{
    if (!program.OK())
        return false;
    // A negative count is treated as 0, so the next snapshot goes to place 0.
    const int n = SnapPrgCount < 0 ? 0 : SnapPrgCount;
    // Resizing to n + 1 also drops any entries past n.
    SnapPrg.resize(std::size_t(n) + 1);
    auto copy = std::make_shared<P2_program>();
    copy->CopyFrom(program);
    SnapPrg[std::size_t(n)] = std::move(copy);
    // A row is added only while the window flag equals 1; the beep sounds in every case.
    if (Declaration_Module::Win_Open_SN == 1)
        SnapshotView::current().AddSnapRow(n);
    SnapPrgCount = n + 1;
    SnapshotView::current().Beep();
    return true;
}

void resetForTests()
{
    // Brings back the starting state of two null places.
    SnapPrg.assign(2, nullptr);
    SnapPrgCount = 0;
}

} // namespace QSnapShots

namespace {
SnapshotView defaultView;
SnapshotView* installedView = nullptr;
} // namespace

SnapshotView& SnapshotView::current() { return installedView ? *installedView : defaultView; }

void SnapshotView::install(SnapshotView* view) { installedView = view; }
