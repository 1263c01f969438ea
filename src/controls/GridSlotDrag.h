#pragma once
#include <QObject>
#include <QString>

#include <functional>

// What a program grid (ProgramGrid) does with its row drags, set by the grid's owner: the
// program grids wire it to the slot exchange of the bank image (BankBrowser::exchangeDrag()).
// A grid without it starts no row drag and takes no drop.
struct GridSlotDrag {
    // The drag data type of the grid's drags; a drag of another type is not taken.
    QString mimeType;
    // The text a row drag carries; a drop of another text does nothing.
    QString text;
    // Whether a row drag may start from (bank, program).
    std::function<bool(int bank, int program)> canStart;
    // The slot a row drag starts from, or that a release without a drag leaves in a style 0 grid.
    std::function<void(int bank, int program)> setSource;
    // The slot a drag of `text` passes over.
    std::function<void(int bank, int program)> setTarget;
    // A row drag has started: its drag object, alive while the drag lasts.
    std::function<void(QObject* drag)> started;
    // A drag of `text` was dropped on the grid.
    std::function<void()> dropped;
};
