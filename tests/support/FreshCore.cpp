#include "FreshCore.h"

#include <memory>

namespace {

std::unique_ptr<Core>& session()
{
    static std::unique_ptr<Core> core;
    return core;
}

} // namespace

Core& testCore()
{
    if (!session())
        buildFreshCore();
    return *session();
}

void destroyTestCore() { session().reset(); }

void buildFreshCore()
{
    session().reset();
    session() = std::make_unique<Core>();
    // Tests start from the default category names, as a start-up without a settings file ends.
    ProgramCategories::setDefaultNames(session()->editSession.categoryNames());
}
