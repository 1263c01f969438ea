/*
 * Defines the edit path's two shared integers, both starting at zero, and a test reset returning
 * both to zero.
 */
#include "model/ModuleNew.h"

#include "model/Declaration_Module.h"
#include "model/P2_program.h"
#include "params/ParamDescription.h"
#include "params/QrvVirCont.h"
#include "params/Vir2Module.h"
namespace ModuleNew {

int CurParNo = 0;
int EditWidth = 0;

void resetForTests()
{
    CurParNo = 0;
    EditWidth = 0;
}

} // namespace ModuleNew
