/*
 * Answers hasHandler by walking every route and reading the one whose target matches.
 */
#include "commands/CommandRegistry.h"

bool CommandRegistry::hasHandler(Target target) const
{
    bool found = false;
    forEachRoute([target, &found](const auto& route) {
        if (route.target() == target)
            found = route.hasHandler();
    });
    return found;
}
