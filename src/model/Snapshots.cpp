#include "model/Snapshots.h"

#include <memory>

bool Snapshots::add(const Program& program)
{
    if (!program.isUsable())
        return false;
    const int n = count_ < 0 ? 0 : count_;
    programs_.resize(std::size_t(n) + 1);
    auto copy = std::make_shared<Program>();
    copy->copyFrom(program);
    programs_[std::size_t(n)] = std::move(copy);
    view_->addSnapshotRow(n);
    count_ = n + 1;
    view_->beep();
    return true;
}
