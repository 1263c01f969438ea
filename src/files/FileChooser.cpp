/*
 * Holds the chooser for the whole process; install(nullptr) brings back the default, which cancels
 * every dialog.
 */
#include "files/FileChooser.h"

namespace {
FileChooser cancelling;
FileChooser* installed = &cancelling;
} // namespace

FileChooser& FileChooser::current() { return *installed; }

void FileChooser::install(FileChooser* chooser) { installed = chooser ? chooser : &cancelling; }
