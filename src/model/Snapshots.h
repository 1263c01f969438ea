#pragma once
#include "model/Program.h"

#include <vector>

// What the snapshot list asks of the snapshot window. The window registers its implementation on
// the list; until then a default that does nothing answers.
class SnapshotView {
public:
    virtual ~SnapshotView() = default;
    // Append a row to the snapshot grid, once the window exists, and fill it from snapshot index
    // (number, name, category).
    virtual void addSnapshotRow(int index) { (void)index; }
    // Sound the system alert.
    virtual void beep() {}
};

// The snapshot list: private copies of programs taken while editing, in the order taken, kept
// for the run. Entries 0 to count - 1 are valid; elements above the count (left by
// clearing the list) are dropped at the next append. At the start two empty elements, count 0.
class Snapshots {
public:
    Snapshots() = default;
    Snapshots(const Snapshots&) = delete;
    Snapshots& operator=(const Snapshots&) = delete;

    // The number of snapshots, and snapshot `index` (null outside the list's slots).
    int count() const { return count_; }
    ProgramPtr program(int index) const
    {
        return index >= 0 && std::size_t(index) < programs_.size() ? programs_[std::size_t(index)] : nullptr;
    }
    // Empties the list: the next snapshot is number 1 again.
    void clear() { count_ = 0; }

    // Where a snapshot comes from: taken (or pasted) in this run, so kept nowhere else until the
    // list is saved, or read from a file that holds it.
    enum class Source { Taken, File };
    // Appends a copy of program as the next snapshot: the view gets a row for it (the snapshot
    // window's grid, once the window exists), then the count grows and the system alert sounds
    // once. A program that is not OK is refused (nothing changes) and the result is false.
    bool add(const Program& program, Source source = Source::Taken);

    // The snapshots that are in no file as they now are: taken in this run, or changed (renamed,
    // recategorised) since the list was last saved or they were read from a file.
    int unsavedCount() const;
    // The list as it now is has been written to a file.
    void markSaved();

    // The window the list shows through; nullptr puts the do-nothing default back. The caller
    // keeps ownership.
    void setView(SnapshotView* view) { view_ = view ? view : &defaultView_; }

private:
    SnapshotView defaultView_;
    SnapshotView* view_ = &defaultView_;
    std::vector<ProgramPtr> programs_ = std::vector<ProgramPtr>(2);
    // Beside each snapshot, its record as a file holds it (as last saved or read); empty when no
    // file does.
    std::vector<QByteArray> filed_ = std::vector<QByteArray>(2);
    int count_ = 0;
};
