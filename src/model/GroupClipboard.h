#pragma once

// The parameter panels' Paste and Reset commands of one parameter group on the session's edit
// buffer; the group clipboards are the session's (ProgramClipboards::groups).
class EditSession;

namespace GroupClipboard {

// "Paste <group>": the group from its clipboard into the edit buffer, shown and sent as one
// edit-buffer dump. False, changing nothing, when the group was never copied.
bool pasteGroup(EditSession& session, int group);
// "Reset <group>": the group from the program of the current bank slot into the edit buffer,
// shown and sent. False, changing nothing, when that slot holds no usable program.
bool resetGroup(EditSession& session, int group);

} // namespace GroupClipboard
