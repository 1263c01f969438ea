#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QRect>

class QPainter;

// The one palette of the instrument's front panel that every drawn picture and control keeps:
// dark charcoal panels with a faint brushed texture, light grey captions, white values, red
// LEDs, raised dark keys with light legends.
namespace PanelLook {

inline const QColor Panel{0x2a, 0x2b, 0x2e};      // panel ground
inline const QColor PanelDeep{0x1c, 0x1d, 0x1f};  // recesses, bezels
inline const QColor CaptionGrey{0xb8, 0xbc, 0xc2}; // section titles and captions
inline const QColor ValueWhite{0xff, 0xff, 0xff};  // values
inline const QColor KeyLegend{0xe6, 0xe6, 0xe6};   // text on the raised keys
inline const QColor KeyTop{0x55, 0x57, 0x5d};      // key face, top of the gradient
inline const QColor KeyBottom{0x33, 0x34, 0x39};   // key face, bottom of the gradient
inline const QColor KeyHighlight{0x78, 0x7a, 0x80}; // lit upper and left edge of a key
inline const QColor KeyShadow{0x12, 0x12, 0x14};   // dark lower and right edge of a key
inline const QColor LedLit{0xff, 0x2d, 0x1e};
inline const QColor LedDim{0x4a, 0x1a, 0x18};

// Fills `rect` with the panel ground and its faint horizontal brushing. The brushing follows
// the absolute pixel rows, so neighbouring panels join without a seam.
void fillBrushed(QPainter& p, const QRect& rect, const QColor& ground = Panel);
// The piece `source` of what fillBrushed draws over `whole`, with the piece's top-left corner
// at `at`: a picture of the brushed ground shown without keeping the picture. Only the part of
// the piece inside `whole` is drawn.
void drawBrushedPiece(QPainter& p, QPoint at, const QRect& source, const QRect& whole,
                      const QColor& ground = Panel);

// A one-pixel line along a row or column, filled so it stays on whole pixels at any device
// pixel ratio: from (x1, y1) to (x2, y2) inclusive, with x1 == x2 or y1 == y2.
void pixelLine(QPainter& p, int x1, int y1, int x2, int y2, const QColor& c);
// The outline of a w x h rectangle at (x, y), one pixel wide, inside the rectangle.
void pixelFrame(QPainter& p, int x, int y, int w, int h, const QColor& c);
// A w x h rectangle at (x, y) whose corners are quarters of an ellipse `arc` pixels across, on
// whole pixels: a pixel belongs to it when its centre lies within the rounded shape. Filled, and
// its outline one pixel wide along the inside of its edge (nothing outside the rectangle).
void fillPixelRoundedRect(QPainter& p, int x, int y, int w, int h, int arc, const QColor& c);
void pixelRoundedFrame(QPainter& p, int x, int y, int w, int h, int arc, const QColor& c);

// Draws a raised key face over `rect`. `openLeft`/`openRight` leave that side without its
// edge, for the pieces of a key that is put together from a left and a right part.
void drawKey(QPainter& p, const QRectF& rect, bool openLeft = false, bool openRight = false);

// Draws a round panel LED (bezel and lamp) into `rect`, lit or dark.
void drawLed(QPainter& p, const QRectF& rect, bool lit);

// Every font of the editor comes from here. A text size of the windows' layouts is a size in
// pixels, as the panel layouts count their text sizes (a baseline 11 pixels below the top for
// an 11-point caption), so the windows' fixed sizes hold on any screen and platform. "System"
// names the application's own font family.
QFont font(const QString& family, int pixelSize, bool bold = false);

// The font at the largest pixel size, from its own down to `smallest`, at which `text` is no
// wider than `room`: for a box too narrow for every text it shows (a name of the full 20
// characters) at the font's own size. The smallest size when none fits.
QFont fittingFont(const QFont& font, const QString& text, int room, int smallest);

// The application font: "System" at 12 pixels. Set once at start-up, it is the font of every
// widget that sets none of its own.
constexpr int SystemTextSize = 12;
void useApplicationFont();

// Draws a text as QPainter::drawText does, from its baseline or within a box (one line), and
// tells the text probe. Texts drawn into pictures are drawn through here, so that what a
// picture shows of its texts can be looked at.
void drawText(QPainter& p, const QPointF& baseline, const QString& text);
void drawText(QPainter& p, const QRectF& box, int flags, const QString& text);

// Hears of every text drawText draws, with the painter it is drawn with (font, transform, clip
// and device as they are at that moment). None by default; tests install one.
class TextProbe {
public:
    virtual ~TextProbe() = default;
    virtual void drawn(const QPainter& p, const QPointF& baseline, const QString& text) = 0;
};
void setTextProbe(TextProbe* probe);

// A copy of the picture with every colour channel shifted by `amount` (-255..255) and limited
// to 0..255; transparency is kept. Lighter and darker faces of pressed keys come from here.
QImage changeBrightness(const QImage& image, int amount);
QPixmap changeBrightness(const QPixmap& picture, int amount);
// A copy of the picture dimmed as a lamp dims: every colour channel scaled by
// (255 - amount) / 255 (amount 0..255), so white loses `amount` while dark tones keep their
// differences instead of all turning black; transparency is kept.
QImage dimmed(const QImage& image, int amount);

// A key face put together as the picture buttons do: `left` drawn at (0, 0), `right` at
// (width - 10, 0), both at their own size, darkened by 30 while `down`.
QPixmap composeKeyFace(const QPixmap& left, const QPixmap& right, QSize size, bool down,
                       qreal devicePixelRatio);

} // namespace PanelLook
