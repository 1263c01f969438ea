#pragma once

// The parameter panels' Paste and Reset commands of one parameter group; the group clipboards
// are the session's (ProgramClipboards::groups).
namespace Extra_FunctionsModule {

// "Paste <group>": the group from its clipboard into the edit buffer, shown and sent as one
// edit-buffer dump. False, changing nothing, when the group was never copied.
bool PasteGroup(int group);
// "Reset <group>": the group from the program of the current bank slot into the edit buffer,
// shown and sent. False, changing nothing, when that slot holds no usable program.
bool ResetGroup(int group);

} // namespace Extra_FunctionsModule
