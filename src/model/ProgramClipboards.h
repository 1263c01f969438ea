#pragma once
#include "model/Program.h"

#include <QByteArray>

#include <array>
#include <vector>

// What the editor's Copy commands keep for a later Paste, and the programs of a drag between
// program lists. The lists are filled at a running count: they grow as needed and entries 0 to
// count - 1 are the ones in use (see ProgramList::put and at).
struct ProgramClipboards {
    // The program clipboard of the lists' Copy and Paste.
    std::vector<ProgramPtr> programs;
    int programCount = 0;
    // The programs gathered for the drag in progress (DragList::add).
    std::vector<ProgramPtr> dragged;
    int draggedCount = 0;

    // Section clipboards: whole copies of the program whose section is pasted later; null until
    // the first copy.
    ProgramPtr sequencer;
    ProgramPtr arpeggiator;
    ProgramPtr filter;
    // The 512 bytes of the layer last copied (empty until the first copy).
    QByteArray layer;

    // The parameter panels' group clipboards: one per group code (0-20), each a whole copy of the
    // program it was copied from, and whether the group has been copied.
    static constexpr int GroupBound = 20;
    std::array<ProgramPtr, GroupBound + 1> groups;
    std::array<bool, GroupBound + 1> groupCopied{};
};
