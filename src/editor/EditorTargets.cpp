/*
 * Defines the editor's hook entries, each a std::function that starts empty; calling an empty
 * std::function throws std::bad_function_call, so each must be tested or connected before use.
 */
#include "editor/EditorTargets.h"

namespace EditorTargets {

std::function<void()> PatchMaker;
std::function<void()> Seq_Lib_Win;
std::function<void()> Flt_Lib_Win;
std::function<void()> M_TRN;
std::function<void(int)> M_REC;
std::function<void(P2_program&, int, int, const QString&)> Set_Rename;
std::function<void(int, const QString&, int, int)> F_LOAD;
std::function<void(int, const QString&, int, const QString&)> F_SAVE;
std::function<bool(int, const QString&)> Load_Single_Bank_As;
std::function<bool(int, const QString&)> Save_Single_Bank_As;
std::function<void(const QString&)> PlayNoteON;

void resetForTests()
{
    // Chained assignment only joins entries of one signature, so the four void() entries share a
    // statement and the others are cleared one by one.
    PatchMaker = Seq_Lib_Win = Flt_Lib_Win = M_TRN = nullptr;
    M_REC = nullptr;
    Set_Rename = nullptr;
    F_LOAD = nullptr;
    F_SAVE = nullptr;
    Load_Single_Bank_As = Save_Single_Bank_As = nullptr;
    PlayNoteON = nullptr;
}

} // namespace EditorTargets
