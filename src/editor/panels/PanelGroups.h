#pragma once
#include "model/Program.h"
#include "params/ParameterMap.h"

#include <array>

// Which panel of the edit strip shows each parameter group of the parameter map, and the bytes
// of a group that something beside the group's own controls shows: the handles of an envelope
// editor, the wave-shape previews, the sequencer tracks that only the 16-step layout has, and
// the tempo a second time on the tall sequencer panel. The panels' view (PanelView) and the
// panels themselves (GroupPanel) read it; a group without a row has no panel (the name, the
// category and the unused bytes).
namespace PanelGroups {

// The tall second panel of the sequencer settings.
constexpr int WidePanel = 20;

// When a panel shows a whole program: with the other panels, after the step sequencer has
// followed the program's layout (the panels whose controls the layout shows or hides), or as
// the step sequencer reloading its tracks.
enum class Refresh { WithProgram, AfterLayout, Steps };

// What a changed byte of the group redraws beside its control.
enum class Redraw { Control, ShapePreviews, FilterPad, SequencerTracks, SequencerSteps };

// Bytes first .. first + count - 1.
struct ByteRun {
    int first = 0;
    int count = 0;
    constexpr bool holds(int offset) const { return offset >= first && offset < first + count; }
};

// One byte shown a second time, on another panel.
struct SecondPlace {
    int offset = -1;
    int panel = 0;
};

// How the strip shows one parameter group.
struct Row {
    int group = 0;       // ParameterMap::ParamGroup
    int panel = 0;       // the panel that shows it (panel n shows group n)
    int secondPanel = 0; // a second panel that shows every byte of the group (0: none)
    Refresh refresh = Refresh::WithProgram;
    Redraw redraw = Redraw::Control;
    // The bytes of the envelope editor the panel holds (numbered as the panel): attack, decay,
    // sustain and release; all 0 without one.
    std::array<int, 4> envelope{};
    // The wave shapes whose previews the panel draws, and the shape modulations that bend them
    // (shape n is bent by modulation n).
    ByteRun shapes{};
    ByteRun shapeModulations{};
    // The group's bytes shown only in the 16-step sequencer layout (the destinations of
    // tracks 9-16, which lie on the second panel).
    ByteRun only16Steps{};
    // A byte of the group shown also on another panel while that panel is visible.
    SecondPlace alsoShown{};

    constexpr bool hasEnvelope() const { return envelope[0] > 0; }
    // The modulation byte that bends wave shape `shape`, and the shape that `modulation` bends.
    constexpr int modulationOf(int shape) const { return shape - shapes.first + shapeModulations.first; }
    constexpr int shapeOf(int modulation) const { return modulation - shapeModulations.first + shapes.first; }
    // The envelope handle (0 attack, 1 decay, 2 sustain, 3 release) of byte `offset`, or -1.
    constexpr int envelopeStage(int offset) const
    {
        for (int stage = 0; stage < 4 && hasEnvelope(); ++stage)
            if (envelope[std::size_t(stage)] == offset)
                return stage;
        return -1;
    }
};

// The tempo (a setting of the arpeggiator) also shows as a knob on the wide panel.
constexpr SecondPlace TempoOnWidePanel{Program::TempoByte, WidePanel};

// In group order; a panel shows a whole program in this order too.
inline constexpr Row Rows[] = {
    {.group = ParameterMap::GroupOscillators, .panel = 1, .redraw = Redraw::ShapePreviews, .shapes = {12, 4},
     .shapeModulations = {28, 4}},
    {.group = ParameterMap::GroupAmplifier, .panel = 2, .envelope = {196, 201, 206, 211}},
    {.group = ParameterMap::GroupCharacter, .panel = 3},
    {.group = ParameterMap::GroupFilterRoute, .panel = 4, .redraw = Redraw::FilterPad},
    {.group = ParameterMap::GroupFilter1, .panel = 5, .envelope = {194, 199, 204, 209}},
    {.group = ParameterMap::GroupFilter2, .panel = 6, .envelope = {195, 200, 205, 210}},
    {.group = ParameterMap::GroupFeedback, .panel = 7},
    {.group = ParameterMap::GroupDelay, .panel = 8},
    {.group = ParameterMap::GroupLfo, .panel = 9},
    {.group = ParameterMap::GroupEnvelope4, .panel = 10, .envelope = {197, 202, 207, 212}},
    {.group = ParameterMap::GroupEnvelope5, .panel = 11, .envelope = {198, 203, 208, 213}},
    {.group = ParameterMap::GroupModulation, .panel = 12},
    {.group = ParameterMap::GroupDistortion, .panel = 13},
    {.group = ParameterMap::GroupArpeggiator, .panel = 14, .alsoShown = TempoOnWidePanel},
    {.group = ParameterMap::GroupSliders, .panel = 15},
    {.group = ParameterMap::GroupExternalIn, .panel = 16},
    {.group = ParameterMap::GroupSeqSettings, .panel = 17, .secondPanel = WidePanel, .refresh = Refresh::AfterLayout,
     .redraw = Redraw::SequencerTracks, .only16Steps = {406, 8}},
    {.group = ParameterMap::GroupMiscellaneous, .panel = 18},
    {.group = ParameterMap::GroupSeqSteps, .panel = 19, .refresh = Refresh::Steps, .redraw = Redraw::SequencerSteps},
};

// The row of parameter group `group`, or null for a group no panel shows.
const Row* rowOf(int group);

} // namespace PanelGroups
