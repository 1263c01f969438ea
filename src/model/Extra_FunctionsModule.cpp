#include "model/Extra_FunctionsModule.h"

#include "model/Declaration_Module.h"

namespace Extra_FunctionsModule {

namespace {

bool pasteFrom(const P2_programPtr& source, int group)
{
    if (!source || !source->OK())
        return false;
    Declaration_Module::EVL_EDIT().Paste_Fun_Group(source->Data(), group, true, true);
    return true;
}

} // namespace

bool PasteGroup(int group)
{
    const ProgramClipboards& clipboards = Declaration_Module::session().clipboards();
    if (group < 0 || group > ProgramClipboards::GroupBound || !clipboards.groupCopied[std::size_t(group)])
        return false;
    return pasteFrom(clipboards.groups[std::size_t(group)], group);
}

bool ResetGroup(int group)
{
    EditSession& session = Declaration_Module::session();
    const SessionFlags& flags = session.flags();
    return pasteFrom(session.bankImage().slot(flags.currentBank, flags.currentProgram), group);
}

} // namespace Extra_FunctionsModule
