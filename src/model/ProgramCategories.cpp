/*
 * Fills places 0-31 of a category-name table with fixed default names; places 32-255 keep whatever
 * they already held.
 */
#include "model/ProgramCategories.h"

namespace ProgramCategories {

void setDefaultNames(CategoryNames& labels)
{
    static const char* const names[32] = {
        "- Not Assigned -", "Keys", "Organs", "Strings", "Soft Lead", "Bright Lead", "Res Lead",
        "Sync", "Soft Bass", "Bright Bass", "Res Bass", "Sub Bass", "Brass", "Instruments",
        "Evolution", "Motion", "Synth", "Vox", "Bells", "Harmonics", "Sequence", "Percussion",
        "Noise", "Sound FX", "Pads", "Arpeggiator", "Harmonics", "Ring", "Noise", "Bright Bass",
        "Res Bass", "Sub Bass"};
    // QString::fromLatin1 converts each fixed text; the loop bound matches the 32 entries of the
    // table.
    for (int i = 0; i < 32; ++i)
        labels[std::size_t(i)] = QString::fromLatin1(names[i]);
}

} // namespace ProgramCategories
