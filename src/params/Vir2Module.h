#pragma once
#include "params/MenuItem.h"

#include <QString>

class QrvVirCont;

// The parameter map: every byte of the 1024-byte program record described as a device
// parameter (group, caption, range, control kind, display style, NRPN number), the reverse map
// from NRPN number to program byte, the group titles, the value texts and the value menus.
namespace Vir2Module {

// --- sizes ---
constexpr int ParVUpper = 1024;  // ParV holds 1025 elements; element 1024 stays empty
constexpr int PAMPUpper = 1024;  // PAMP holds 1025 numbers
constexpr int GrpNameUpper = 130;

// Control kinds (QrvVirCont::CntType).
constexpr int KindValueBox = 0;
constexpr int KindLedButton = 1;
constexpr int KindKnob = 3;
constexpr int KindSwitch = 101;

// Group codes that are not voice sections.
constexpr int GroupUnused = 0;
constexpr int GroupSeqSettings = 17;
constexpr int GroupSeqSteps = 19;
constexpr int GroupNameChar = 100;
constexpr int GroupCategory = 101;

// --- module state ---
// The entry of program byte n (0-1023); nullptr before the map is built, for n = 1024 and for
// any index outside 0-1024.
QrvVirCont* ParV(int n);
// The program offset that carries NRPN number k; 0 where no entry claims k and for any k
// outside 0-1024.
int PAMP(int k);
// Title of group code c; empty for codes without a title and outside 0-130.
QString GrpName(int c);
// The editor page that the parameter strip last laid out.
extern int DispIndex;

// --- building (once, at start-up) ---
void Load_P2_Parameters();
void ConstructPar();
void cons_OSC();
void ConstructSeq();

// True when a change of program byte `offset` may be sent to the instrument as an NRPN message:
// the byte has an entry with a parameter number of its own. Reserved and unused bytes, the
// category, the two slider latches (whose numbers are unknown) and the name characters (whose
// numbers belong to sequencer steps on the instrument) are never sent one by one; they reach the
// instrument inside program dumps.
bool SendsNRPN(int offset);

// --- value texts ---
QString SndValDes(int style, int value);
QString ValDes_OscShape(int value);
QString ValDes_OscWaveLR(int value);
QString ValDes_GlideMode(int value);
QString ValDes_PitchBR(int value);
QString ValDes_DlyTmSync(int value);
QString ValDes_LfoShape(int value);
QString ValDes_LfoFrqSync(int value);
QString ValDes_uKeyAss(int value);
QString ValDes_arpmode(int value);
QString ValDes_arpTimeSig(int value);
QString ValDes_GateSource(int value);
QString ValDes_PlayMode(int value);
QString ValDes_PlaySource(int value);
QString ValDes_Destination(int value);
QString ValDes_Sources(int value);

// --- value menus as data ---
// The grouped menu of modulation destinations (0-148, 49 offered twice).
MenuItem DestinationMenu();
// The grouped menu of modulation sources (0-51).
MenuItem SourcesMenu();
// The value menu of a display style: the grouped menus for styles 7 and 17, otherwise one item
// per value from 0 up to the first value without a text, at most 0-100.
MenuItem ParameterMenu(int style);

// --- value menus popped up through the registered presenter ---
// Each returns the chosen value, or -1 when the menu is dismissed.
int Menu_Destination(int shift, int second);
int Menu_Sources(int shift, int second);
int Menu_Parameter(int style, int shift, int third);
// The value menu of `style` holding only the values min..max: what a value box offers, so that
// no value outside its entry's range can be chosen.
int Menu_Parameter(int style, int shift, int third, int min, int max);

void resetForTests();

} // namespace Vir2Module
