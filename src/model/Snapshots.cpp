/*
 * Appends private copies of programs to the snapshot list and finds which ones no file holds as
 * they now are. Beside each snapshot it keeps the record a file holds. Comparing current records
 * with those records counts the unsaved snapshots, and markSaved makes every current record the
 * filed one.
 */
#include "model/Snapshots.h"

#include <memory>

bool Snapshots::add(const Program& program, Source source)
{
    if (!program.isUsable())
        return false;
    const int n = count_ < 0 ? 0 : count_;
    programs_.resize(std::size_t(n) + 1);
    auto copy = std::make_shared<Program>();
    copy->copyFrom(program);
    filed_.resize(programs_.size());
    // A taken snapshot gets an empty filed record, so it counts as unsaved until markSaved.
    filed_[std::size_t(n)] = source == Source::File ? copy->record() : QByteArray();
    programs_[std::size_t(n)] = std::move(copy);
    view_->addSnapshotRow(n);
    count_ = n + 1;
    view_->beep();
    return true;
}

int Snapshots::unsavedCount() const
{
    int unsaved = 0;
    for (int i = 0; i < count_; ++i) {
        const ProgramPtr& snap = programs_[std::size_t(i)];
        // A snapshot that is not OK is never written, so no save could keep it.
        if (snap && snap->isUsable() && snap->record() != filed_[std::size_t(i)])
            ++unsaved;
    }
    return unsaved;
}

void Snapshots::markSaved()
{
    for (int i = 0; i < count_; ++i)
        if (const ProgramPtr& snap = programs_[std::size_t(i)])
            filed_[std::size_t(i)] = snap->record();
}
