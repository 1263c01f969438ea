#pragma once
#include <QString>

namespace platform {
class FolderLock;
}

// One editor per data folder: the start takes the folder's lock before it reads or writes any
// file of the folder; when another editor holds it, the start says so and the run ends there.
namespace FolderInUse {

// The exit code of a start that found its data folder in use.
constexpr int ExitCode = 3;

// "Vir2Edit is already running with the data folder "<folder>" ...": what a second start says.
QString message(const QString& folder, qint64 holder);

// Takes the lock. When another editor holds it, tells message() on the error output and, with
// showBox, in the application's message box, and returns false: the run must end without
// touching the folder. A lock that cannot be made at all (a read-only folder) is told on the
// error output and the run goes on: such a folder cannot be written by any run.
bool takeOrTell(platform::FolderLock& lock, bool showBox);

// Whether a message box of this run reaches a screen (not so on the offscreen and minimal
// platforms).
bool boxesShow();

} // namespace FolderInUse
