#pragma once
#include "model/P2_program.h"
#include "params/MenuItem.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

class EditSession;

// The program state the whole system shares: the edit buffer, the image of the instrument's
// eight banks, the program clipboards and lists, the outgoing SysEx buffer and the small flags
// that windows hand to each other. One thread touches all of it.
namespace Declaration_Module {

// --- programs ---

// The edit session in use: the one the application built and handed here, else one made on
// first use. Its edit buffer is EVL_EDIT().
EditSession& session();
// Hands the session to use over (the caller keeps ownership); nullptr goes back to the one made
// on first use.
void useSession(EditSession* session);

// The edit buffer of the session in use: the program the editor shows, every edit changes and
// the edit-buffer dump sends. It always holds a 1024-byte record (it refuses records of any
// other size).
P2_program& EVL_EDIT();

// Bank image, indexed (bank, program) with upper bounds (8, 99): banks 0-3 the user banks
// U1-U4, 4-7 the factory banks F1-F4, 8 the holding bank of the generator's offspring;
// programs 0-98 (element 99 of a bank is never used).
constexpr int BankBound = 8;
constexpr int ProgramBound = 99;
constexpr int InstrumentBanks = 8; // banks 0-7 exist on the instrument
constexpr int HoldingBank = 8;
constexpr int SlotsPerBank = 99;   // programs 0-98
// The program in a slot; null for an empty slot or indexes outside the image.
P2_programPtr P2_PROG(int bank, int program);
// Puts program into a slot (indexes outside the image are ignored).
void SetP2_PROG(int bank, int program, P2_programPtr value);
// True for a slot of the instrument: bank 0-7, program 0-98.
bool IsInstrumentSlot(int bank, int program);

// Program lists filled at a running count. They grow as needed; entries 0 to count - 1 are the
// ones in use.
extern std::vector<P2_programPtr> COPY_PRG; // the program clipboard of the lists' Copy and Paste
extern int COPY_PROG_COUNT;
extern std::vector<P2_programPtr> drag_prg; // programs of a drag between program lists
// Puts program at index of list, growing the list when needed (a negative index is ignored).
void PutInList(std::vector<P2_programPtr>& list, int index, P2_programPtr program);
// The entry at index, null when the list is shorter (or the index negative).
P2_programPtr ListEntry(const std::vector<P2_programPtr>& list, int index);

// Section clipboards: whole copies of the program whose section is pasted later; null until
// the first copy.
extern P2_programPtr SEQ_COPY;
extern P2_programPtr ARP_COPY;
extern P2_programPtr FLT_COPY;
// The 512 bytes of the layer last copied (empty until the first copy).
extern QByteArray COPY_Layer;

// --- messages and choices ---

extern QByteArray MIDIOutXBuffer; // the SysEx message last built for sending
extern int OKSelect;   // answer of the last message box: 0 Cancel, 1 OK, 2 No
extern bool BULL;      // result of the last yes/no step a handler keeps for its next test
extern bool LIVEEDIT;  // program lists also show what they send to the edit buffer

// --- windows and link state ---

extern bool offline;     // true while the instrument is known to answer (read it as below)
// Whether the instrument is connected: it has answered since the last request went unanswered.
// The stored flag keeps its traditional name `offline`, which says the opposite of what it holds.
inline bool instrumentConnected() { return offline; }
inline void setInstrumentConnected(bool connected) { offline = connected; }
extern int TimeIntRP;    // bank receive pacing
extern int TimeIntTP;    // bank transmit interval
extern int Win_Lib;      // 1 while the bank manager window is open
extern int Win_Main;     // 1 while the global settings window is open
extern int Win_Open_SN;  // 1 once the snapshot window has been opened
extern int Win_Snap;     // set when the snapshot window opens
extern bool MousePad_ON; // the XY pad window has been opened
extern bool LRES;        // the screen is narrower than 1150 pixels

// Names of the 128 MIDI controller numbers.
extern std::array<QString, 128> CCCol;

// --- slot labels and bank names ---

// "U1 P 01" ... "F4 P 99": the bank's prefix and program + 1 in at least two digits; empty for
// any bank other than 0-7.
QString FormatPrg(int bank, int program);
// "USER 1" ... "USER 4", "FACTORY 1" ... "FACTORY 4"; empty for any other bank.
QString FormatBank(int bank);

// --- the category menu ---

// The category menu as data: a root holding 26 items in category order, the text of item c
// PROG_Lib_Module::CatLabel(c) and its tag c.
Vir2Module::MenuItem PopCatMenuItems();
// Applies a category chosen from the menu for the edit buffer ("ED": the edit buffer takes the
// category and is sent and shown) or a bank slot ("BN": the slot's program takes it and is
// written to that slot of the instrument). Returns false, changing nothing, for any other tag,
// a category outside 0-25, or a slot without a usable program. The dialogs' tags "RN" and "WR"
// are handled by the dialogs themselves.
bool ApplyCatChoice(const QString& tag, int category, int bank, int program);

// --- the initial program ---

// A complete, valid program built by code: "Basic Program", a plain sawtooth through the open
// low-pass filter, sequencer and arpeggiator off.
QByteArray makeBasicProgram();
// The initial program given the bundle's "BasicProgram_P2.p_2p": the file when it holds
// exactly 1024 bytes, otherwise makeBasicProgram().
QByteArray chooseInitialProgram(const QByteArray& resource);
// The initial program: read once from the bundle resource and kept for the run. Always 1024
// bytes.
const QByteArray& InitialProgram();
// Where the bundle's initial program lives.
inline constexpr const char* BasicProgramResource = ":/bundle/BasicProgram_P2.p_2p";

// Back to the start-up state: empty lists and slots, the edit buffer holding the initial
// program, flags at their declared values.
void resetForTests();

} // namespace Declaration_Module
