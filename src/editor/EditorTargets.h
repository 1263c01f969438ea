#pragma once
#include <QString>

#include <functional>

class P2_program;

// Windows and operations of other parts of the system that the editor window's menu commands,
// keys and device display reach, where the shell's command targets hold no entry for them. Each
// part connects its own entry when it exists (the application at start-up, tests connect
// recorders); an entry left unconnected makes its command do nothing.
namespace EditorTargets {

extern std::function<void()> PatchMaker;  // the patch maker window
extern std::function<void()> Seq_Lib_Win; // the sequencer template window
extern std::function<void()> Flt_Lib_Win; // the filter template window
extern std::function<void()> M_TRN;       // the bank transmit window (its queue is filled first)
extern std::function<void(int kind)> M_REC; // the bank receive window for a transfer kind

// The rename dialog for a program (context "ED": the edit buffer).
extern std::function<void(P2_program& program, int bank, int slot, const QString& context)> Set_Rename;

// Files: the open and save dialogs of a file-type code, the bank files of the user banks.
extern std::function<void(int code, const QString& text, int selector, int n)> F_LOAD;
extern std::function<void(int code, const QString& text, int n, const QString& name)> F_SAVE;
extern std::function<bool(int bank, const QString& text)> Load_Single_Bank_As;
extern std::function<bool(int bank, const QString& suggestedName)> Save_Single_Bank_As;

// The computer-keyboard piano: a key typed in the main window.
extern std::function<void(const QString& key)> PlayNoteON;

// Every entry unconnected again.
void resetForTests();

} // namespace EditorTargets
