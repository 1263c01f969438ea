/*
 * Pastes one parameter group into the session's edit buffer, taken from the group's clipboard or
 * from the current bank slot's program. Both paths share a helper that refuses a null or unusable
 * source.
 */
#include "model/GroupClipboard.h"

#include "model/EditSession.h"

namespace GroupClipboard {

namespace {

bool pasteFrom(EditSession& session, const ConstProgramPtr& source, int group)
{
    if (!source || !source->isUsable())
        return false;
    session.buffer().pasteGroup(session, source->record(), group, true, true);
    return true;
}

} // namespace

bool pasteGroup(EditSession& session, int group)
{
    const ProgramClipboards& clipboards = session.clipboards();
    // The bounds check comes before indexing, so an out-of-range group never reads the clipboard
    // arrays.
    if (group < 0 || group > ProgramClipboards::GroupBound || !clipboards.groupCopied[std::size_t(group)])
        return false;
    return pasteFrom(session, clipboards.groups[std::size_t(group)], group);
}

bool resetGroup(EditSession& session, int group)
{
    const SessionFlags& flags = session.flags();
    return pasteFrom(session, session.bankImage().slot(flags.currentBank(), flags.currentProgram()), group);
}

} // namespace GroupClipboard
