#pragma once
#include <QString>

#include <functional>

// The snapshot list saved to and loaded from library files through the open and save dialogs.
// The dialogs are reached through the choosers below; until the application installs its own,
// and in tests that install none, every dialog answers with a cancel.
namespace SnapShotFiles {

inline constexpr char SaveTitle[] = "Save Vir 2 Program Library";
inline constexpr char LoadTitle[] = "Load Vir 2 Programs";

// The chosen file's full path, empty for a cancel.
struct Choosers {
    std::function<QString(const QString& title)> chooseSave;
    std::function<QString(const QString& title)> chooseOpen;
};
void setChoosers(Choosers choosers);

// Writes the whole list as a library file; "Nothing to save." for an empty list. A file of that
// name that held more program records than the list, or that was damaged, is first kept as
// "<name>.bak". True when the file was written.
bool Save_Snap_Shots();
// Appends every program of a library file to the list. A damaged file loads every record that
// can be read and the user is told. Returns the number of snapshots added.
int Load_Snap_Shots();

void resetForTests();

} // namespace SnapShotFiles
