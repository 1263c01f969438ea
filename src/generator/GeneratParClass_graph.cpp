/*
 * Draws the morph graph: for each generator row that included keeps, it places three short marks
 * (program A from MOM_P2, program B from DAD_P2, and the chosen morph step) at a height taken from
 * that program's byte, coloured by the parameter's group. mh_InitializeMe must run first to size
 * the off-screen image and fill the colour table. mh_SetGraph then gathers four parallel lists,
 * mh_SetParams derives the column width, and mh_PaintGraph redraws the image and copies it onto
 * the caller's painter. The grid background is registered with the picture factory and is also
 * painted under the marks.
 */
#include "generator/GeneratParClass.h"
#include "generator/Generator.h"
#include "controls/PanelLook.h"
#include "controls/PictureFactory.h"
#include "params/ParamDescription.h"
#include "params/Vir2Module.h"

#include <QPainter>
#include <QRectF>

namespace {

constexpr int BackgroundWidth = 607;
constexpr int BackgroundHeight = 170; // the graph uses the top 130 rows, the XY pad 170 x 170
constexpr int MarkHeight = 4;

// Colours of the group codes 0-31 (RRGGBB); 21-31 repeat 1-11.
constexpr std::array<QRgb, 21> FixedColours{
    0xFFFFFF, 0x11EEE9, 0xEDCE96, 0xFF8000, 0xFFFF00, 0x00FFFF, 0x00FF40, 0xFD93BB, 0xFF8040, 0xC0C0C0, 0x20B7FF,
    0xFFA54A, 0x35FF35, 0xFF9DCE, 0x9F9FFF, 0xC2BFF0, 0xF0F000, 0xCCCCFF, 0xDDEEEA, 0xC0C0C0, 0xC0C0C0,
};

// Runs at static initialisation of this file, registering the grid background as the 607 x 170
// picture named morphpic.png.
const bool registered = PictureFactory::registerPicture(QStringLiteral("morphpic.png"),
                                                        QSize(BackgroundWidth, BackgroundHeight),
                                                        &GeneratParClass::drawMorphBackground);

// The mark's height for a byte: the value itself, halved (rounded down) for wide parameters.
qint64 markTop(qint64 value, const ParamDescription* entry)
{
    // A parameter whose Max is under 128 keeps its byte as the height; a missing description, or a
    // Max of 128 or more, halves it, so byte 200 gives row 100.
    if (entry && entry->Max < 128)
        return value;
    return qint64(double(value) / 2.0);
}

} // namespace

void GeneratParClass::drawMorphBackground(QPainter& g, QSize size)
{
    (void)registered;
    const QRect all(QPoint(0, 0), size);
    g.fillRect(all, PanelLook::PanelDeep);
    // Faint value lines every 16 pixels and column lines every 32, as on a measuring screen.
    const QColor line(0x33, 0x3a, 0x3e);
    // With a height of 170 this draws 10 rows (16 to 160); a width of 607 gives 18 columns (32 to
    // 576).
    for (int y = 16; y < size.height(); y += 16)
        PanelLook::pixelLine(g, 0, y, size.width() - 1, y, line);
    for (int x = 32; x < size.width(); x += 32)
        PanelLook::pixelLine(g, x, 0, x, size.height() - 1, line);
}

void GeneratParClass::mh_InitializeMe(qint64 left, qint64 top, qint64 width, qint64 height)
{
    mh_Left = left;
    mh_Top = top;
    mh_Width = width;
    mh_Height = height;
    // A zero or negative size leaves a null image, and then both mh_SetGraph and mh_PaintGraph do
    // nothing.
    mh_PPP_image = width > 0 && height > 0 ? QImage(int(width), int(height), QImage::Format_ARGB32) : QImage();
    if (!mh_PPP_image.isNull())
        mh_PPP_image.fill(Qt::black);
    for (int i = 0; i <= 31; ++i)
        mh_Kolory[std::size_t(i)] = QColor(FixedColours[std::size_t(i <= 20 ? i : i - 20)]);
    for (int i = 32; i <= 127; ++i)
        mh_Kolory[std::size_t(i)] = QColor(2 * i, 2 * i, 256 - 2 * i);
}

bool GeneratParClass::mh_SetGraph(QPainter& g, const Generator& generator, qint64 step)
{
    // Everything the drawing reads is checked first, so a failure keeps the last graph whole.
    if (!MOM_P2 || !MOM_P2->OK() || !DAD_P2 || !DAD_P2->OK())
        return false;
    if (step < 0 || step > Generator::LastStep)
        return false;
    // The step was range-checked just above before it is used as an index.
    const P2_programPtr shown = generator.Morphers[std::size_t(step)];
    if (!shown || !shown->OK() || mh_PPP_image.isNull())
        return false;

    mh_Par_MA.clear();
    mh_Par_DA.clear();
    mh_Par_RA.clear();
    mh_Par_G.clear();
    // j runs up to GenPar_Count inclusive; rows that included rejects are left out, so list
    // position i need not be generator row i.
    for (qint64 j = 0; j <= GenPar_Count; ++j) {
        if (!included(j))
            continue;
        const qint64 n = GenPar_Inx[std::size_t(j)];
        const ParamDescription* entry = Vir2Module::Description(int(n));
        mh_Par_G.push_back(entry ? entry->Group : 0);
        mh_Par_MA.push_back(markTop(MOM_P2->Byte(int(n)), entry));
        mh_Par_DA.push_back(markTop(DAD_P2->Byte(int(n)), entry));
        mh_Par_RA.push_back(markTop(shown->Byte(int(n)), entry));
    }
    // With fewer than two kept rows, painting leaves the image and the painter untouched, yet true
    // is still returned.
    mh_SetParams();
    mh_PaintGraph(g);
    return true;
}

void GeneratParClass::mh_SetParams()
{
    // mh_Par_End is the last list index, -1 when empty; the spacer divides the width by the count,
    // so 607 pixels over 10 rows gives 60.7 per column, the last starting at 546.3.
    mh_Par_End = qint64(mh_Par_MA.size()) - 1;
    // One column per row over the whole width, so the last column lies inside the picture.
    mh_Spacer = mh_Par_End >= 0 ? float(double(mh_Width) / double(mh_Par_End + 1)) : 0.0f;
}

void GeneratParClass::mh_PaintGraph(QPainter& g)
{
    if (mh_Par_End < 1 || mh_PPP_image.isNull())
        return;
    {
        // The image painter lives in its own block so that it has ended before the image is drawn
        // onto g.
        QPainter p(&mh_PPP_image);
        drawMorphBackground(p, QSize(BackgroundWidth, BackgroundHeight));
        p.setBrush(Qt::NoBrush);
        for (qint64 i = 0; i <= mh_Par_End; ++i) {
            const qint64 group = mh_Par_G[std::size_t(i)];
            // Group codes outside 0-256 draw in black.
            const QColor colour = group >= 0 && group <= 256 ? mh_Kolory[std::size_t(group)] : QColor(Qt::black);
            // Pen width 0 is Qt's cosmetic one-pixel line.
            p.setPen(QPen(colour, 0));
            // Column i starts at i times the spacer; each of the three lists gets an unfilled box
            // 4 pixels high at its mark's height.
            const double x = double(i) * double(mh_Spacer);
            for (const auto* marks : {&mh_Par_MA, &mh_Par_DA, &mh_Par_RA})
                p.drawRect(QRectF(x, double((*marks)[std::size_t(i)]), double(mh_Spacer), MarkHeight));
        }
    }
    g.drawImage(QPoint(0, 0), mh_PPP_image);
}
