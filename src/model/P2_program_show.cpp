#include "model/P2_program.h"

#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "model/EditorView.h"
#include "model/Program_Module.h"
#include "model/Seqen_Module.h"
#include "params/QrvVirCont.h"
#include "params/Vir2Module.h"

void P2_program::Display_Sound()
{
    // Repainting controls can run code that would send parameter changes; the guard keeps all
    // of it from reaching the instrument, and is put back whatever happens below.
    EditSession::Applying guard(Declaration_Module::session(), Origin::Stored);

    for (int i = 0; i < RecordSize; ++i)
        if (QrvVirCont* entry = Vir2Module::ParV(i))
            entry->xValue = Byte(i);

    EditorView& view = EditorView::current();
    view.setLCD(QString::fromLatin1(Name()), Category(),
                Declaration_Module::FormatPrg(Program_Module::Cur_SBn, Program_Module::Cur_SPr));

    // Every visible voice panel, the sliders, external input and miscellaneous panels
    // included, so none keeps showing the previous program.
    for (int panel = 1; panel <= 18; ++panel)
        if (panel != 17 && view.isPanelVisible(panel))
            view.ParamS_SetValueS(panel);

    for (int envelope : {2, 10, 11, 5, 6})
        if (view.isPanelVisible(envelope))
            view.SetEnvelope(envelope);

    Seqen_Module::Set_Sequencer_Len(Byte(SeqLayoutByte));

    if (view.isPanelVisible(19))
        view.Sequencer_SetValue_All();
    for (int panel : {17, 20})
        if (view.isPanelVisible(panel))
            view.ParamS_SetValueS(panel);
}
