#include "generator/GeneratParClass.h"

#include "controls/Pictures.h"
#include "generator/MorpherModule.h"
#include "params/QrvVirCont.h"
#include "params/Vir2Module.h"

#include <QPainter>

namespace {

// Colours of the group codes 0-31 (0xRRGGBB); 21-31 repeat 1-11.
constexpr std::array<unsigned, 21> FixedColours{
    0xFFFFFF, 0x11EEE9, 0xEDCE96, 0xFF8000, 0xFFFF00, 0x00FFFF, 0x00FF40, 0xFD93BB, 0xFF8040, 0xC0C0C0, 0x20B7FF,
    0xFFA54A, 0x35FF35, 0xFF9DCE, 0x9F9FFF, 0xC2BFF0, 0xF0F000, 0xCCCCFF, 0xDDEEEA, 0xC0C0C0, 0xC0C0C0,
};

} // namespace

void GeneratParClass::mh_InitializeMe(qint64 left, qint64 top, qint64 width, qint64 height)
{
    mh_Left = left;
    mh_Top = top;
    mh_Width = width;
    mh_Height = height;
    mh_PPP_image = QImage(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    mh_PPP_image.fill(Qt::black);
    mh_Kolory.fill(QColor(0, 0, 0));
    for (int i = 0; i <= 31; ++i)
        mh_Kolory[std::size_t(i)] = QColor::fromRgb(FixedColours[std::size_t(i <= 20 ? i : i - 20)]);
    for (int i = 32; i <= 127; ++i)
        mh_Kolory[std::size_t(i)] = QColor(2 * i, 2 * i, 256 - 2 * i);
}

void GeneratParClass::mh_SetGraph(QPainter& g, qint64 step)
{
    mh_Par_MA.clear();
    mh_Par_DA.clear();
    mh_Par_RA.clear();
    mh_Par_G.clear();
    if (step < 0 || step > MorpherModule::LastStep || mh_PPP_image.isNull())
        return;
    const P2_programPtr& s = MorpherModule::Morphers[std::size_t(step)];
    if (!MOM_P2 || !DAD_P2 || !s)
        return;
    for (qint64 j = 0; j <= GenPar_Count; ++j) {
        if (!included(j))
            continue;
        const int n = int(GenPar_Inx[std::size_t(j)]);
        const QrvVirCont* e = Vir2Module::ParV(n);
        mh_Par_G.push_back(e->Group);
        const bool halve = e->Max >= 128;
        auto height = [halve](int v) { return halve ? qint64(double(v) / 2.0) : qint64(v); };
        mh_Par_MA.push_back(height(MOM_P2->Byte(n)));
        mh_Par_DA.push_back(height(DAD_P2->Byte(n)));
        mh_Par_RA.push_back(height(s->Byte(n)));
    }
    mh_SetParams();
    mh_PaintGraph(g);
}

void GeneratParClass::mh_SetParams()
{
    mh_Par_End = qint64(mh_Par_MA.size()) - 1;
    mh_Spacer = mh_Par_End > 0 ? float(double(mh_Width) / double(mh_Par_End)) : 0.0f;
}

void GeneratParClass::mh_PaintGraph(QPainter& g)
{
    if (mh_Par_End < 1 || mh_PPP_image.isNull())
        return;
    QPainter p(&mh_PPP_image);
    p.drawPixmap(0, 0, _x_morphpic::morphpic());
    for (qint64 i = 0; i <= mh_Par_End; ++i) {
        const qint64 group = mh_Par_G[std::size_t(i)];
        p.setPen(group >= 0 && group <= 256 ? mh_Kolory[std::size_t(group)] : QColor(0, 0, 0));
        const double x = double(i) * double(mh_Spacer);
        for (qint64 y : {mh_Par_MA[std::size_t(i)], mh_Par_DA[std::size_t(i)], mh_Par_RA[std::size_t(i)]})
            p.drawRect(QRectF(x, double(y), double(mh_Spacer), 4.0));
    }
    p.end();
    g.drawImage(0, 0, mh_PPP_image);
}
