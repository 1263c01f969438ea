#include "params/QrvVirCont.h"

#include "params/ParameterEntries.h"
#include "params/ProgramEdits.h"
#include "params/Vir2Module.h"

namespace {

// What an entry describes before it is made the control of a parameter.
const ParamDescription emptyDescription{};

} // namespace

QrvVirCont::QrvVirCont() : description_(&emptyDescription) {}

void QrvVirCont::describe(const ParamDescription& description)
{
    if (own_.get() != &description)
        own_.reset();
    description_ = &description;
    xValue = 0;
    Visible = description.Shown;
    if (!description.Shown)
        return;
    Left = static_cast<int>(description.mLeft);
    Top = static_cast<int>(description.mTop);
    Width = static_cast<int>(description.mWidth);
    Height = static_cast<int>(description.mHeight);
    ImageX = QImage(); // a fresh picture: the painter draws it anew
    HasPicture = true;
    LedType = 1;
    if (description.CntType == Vir2Module::KindKnob) {
        KnobIndex = 0;
        Range = description.Max - description.Min;
    }
}

void QrvVirCont::describeOwn(const ParamDescription& description)
{
    auto own = std::make_shared<const ParamDescription>(description);
    describe(*own);
    own_ = std::move(own);
}

void QrvVirCont::InitializeMe(int index, int group, const QString& caption, int left, int top,
                              int width, int height, int min, int max, int kind, int style,
                              int nrpn)
{
    describeOwn(ParamDescription::shown(index, group, caption,
                                        QRect(left, top - 16, width, height), min, max, kind,
                                        style, nrpn));
}

void QrvVirCont::describe(int index, int group, const QString& caption, const QRect& place,
                          int min, int max, int kind, int nrpn)
{
    describeOwn(ParamDescription::shown(index, group, caption, place, min, max, kind,
                                        description().Param, nrpn));
}

int QrvVirCont::limited(int value) const
{
    const ParamDescription& d = description();
    int v = value > d.Max ? d.Max : value;
    return v < d.Min ? d.Min : v;
}

void QrvVirCont::userSet(int value)
{
    if (edits_)
        edits_->userSet(description().xIndex, value);
}

void QrvVirCont::setValue(int value, bool send)
{
    const int v = limited(value);
    xValue = v;
    if (description().CntType == Vir2Module::KindKnob)
        KnobIndex = GetValueK(v);
    // The control shows what it can show: a byte outside the range (a received NRPN of 200 for
    // a 0-127 parameter) reads as the limit, as the knob stands; the record keeps the byte.
    xCaption = Vir2Module::SndValDes(description().Param, v);
    Paint();
    if (send)
        userSet(value);
}

void QrvVirCont::Send_Change(int value)
{
    const int v = limited(value);
    if (v != xValue)
        userSet(v);
}

void QrvVirCont::RequestValueMenu()
{
    // Only the values of the byte's own range are offered; a dismissed menu changes nothing.
    const int index = description().xIndex;
    const QrvVirCont* entry = edits_ ? edits_->mapEntry(index) : nullptr;
    if (!entry || index >= Vir2Module::ParVUpper || !shownThrough_)
        return;
    const ParamDescription& d = entry->description();
    const int v = Vir2Module::Menu_Parameter(shownThrough_->valueMenus(), description().Param, 0,
                                             0, d.Min, d.Max);
    if (v >= 0)
        userSet(v);
}

void QrvVirCont::toggle()
{
    const ParamDescription& d = description();
    Send_Change(xValue == d.Min ? d.Max : d.Min);
}

int QrvVirCont::GetValueK(int value) const
{
    if (Range <= 0)
        return 0; // an empty range has nothing to turn through
    // Single precision where the knob's arithmetic rounds, so frames fall where they always have.
    const float s = static_cast<float>(290.0 / Range);
    const float a = static_cast<float>(
        290.0 - static_cast<double>(Range - (value - description().Min)) * s);
    float f = static_cast<float>(a / 5.3);
    if (f > 54.0f)
        f = 54.0f;
    if (f < 0.0f)
        f = 0.0f;
    return static_cast<int>(f);
}

void QrvVirCont::Paint()
{
    if (Visible && shownThrough_)
        shownThrough_->paint(*this);
}
