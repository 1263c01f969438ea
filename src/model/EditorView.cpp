/*
 * Builds the device display's lines from the edit buffer: its name bytes read as Latin-1, its
 * category name and the current bank slot's label.
 */
#include "model/EditorView.h"

#include "model/SessionAccess.h"
#include "model/EditSession.h"
#include "model/Program.h"
#include "model/DragList.h"

DeviceLines deviceLinesOf(EditSession& session)
{
    Program& program = session.buffer();
    return {QString::fromLatin1(program.nameBytes()), program.categoryName(session.categoryNames()),
            SessionAccess::slotLabel(session.flags().currentBank, session.flags().currentProgram)};
}
