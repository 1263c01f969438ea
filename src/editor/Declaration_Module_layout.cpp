/*
 * Defines the shared layout values and a test reset that restores their starting values.
 */
#include "editor/Declaration_Module_layout.h"

namespace Declaration_Module {

int Wood_Width = 22;
int EditTop = 0;
bool EditResize = false;

void resetLayoutForTests()
{
    Wood_Width = 22;
    EditTop = 0;
    EditResize = false;
}

} // namespace Declaration_Module
