#include "generator/BreedingTable.h"
#include "generator/Generator.h"
#include "controls/PanelLook.h"
#include "controls/PictureCatalogue.h"
#include "controls/PictureFactory.h"
#include "params/ParamDescription.h"
#include "params/ParameterMap.h"

#include <QPainter>

namespace {

constexpr int BackgroundWidth = 607;
constexpr int BackgroundHeight = 170; // the graph uses the top 130 rows, the XY pad 170 x 170
constexpr int MarkHeight = 4;

// Colours of the group codes 0-31 (RRGGBB); 21-31 repeat 1-11.
constexpr std::array<QRgb, 21> FixedColours{
    0xFFFFFF, 0x11EEE9, 0xEDCE96, 0xFF8000, 0xFFFF00, 0x00FFFF, 0x00FF40, 0xFD93BB, 0xFF8040, 0xC0C0C0, 0x20B7FF,
    0xFFA54A, 0x35FF35, 0xFF9DCE, 0x9F9FFF, 0xC2BFF0, 0xF0F000, 0xCCCCFF, 0xDDEEEA, 0xC0C0C0, 0xC0C0C0,
};

// The mark's height for a byte: the value itself, halved (rounded down) for wide parameters.
int markTop(int value, const ParamDescription* entry)
{
    if (entry && entry->maxValue < 128)
        return value;
    return int(double(value) / 2.0);
}

} // namespace

void BreedingTable::registerPictures()
{
    PictureFactory::registerOnce([] {
        PictureFactory::registerPicture(PictureFile::morphGraphGround(), QSize(BackgroundWidth, BackgroundHeight),
                                        &BreedingTable::drawMorphBackground);
    });
}

void BreedingTable::drawMorphBackground(QPainter& g, QSize size)
{
    const QRect all(QPoint(0, 0), size);
    g.fillRect(all, PanelLook::PanelDeep);
    // Faint value lines every 16 pixels and column lines every 32, as on a measuring screen.
    const QColor line(0x33, 0x3a, 0x3e);
    for (int y = 16; y < size.height(); y += 16)
        PanelLook::pixelLine(g, 0, y, size.width() - 1, y, line);
    for (int x = 32; x < size.width(); x += 32)
        PanelLook::pixelLine(g, x, 0, x, size.height() - 1, line);
}

void BreedingTable::initGraph(int left, int top, int width, int height)
{
    graphLeft_ = left;
    graphTop_ = top;
    graphWidth_ = width;
    graphPicture_ = width > 0 && height > 0 ? QImage(width, height, QImage::Format_ARGB32) : QImage();
    if (!graphPicture_.isNull())
        graphPicture_.fill(Qt::black);
    for (int i = 0; i <= 31; ++i)
        groupColours_[std::size_t(i)] = QColor(FixedColours[std::size_t(i <= 20 ? i : i - 20)]);
    for (int i = 32; i <= 127; ++i)
        groupColours_[std::size_t(i)] = QColor(2 * i, 2 * i, 256 - 2 * i);
}

bool BreedingTable::drawGraphStep(QPainter& g, const Generator& generator, int step)
{
    // Everything the drawing reads is checked first, so a failure keeps the last graph whole.
    if (!morphFrom_ || !morphFrom_->isUsable() || !morphTo_ || !morphTo_->isUsable())
        return false;
    if (step < 0 || step > Generator::LastStep)
        return false;
    const ProgramPtr shown = generator.morphStep(step);
    if (!shown || !shown->isUsable() || graphPicture_.isNull())
        return false;

    marks_.clear();
    for (int j = 0; j <= lastRow_; ++j) {
        if (!included(j))
            continue;
        const int n = rowByte(j);
        const ParamDescription* entry = ParameterMap::description(n);
        marks_.push_back(Mark{markTop(morphFrom_->byteAt(n), entry), markTop(morphTo_->byteAt(n), entry),
                              markTop(shown->byteAt(n), entry), entry ? int(entry->groupCode) : 0});
    }
    fitGraphColumns();
    paintGraph(g);
    return true;
}

void BreedingTable::fitGraphColumns()
{
    // One column per row over the whole width, so the last column lies inside the picture.
    columnSpacing_ = !marks_.empty() ? float(double(graphWidth_) / double(marks_.size())) : 0.0f;
}

void BreedingTable::paintGraph(QPainter& g)
{
    if (marks_.size() < 2 || graphPicture_.isNull())
        return;
    {
        QPainter p(&graphPicture_);
        drawMorphBackground(p, QSize(BackgroundWidth, BackgroundHeight));
        // Each mark is the outline of a rectangle on whole pixels, as wide as a column (the
        // spacing, its fraction dropped) and MarkHeight rows high, from the column's left edge.
        const int markWidth = int(columnSpacing_);
        for (std::size_t i = 0; i < marks_.size(); ++i) {
            const Mark& mark = marks_[i];
            const QColor colour = mark.group >= 0 && mark.group <= 256 ? groupColours_[std::size_t(mark.group)] : QColor(Qt::black);
            const int x = int(double(i) * double(columnSpacing_));
            for (const int top : {mark.from, mark.to, mark.step})
                PanelLook::pixelFrame(p, x, top, markWidth, MarkHeight, colour);
        }
    }
    g.drawImage(QPoint(0, 0), graphPicture_);
}
