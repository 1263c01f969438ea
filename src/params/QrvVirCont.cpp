#include "params/QrvVirCont.h"

#include "params/ProgramEdits.h"
#include "params/Vir2Module.h"

namespace {

class NoPainter final : public QrvVirContPainter {
public:
    void Paint(QrvVirCont&) override {}
};

NoPainter noPainter;
QrvVirContPainter* currentPainter = &noPainter;

ProgramEdits noEdits;
ProgramEdits* edits = &noEdits;

} // namespace

void QrvVirCont::setEdits(ProgramEdits* target) { edits = target ? target : &noEdits; }

void setQrvVirContPainter(QrvVirContPainter* painter)
{
    currentPainter = painter ? painter : &noPainter;
}

void QrvVirCont::describe(const ParamDescription& description)
{
    static_cast<ParamDescription&>(*this) = description;
    xValue = 0;
    Visible = description.Shown;
    if (!description.Shown)
        return;
    Left = static_cast<int>(mLeft);
    Top = static_cast<int>(mTop);
    Width = static_cast<int>(mWidth);
    Height = static_cast<int>(mHeight);
    ImageX = QImage(); // a fresh picture: the painter draws it anew
    HasPicture = true;
    LedType = 1;
    if (CntType == Vir2Module::KindKnob) {
        KnobIndex = 0;
        Range = Max - Min;
    }
}

void QrvVirCont::InitializeMe(int index, int group, const QString& caption, int left, int top,
                              int width, int height, int min, int max, int kind, int style,
                              int nrpn)
{
    describe(ParamDescription::shown(index, group, caption, QRect(left, top - 16, width, height),
                                     min, max, kind, style, nrpn));
}

void QrvVirCont::describe(int index, int group, const QString& caption, const QRect& place,
                          int min, int max, int kind, int nrpn)
{
    describe(ParamDescription::shown(index, group, caption, place, min, max, kind, Param, nrpn));
}

int QrvVirCont::limited(int value) const
{
    int v = value > Max ? Max : value;
    return v < Min ? Min : v;
}

void QrvVirCont::setValue(int value, bool send)
{
    const int v = limited(value);
    xValue = v;
    if (CntType == Vir2Module::KindKnob)
        KnobIndex = GetValueK(v);
    // The control shows what it can show: a byte outside the range (a received NRPN of 200 for
    // a 0-127 parameter) reads as the limit, as the knob stands; the record keeps the byte.
    xCaption = Vir2Module::SndValDes(Param, v);
    Paint();
    if (send)
        edits->userSet(xIndex, value);
}

void QrvVirCont::Send_Change(int value)
{
    const int v = limited(value);
    if (v != xValue)
        edits->userSet(xIndex, v);
}

void QrvVirCont::RequestValueMenu()
{
    // Only the values of the byte's own range are offered; a dismissed menu changes nothing.
    const QrvVirCont* entry = Vir2Module::ParV(xIndex);
    if (!entry || xIndex >= Vir2Module::ParVUpper)
        return;
    const int v = Vir2Module::Menu_Parameter(Param, 0, 0, entry->Min, entry->Max);
    if (v >= 0)
        edits->userSet(xIndex, v);
}

void QrvVirCont::toggle() { Send_Change(xValue == Min ? Max : Min); }

int QrvVirCont::GetValueK(int value) const
{
    if (Range <= 0)
        return 0; // an empty range has nothing to turn through
    // Single precision where the knob's arithmetic rounds, so frames fall where they always have.
    const float s = static_cast<float>(290.0 / Range);
    const float a = static_cast<float>(290.0 - static_cast<double>(Range - (value - Min)) * s);
    float f = static_cast<float>(a / 5.3);
    if (f > 54.0f)
        f = 54.0f;
    if (f < 0.0f)
        f = 0.0f;
    return static_cast<int>(f);
}

void QrvVirCont::Paint()
{
    if (Visible)
        currentPainter->Paint(*this);
}
