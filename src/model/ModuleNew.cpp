#include "model/ModuleNew.h"

namespace ModuleNew {

int CurParNo = 0;
int EditWidth = 0;

void resetForTests()
{
    CurParNo = 0;
    EditWidth = 0;
}

} // namespace ModuleNew
