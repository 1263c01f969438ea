#include "model/Snapshots.h"

#include <memory>

bool Snapshots::AddSnapShot(const P2_program& program)
{
    if (!program.OK())
        return false;
    const int n = SnapPrgCount < 0 ? 0 : SnapPrgCount;
    SnapPrg.resize(std::size_t(n) + 1);
    auto copy = std::make_shared<P2_program>();
    copy->CopyFrom(program);
    SnapPrg[std::size_t(n)] = std::move(copy);
    if (flags_.snapshotWindowOpened == 1)
        view_->AddSnapRow(n);
    SnapPrgCount = n + 1;
    view_->Beep();
    return true;
}
