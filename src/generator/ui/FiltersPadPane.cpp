#include "generator/ui/FiltersPadPane.h"

#include "generator/ui/GenFilters_cont.h"
#include "generator/ui/PadControl.h"

bool FiltersPadPane::prefLoaded() const { return GFT->GEN_OBJ->Pref_Loaded; }

void FiltersPadPane::setPrefLoaded() { GFT->GEN_OBJ->Pref_Loaded = true; }

bool FiltersPadPane::File_Load_Instance(int channel) { return GFT->GEN_OBJ->File_Load_Instance(channel); }

void FiltersPadPane::LoadPref()
{
    GFT->LoadPref();
    PadC->LoadPad(GFT->GEN_OBJ->GF_PADSET);
}

bool FiltersPadPane::SavePref(int channel)
{
    GFT->GEN_OBJ->GF_PADSET = PadC->SavePad();
    return GFT->GEN_OBJ->File_Save_Instance(channel);
}
