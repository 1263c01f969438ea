#include "generator/BreedingTable.h"
#include "generator/Generator.h"
#include "controls/PanelLook.h"
#include "controls/PictureCatalogue.h"
#include "controls/PictureFactory.h"
#include "params/ParamDescription.h"
#include "params/ParameterMap.h"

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

const bool registered = PictureFactory::registerPicture(PictureFile::morphGraphGround(),
                                                        QSize(BackgroundWidth, BackgroundHeight),
                                                        &BreedingTable::drawMorphBackground);

// The mark's height for a byte: the value itself, halved (rounded down) for wide parameters.
qint64 markTop(qint64 value, const ParamDescription* entry)
{
    if (entry && entry->maxValue < 128)
        return value;
    return qint64(double(value) / 2.0);
}

} // namespace

void BreedingTable::drawMorphBackground(QPainter& g, QSize size)
{
    (void)registered;
    const QRect all(QPoint(0, 0), size);
    g.fillRect(all, PanelLook::PanelDeep);
    // Faint value lines every 16 pixels and column lines every 32, as on a measuring screen.
    const QColor line(0x33, 0x3a, 0x3e);
    for (int y = 16; y < size.height(); y += 16)
        PanelLook::pixelLine(g, 0, y, size.width() - 1, y, line);
    for (int x = 32; x < size.width(); x += 32)
        PanelLook::pixelLine(g, x, 0, x, size.height() - 1, line);
}

void BreedingTable::initGraph(qint64 left, qint64 top, qint64 width, qint64 height)
{
    graphLeft = left;
    graphTop = top;
    graphWidth = width;
    graphPicture = width > 0 && height > 0 ? QImage(int(width), int(height), QImage::Format_ARGB32) : QImage();
    if (!graphPicture.isNull())
        graphPicture.fill(Qt::black);
    for (int i = 0; i <= 31; ++i)
        groupColours[std::size_t(i)] = QColor(FixedColours[std::size_t(i <= 20 ? i : i - 20)]);
    for (int i = 32; i <= 127; ++i)
        groupColours[std::size_t(i)] = QColor(2 * i, 2 * i, 256 - 2 * i);
}

bool BreedingTable::drawGraphStep(QPainter& g, const Generator& generator, qint64 step)
{
    // Everything the drawing reads is checked first, so a failure keeps the last graph whole.
    if (!morphFrom || !morphFrom->isUsable() || !morphTo || !morphTo->isUsable())
        return false;
    if (step < 0 || step > Generator::LastStep)
        return false;
    const ProgramPtr shown = generator.morphSteps[std::size_t(step)];
    if (!shown || !shown->isUsable() || graphPicture.isNull())
        return false;

    marksFrom.clear();
    marksTo.clear();
    marksStep.clear();
    markGroups.clear();
    for (qint64 j = 0; j <= lastRow; ++j) {
        if (!included(j))
            continue;
        const qint64 n = rowByte[std::size_t(j)];
        const ParamDescription* entry = ParameterMap::description(int(n));
        markGroups.push_back(entry ? entry->groupCode : 0);
        marksFrom.push_back(markTop(morphFrom->byteAt(int(n)), entry));
        marksTo.push_back(markTop(morphTo->byteAt(int(n)), entry));
        marksStep.push_back(markTop(shown->byteAt(int(n)), entry));
    }
    fitGraphColumns();
    paintGraph(g);
    return true;
}

void BreedingTable::fitGraphColumns()
{
    lastMark = qint64(marksFrom.size()) - 1;
    // One column per row over the whole width, so the last column lies inside the picture.
    columnSpacing = lastMark >= 0 ? float(double(graphWidth) / double(lastMark + 1)) : 0.0f;
}

void BreedingTable::paintGraph(QPainter& g)
{
    if (lastMark < 1 || graphPicture.isNull())
        return;
    {
        QPainter p(&graphPicture);
        drawMorphBackground(p, QSize(BackgroundWidth, BackgroundHeight));
        p.setBrush(Qt::NoBrush);
        for (qint64 i = 0; i <= lastMark; ++i) {
            const qint64 group = markGroups[std::size_t(i)];
            const QColor colour = group >= 0 && group <= 256 ? groupColours[std::size_t(group)] : QColor(Qt::black);
            p.setPen(QPen(colour, 0));
            const double x = double(i) * double(columnSpacing);
            for (const auto* marks : {&marksFrom, &marksTo, &marksStep})
                p.drawRect(QRectF(x, double((*marks)[std::size_t(i)]), double(columnSpacing), MarkHeight));
        }
    }
    g.drawImage(QPoint(0, 0), graphPicture);
}
