/*
 * Reads the session's edit buffer and current slot flags into the device display's three lines,
 * taking the name bytes as Latin-1.
 */
#include "model/DeviceLines.h"

#include "model/EditSession.h"
#include "model/SlotNames.h"

DeviceLines deviceLinesOf(EditSession& session)
{
    Program& program = session.buffer();
    return {QString::fromLatin1(program.nameBytes()), program.categoryName(session.categoryNames()),
            SlotNames::slotLabel(session.flags().currentBank(), session.flags().currentProgram())};
}
