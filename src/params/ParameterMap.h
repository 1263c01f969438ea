#pragma once
#include "params/MenuItem.h"

#include <QString>

struct ParamDescription;

// The parameter map: every byte of the 1024-byte program record described as a device
// parameter (group, caption, range, control kind, display style, NRPN number), the reverse map
// from NRPN number to program byte, the group titles, the value texts and the value menus.
namespace ParameterMap {

// --- sizes ---
constexpr int EntryUpper = 1024;  // the parameter entries hold 1025 places; place 1024 stays empty
constexpr int NrpnUpper = 1024;  // offsetOfNrpn holds 1025 numbers
constexpr int GroupTitleUpper = 130;

// Control kinds (ParamDescription::controlKind), with the numbers the parameter tables use.
enum ControlKind : int {
    KindValueBox = 0,
    KindLedButton = 1,
    KindKnob = 3,
    KindSwitch = 101,
};

// Parameter groups (ParameterEntry::Group): the voice sections a byte belongs to, with the numbers
// the tables use; the titled page headings follow.
enum ParamGroup : int {
    GroupUnused = 0,
    GroupOscillators = 1,
    GroupAmplifier = 2,
    GroupCharacter = 3,
    GroupFilterRoute = 4,
    GroupFilter1 = 5,
    GroupFilter2 = 6,
    GroupFeedback = 7,
    GroupDelay = 8,
    GroupLfo = 9,
    GroupEnvelope4 = 10,
    GroupEnvelope5 = 11,
    GroupModulation = 12,
    GroupDistortion = 13,
    GroupArpeggiator = 14,
    GroupSliders = 15,
    GroupExternalIn = 16,
    GroupSeqSettings = 17,
    GroupMiscellaneous = 18,
    GroupSeqSteps = 19,
    GroupSeqHeading = 20,
    GroupOscillator1 = 51,
    GroupOscillator2 = 52,
    GroupOscillator3 = 53,
    GroupOscillator4 = 54,
    GroupLfo1 = 61,
    GroupLfo2 = 62,
    GroupLfo3 = 63,
    GroupLfo4 = 64,
    GroupGlide = 66,
    GroupMixer = 67,
    GroupClock = 77,
    GroupNameChar = 100,
    GroupCategory = 101,
};

// Display styles of a value (ParameterEntry::Param), with the numbers the tables use: which text
// valueText gives a value and which value menu the entry offers.
enum DisplayStyle : int {
    StyleNumber = 0,          // the value itself
    StyleNoText = 1,          // no text
    StyleArpMode = 2,
    StyleArpRange = 3,
    StyleArpRepeats = 4,      // 0-3 as numbers
    StyleArpTimeSig = 5,
    StyleBpm = 6,             // "<value> bpm"
    StyleDestination = 7,     // grouped menu of modulation destinations
    StyleDelayTimeSync = 8,
    StyleGlideMode = 9,
    StyleLfoFreqSync = 10,
    StyleLfoShape = 11,
    StyleOnOff = 12,
    StyleKey = 13,            // note names
    StyleOscShape = 14,
    StyleOscWave = 15,
    StylePitchBendRange = 16,
    StyleSources = 17,        // grouped menu of modulation sources
    StyleNoText18 = 18,       // no text
    StyleKeyAssign = 19,
    StyleVoices = 20,
    StyleMinus127 = 21,       // value - 127
    StyleMinus50 = 22,        // value - 50
    StyleMinus64 = 23,        // value - 64
    StyleGateSource = 24,
    StyleSerialParallel = 25, // "S: <127 - value> P: <value>"
    StyleFilterRoute = 26,
    StyleBufferLength = 27,
    StylePlayMode = 28,
    StylePlaySource = 29,
    StyleDirection = 30,
    StyleSeqLength = 31,
};

// --- the constant description ---
// The description of program byte n (0-1023), built once; nullptr outside 0-1023.
const ParamDescription* description(int n);
// The program offset that carries NRPN number k; 0 where no entry claims k and for any k
// outside 0-1024.
int offsetOfNrpn(int k);
// Title of group code c; empty for codes without a title and outside 0-130.
QString groupTitle(int c);
// True when a change of program byte `offset` may be sent to the instrument as an NRPN message:
// the byte has an entry with a parameter number of its own. Reserved and unused bytes, the
// category, the two slider latches (whose numbers are unknown) and the name characters (whose
// numbers belong to sequencer steps on the instrument) are never sent one by one; they reach the
// instrument inside program dumps.
bool sendsNrpn(int offset);

// --- value texts ---
QString valueText(DisplayStyle style, int value);
QString oscShapeText(int value);
QString oscWaveText(int value);
QString glideModeText(int value);
QString pitchBendRangeText(int value);
QString delayTimeSyncText(int value);
QString lfoShapeText(int value);
QString lfoFreqSyncText(int value);
QString keyAssignText(int value);
QString arpModeText(int value);
QString arpTimeSigText(int value);
QString gateSourceText(int value);
QString playModeText(int value);
QString playSourceText(int value);
QString destinationText(int value);
QString sourceText(int value);

// --- value menus as data ---
// The grouped menu of modulation destinations (0-148, 49 offered twice).
MenuItem destinationMenu();
// The grouped menu of modulation sources (0-51).
MenuItem sourcesMenu();
// The value menu of a display style: the grouped menus for styles 7 and 17, otherwise one item
// per value from 0 up to the first value without a text, at most 0-100.
MenuItem styleMenu(DisplayStyle style);

// --- value menus popped up through a presenter ---
// Each returns the chosen value, or -1 when the menu is dismissed.
int popUpDestinationMenu(ValueMenuPresenter& presenter, int shift);
int popUpSourcesMenu(ValueMenuPresenter& presenter, int shift);
int popUpStyleMenu(ValueMenuPresenter& presenter, DisplayStyle style, int shift);
// The value menu of `style` holding only the values min..max: what a value box offers, so that
// no value outside its entry's range can be chosen.
int popUpStyleMenu(ValueMenuPresenter& presenter, DisplayStyle style, int shift, int min, int max);

} // namespace ParameterMap
