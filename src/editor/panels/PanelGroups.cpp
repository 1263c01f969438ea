/*
 * Searches Rows in order and returns the first row whose group matches, or null.
 */
#include "editor/panels/PanelGroups.h"

namespace PanelGroups {

const Row* rowOf(int group)
{
    for (const Row& row : Rows)
        if (row.group == group)
            return &row;
    return nullptr;
}

} // namespace PanelGroups
