#include "model/Extra_FunctionsModule.h"

#include "model/Declaration_Module.h"
#include "model/Program_Module.h"

namespace Extra_FunctionsModule {

std::array<P2_programPtr, GroupBound + 1> Copy_Group;
std::array<bool, GroupBound + 1> Copy_OK_GRP{};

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
    if (group < 0 || group > GroupBound || !Copy_OK_GRP[std::size_t(group)])
        return false;
    return pasteFrom(Copy_Group[std::size_t(group)], group);
}

bool ResetGroup(int group)
{
    return pasteFrom(Declaration_Module::P2_PROG(Program_Module::Cur_SBn, Program_Module::Cur_SPr), group);
}

void resetForTests()
{
    Copy_Group.fill(nullptr);
    Copy_OK_GRP.fill(false);
}

} // namespace Extra_FunctionsModule
