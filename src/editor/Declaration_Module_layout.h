#pragma once

// The editor window's layout state among the shared declarations: written and read by the main
// window, its wood side panels and its edit strip only.
namespace Declaration_Module {

extern int Wood_Width;  // width of the editor's wood side panels (22)
extern int EditTop;     // vertical offset of the edit area
extern bool EditResize; // the editor window is too low for the edit area

// Back to the start-up values.
void resetLayoutForTests();

} // namespace Declaration_Module
