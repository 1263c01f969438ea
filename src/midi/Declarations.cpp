/*
 * Defines the shared line break and XP_ON and sets their start-up values.
 */
#include "midi/Declarations.h"

namespace Declarations {

QString NL;
bool XP_ON = false;

void initialise()
{
    NL = QStringLiteral("\n");
}

void resetForTests()
{
    initialise();
    XP_ON = false;
    MACX = false;
}

} // namespace Declarations
