#pragma once
#include <QByteArray>
#include <QString>

namespace platform {
class UserNotice;
}

// The binary preference files ("soundGen.prfn", "soundMorph.prfn", "soundPad.prfn") in the
// preference folder (the user's config folder + "Tavrin/").
namespace PreferenceFiles {

// The folder's path, ending in "/" (empty when there is none).
QString folderPath();
// The whole file; empty when it is missing or unreadable. Reading never creates the folder.
QByteArray load(const QString& name);
// Writes the block as the whole file (creating the folder when needed). False when it could
// not be written, or when a file that cannot be read stands there (it is not replaced); the old
// file then stays whole.
bool save(const QString& name, const QByteArray& block);
// For a reader that could not take the file `name` (it cannot be read, or does not hold what
// the reader takes): unless the file is missing or empty, it is kept now as "<name>.bak" beside
// itself, before any save replaces it, and the user is told what `instead` holds.
void keepUntaken(platform::UserNotice& notices, const QString& name, const QString& instead);

} // namespace PreferenceFiles
