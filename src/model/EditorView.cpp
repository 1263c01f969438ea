#include "model/EditorView.h"

#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "model/P2_program.h"
#include "model/Program_Module.h"

DeviceLines deviceLinesOf(EditSession& session)
{
    P2_program& program = session.buffer();
    return {QString::fromLatin1(program.Name()), program.Category(session.categoryNames()),
            Declaration_Module::FormatPrg(session.flags().currentBank, session.flags().currentProgram)};
}
