/*
 * Checks NoteNames::noteName against a table: twelve sharp-spelled names per octave, octave number
 * = note / 12 counted from 0 (so 60 is "C5"), and an empty name for negative notes that are not
 * whole octaves.
 */
#include "controls/NoteNames.h"

#include <gtest/gtest.h>

TEST(noteName, NamesNotesWithSharpsAndOctavesFromZero)
{
    const struct {
        qint64 note;
        const char* name;
    } cases[] = {
        {0, "C0"},     {1, "C#0"},    {11, "B0"},    {12, "C1"},     {36, "C3"},
        {60, "C5"},    {61, "C#5"},   {69, "A5"},    {70, "A#5"},    {127, "G10"},
        {128, "G#10"}, {-12, "C-1"},  {-24, "C-2"},
        // Below 0 only whole octaves have a name: the position within the octave is negative.
        {-1, ""},      {-11, ""},     {-13, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NoteNames::noteName(c.note), QByteArray(c.name)) << "note " << c.note;
}

TEST(noteName, EveryPitchOfAnOctave)
{
    const char* pitches[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    // 48 = 4 × 12, the start of octave 4, so 48 + i walks from C4 to B4.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(NoteNames::noteName(48 + i), QByteArray(pitches[i]) + "4");
}
