#include "model/ModuleNew.h"

#include "model/Declaration_Module.h"
#include "model/Declarations_guard.h"
#include "model/InstrumentLink.h"
#include "model/P2_program.h"
#include "params/ParamSpec.h"
#include "params/QrvVirCont.h"
#include "params/Vir2Module.h"

namespace ModuleNew {

int CurParNo = 0;
int EditWidth = 0;

namespace {

constexpr int ArpOnOffset = 283;
constexpr int SeqOnOffset = 417;

// Switches `offset` off in the edit buffer and on the instrument.
void switchOff(int offset)
{
    Declaration_Module::EVL_EDIT().SetParamChange(offset, 0);
    if (Vir2Module::SendsNRPN(offset))
        InstrumentLink::current().Send_NRPN(Vir2Module::Spec(offset)->NRPN, 0);
}

} // namespace

void Exception_ArpSeq(int offset, int value)
{
    if (Declarations::GONOT)
        return;
    if (value <= 0)
        return;
    if (offset == ArpOnOffset)
        switchOff(SeqOnOffset);
    else if (offset == SeqOnOffset)
        switchOff(ArpOnOffset);
}

void SendParamChange(int kind, int offset, int style, int nrpn, int value, bool /*flag*/)
{
    const QrvVirCont* entry = Vir2Module::ParV(offset);
    if (!entry || offset >= Vir2Module::ParVUpper)
        return;

    if (kind == 99) {
        // Only the values of the entry's own range are offered.
        value = Vir2Module::Menu_Parameter(style, 0, 0, entry->Min, entry->Max);
        if (value < 0)
            return;
    }
    // Nothing outside the entry's range is stored or sent.
    value = entry->limited(value);

    if (offset == ArpOnOffset || offset == SeqOnOffset)
        Exception_ArpSeq(offset, value);

    Declaration_Module::EVL_EDIT().SetParamChange(offset, value);

    if (Declarations::GONOT)
        return;
    if (!Vir2Module::SendsNRPN(offset))
        return;
    if (nrpn < 0 || nrpn > 16383 || (nrpn == 0 && offset != 0))
        return;
    InstrumentLink::current().Send_NRPN(nrpn, value);
}

void resetForTests()
{
    CurParNo = 0;
    EditWidth = 0;
}

} // namespace ModuleNew
