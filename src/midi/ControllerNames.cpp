/*
 * Builds the 128 labels shown for MIDI controllers and hands them to the session in one call.
 * Every number first gets a numbered label, then the named table overwrites the entries it lists,
 * so a number missing from the table keeps its numbered label.
 */
#include "midi/ControllerNames.h"

#include "midi/MidiSession.h"

namespace ControllerNames {

void load(MidiSession& midi)
{
    struct Named {
        int number;
        const char* name;
    };
    // The controllers with names of their own; every other one is shown by number.
    static constexpr Named names[] = {
        {0, "Bank Select"},    {1, "Modulation Wh"},  {2, "Breath Ctrl"},    {4, "Foot Ctrl"},
        {5, "Portamento T"},   {6, "Data Entry"},     {7, "Main Volume"},    {8, "Balance"},
        {10, "Panpot"},        {11, "Expression"},    {12, "Effect Ctrl 1"}, {13, "Effect Ctrl 2"},
        {16, "Gen Purpose 1"}, {17, "Gen Purpose 2"}, {18, "Gen Purpose 3"}, {19, "Gen Purpose 4"},
        {32, "Bank Sel LSB"},  {38, "Data Entry LSB"}, {64, "Sustain"},      {65, "Portamento"},
        {66, "Sostenuto"},     {67, "Soft Pedal"},    {68, "Legato"},        {69, "Hold 2"},
        {84, "Porta Ctrl"},    {91, "Reverb"},        {92, "Tremolo"},       {93, "Chorus"},
        {94, "Detune"},        {95, "Phaser"},        {96, "Data Inc"},      {97, "Data Dec"},
        {98, "NRPN LSB"},      {99, "NRPN MSB"},      {100, "RPN LSB"},      {101, "RPN MSB"},
        {120, "All Sound Off"}, {121, "Reset Ctrls"}, {122, "Local Ctrl"},   {123, "All Notes Off"},
        {124, "Omni Off"},     {125, "Omni On"},      {126, "Mono On"},      {127, "Poly On"},
    };
    std::array<QString, 128> labels;
    // Field width 2 with '0' padding: 3 gives "CC# 03", and 100 gives "CC# 100", since a wider
    // number is never cut.
    for (int n = 0; n < int(labels.size()); ++n)
        labels[std::size_t(n)] = QStringLiteral("CC# %1").arg(n, 2, 10, QLatin1Char('0'));
    // Runs after the numbered pass so a named entry wins; every number in the table lies in 0-127,
    // inside labels.
    for (const Named& named : names)
        labels[std::size_t(named.number)] = QString::fromLatin1(named.name);
    midi.setControllerNames(labels);
}

} // namespace ControllerNames
