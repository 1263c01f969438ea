#include "midi/Declarations.h"

namespace Declarations {

namespace {
QByteArray header;
}

QString NL;
bool XP_ON = false;

QByteArray& QHEAD() { return header; }

void initialise()
{
    header = deviceHeader();
    NL = QStringLiteral("\n");
}

void resetForTests()
{
    initialise();
    XP_ON = false;
    MACX = false;
}

} // namespace Declarations
