#pragma once
#include <QByteArray>
#include <QString>

// The binary preference files ("soundGen.prfn", "soundMorph.prfn", "soundPad.prfn") in the
// preference folder (the user's config folder + "Tavrin/").
namespace PreferenceFiles {

// The folder's path, ending in "/" (empty when there is none).
QString folderPath();
// The whole file; empty when it is missing or unreadable. Reading never creates the folder.
QByteArray load(const QString& name);
// Writes the block as the whole file (creating the folder when needed). False when it could
// not be written; the old file then stays whole.
bool save(const QString& name, const QByteArray& block);

} // namespace PreferenceFiles
