/*
 * Draws the sequencer's slider strips and caption cells in code and serves them to the canvases as
 * images. registerPictures hands each drawing to PictureFactory under its picture file name.
 * image() calls it before every lookup and finds the name among the seven it knows. It renders the
 * picture and converts it to RGB32 on first use, then returns the cached copy, or a static null
 * image for a name it does not know. The slider accessors take a style 0-3: note, value, velocity,
 * slew.
 */
#include "sequencer/ui/SeqArtwork.h"

#include "controls/PanelLook.h"
#include "controls/PictureCatalogue.h"
#include "controls/PictureFactory.h"

#include <QPainter>
#include <array>

namespace SeqArtwork {

namespace {

// Bar colours by slider style: note amber, value cyan, velocity green, slew violet.
const std::array<QColor, 4> BarColour{QColor(0xe8, 0x9a, 0x2c), QColor(0x3c, 0xc0, 0xd8),
                                      QColor(0x6c, 0xc8, 0x4a), QColor(0xa0, 0x7c, 0xe0)};
const QColor SlotGround(0x1c, 0x1d, 0x1f);
const QColor TiedGround(0x24, 0x2a, 0x33);
const QColor RowMark(0x44, 0x46, 0x4c);

// One column: the slot of the slider with the rest and reset rows under it (rows 152-163 and
// 168 on, where the canvas's hit zones lie), filled with the bar colour when `bar`.
void drawColumn(QPainter& p, int left, bool tied, bool bar, const QColor& colour, bool centreLine)
{
    // Layers from the back: the deep panel, the 140-pixel slot, the inset bar, the centre line at
    // y 71, then the rest row mark at 152-163 and the darker reset row mark from 168.
    p.fillRect(left, 0, ColumnWidth, ColumnHeight, PanelLook::PanelDeep);
    p.fillRect(left + 2, 0, ColumnWidth - 4, 140, tied ? TiedGround : SlotGround);
    if (bar)
        p.fillRect(left + 3, 0, ColumnWidth - 6, 140, colour);
    if (centreLine)
        p.fillRect(left + 2, 71, ColumnWidth - 4, 1, PanelLook::CaptionGrey);
    p.fillRect(left + 4, 152, ColumnWidth - 8, 12, RowMark);
    p.fillRect(left + 4, 168, ColumnWidth - 8, 9, RowMark.darker(130));
}

void drawStrip(QPainter& p, int style)
{
    p.fillRect(0, 0, StripWidth, ColumnHeight, PanelLook::PanelDeep);
    // style indexes BarColour directly, so only 0-3 can be drawn; registerPictures passes no
    // other.
    const QColor bar = BarColour[static_cast<size_t>(style)];
    const bool centre = style == 1;
    // Four columns 30 pixels apart: empty, filled, tied and empty, tied and filled with a lighter
    // bar; only the value style gets the centre line.
    drawColumn(p, 0, false, false, bar, centre);
    drawColumn(p, 30, false, true, bar, centre);
    drawColumn(p, 60, true, false, bar, centre);
    drawColumn(p, 90, true, true, bar.lighter(120), centre);
}

// The pictures as the canvases read them, converted once and kept until quit: they are drawn in
// code from the drawings registered here, so they never change.
std::array<QImage, 7> cache;

const QImage& image(const QString& file)
{
    static const std::array<QString, 7> names{
        sliderFile(0), sliderFile(1), sliderFile(2), sliderFile(3), PictureFile::sequencerCaptionMiddle(),
        PictureFile::sequencerCaptionLeft(), PictureFile::sequencerCaptionRight()};
    registerPictures();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == file) {
            // cache[i] pairs with names[i]; a null entry means the picture has not been rendered
            // yet.
            if (cache[i].isNull())
                cache[i] = PictureFactory::picture(file, 1.0).toImage().convertToFormat(QImage::Format_RGB32);
            return cache[i];
        }
    static const QImage none;
    return none;
}

} // namespace

void registerPictures()
{
    PictureFactory::registerOnce([] {
        for (int style = 0; style < 4; ++style)
            PictureFactory::registerPicture(sliderFile(style), QSize(StripWidth, ColumnHeight),
                                            [style](QPainter& p, QSize) { drawStrip(p, style); });
        // The middle caption cell is 29 by 16 with a lighter top line and a shadow bottom line;
        // the 2-pixel ends share one drawing for left and right.
        const QColor cell(0x50, 0x52, 0x58);
        PictureFactory::registerPicture(PictureFile::sequencerCaptionMiddle(), QSize(29, 16), [cell](QPainter& p, QSize s) {
            p.fillRect(0, 0, s.width(), s.height(), cell);
            p.fillRect(0, 0, s.width(), 1, cell.lighter(140));
            p.fillRect(0, s.height() - 1, s.width(), 1, PanelLook::KeyShadow);
        });
        auto end = [cell](QPainter& p, QSize s) {
            p.fillRect(0, 0, s.width(), s.height(), PanelLook::KeyShadow);
            p.fillRect(0, 1, s.width(), s.height() - 2, cell.lighter(120));
        };
        PictureFactory::registerPicture(PictureFile::sequencerCaptionLeft(), QSize(2, 16), end);
        PictureFactory::registerPicture(PictureFile::sequencerCaptionRight(), QSize(2, 16), end);
    });
}

QString sliderFile(int style)
{
    switch (style) {
    case 0: return PictureFile::sequencerNoteStrip();
    case 1: return PictureFile::sequencerValueStrip();
    case 2: return PictureFile::sequencerVelocityStrip();
    case 3: return PictureFile::sequencerSlewStrip();
    // Any other style gives an empty name.
    default: return {};
    }
}

const QImage& slider(int style) { return image(sliderFile(style)); }
const QImage& captionMiddle() { return image(PictureFile::sequencerCaptionMiddle()); }
const QImage& captionLeft() { return image(PictureFile::sequencerCaptionLeft()); }
const QImage& captionRight() { return image(PictureFile::sequencerCaptionRight()); }

} // namespace SeqArtwork
