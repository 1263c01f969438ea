/*
 * Holds the GlobalsView that the globals code calls: a default instance until install() puts
 * another in, and the default again when nullptr is installed.
 */
#include "globals/GlobalsView.h"

#include "globals/Globals_Module.h"
#include "globals/VirMainCont.h"

namespace {
GlobalsView defaultView;
GlobalsView* currentView = &defaultView;
} // namespace

void GlobalsView::Par_SetValue(int index, int value)
{
    // The default sets the table entry without sending; an unknown slot is skipped.
    if (VirMainCont* e = Globals_Module::MprV(index))
        e->setValue(value, false);
}

GlobalsView& GlobalsView::current() { return *currentView; }

void GlobalsView::install(GlobalsView* view) { currentView = view ? view : &defaultView; }
