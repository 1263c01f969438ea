#include "model/EditorView.h"

#include "model/Declaration_Module.h"
#include "model/P2_program.h"
#include "model/Program_Module.h"

DeviceLines deviceLinesOf(P2_program& program)
{
    return {QString::fromLatin1(program.Name()), program.Category(),
            Declaration_Module::FormatPrg(Declaration_Module::session().flags().currentBank, Declaration_Module::session().flags().currentProgram)};
}
