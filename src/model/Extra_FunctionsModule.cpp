/*
 * Pastes one parameter group into the edit buffer, taken from that group's clipboard or from the
 * current bank slot's program. Both paths share a helper that refuses a missing or not-OK source.
 */
#include "model/Extra_FunctionsModule.h"

#include "model/Declaration_Module.h"

namespace Extra_FunctionsModule {

namespace {

bool pasteFrom(EditSession& session, const P2_programPtr& source, int group)
{
    if (!source || !source->OK())
        return false;
    session.buffer().Paste_Fun_Group(session, source->Data(), group, true, true);
    return true;
}

} // namespace

bool PasteGroup(EditSession& session, int group)
{
    const ProgramClipboards& clipboards = session.clipboards();
    // The group must lie in 0 to GroupBound inclusive and must have been copied; this is checked
    // before the clipboard arrays are indexed.
    if (group < 0 || group > ProgramClipboards::GroupBound || !clipboards.groupCopied[std::size_t(group)])
        return false;
    return pasteFrom(session, clipboards.groups[std::size_t(group)], group);
}

bool ResetGroup(EditSession& session, int group)
{
    const SessionFlags& flags = session.flags();
    return pasteFrom(session, session.bankImage().slot(flags.currentBank, flags.currentProgram), group);
}

} // namespace Extra_FunctionsModule
