#include "params/ui/ParamControl.h"

#include "platform/Settings.h"
#include "controls/PanelLook.h"
#include "controls/PictureFactory.h"
#include "model/Declaration_Module.h"
#include "params/ParameterEntries.h"
#include "params/QrvVirCont.h"
#include "params/Vir2Module.h"
#include "params/ui/KnobFilm.h"
#include "params/ui/ParamPictures.h"
#include "params/ui/QMenuPresenter.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <utility>

namespace ParamControl {

namespace {

// --- pictures and texts ---

constexpr int ValueBoxZone = 18;   // a value box reacts to the top 18 pixels
constexpr int LedButtonZone = 25;  // an LED button reacts left of x = 25
constexpr int SwitchLedWidth = 20;
constexpr int SeqLayoutOffset = 414; // the sequencer-layout box toggles instead of a menu
constexpr int SeqNotesOffset = 398;  // "Notes On/Off": the wheel jumps between its ends

const QColor ValueBoxText{0xb6, 0xff, 0xfd};
const QColor White{0xff, 0xff, 0xff};

const QPixmap& picture(const char* name)
{
    return PictureFactory::picture(QString::fromLatin1(name));
}

// Draws the piece `source` (in the picture's own units) of a picture into `target`.
void drawPiece(QPainter& p, const QRectF& target, const QPixmap& pm, const QRectF& source)
{
    if (pm.isNull())
        return;
    const qreal r = pm.devicePixelRatio();
    p.drawPixmap(target, pm,
                 QRectF(source.x() * r, source.y() * r, source.width() * r, source.height() * r));
}

// x at which a text of width w starts when centred on the entry's width.
int centred(const QrvVirCont& e, int w)
{
    return static_cast<int>((e.description().mWidth - static_cast<float>(w)) / 2.0f);
}

void drawText(QPainter& p, const QFont& font, const QColor& colour, int x, int baseline,
              const QString& text)
{
    p.setFont(font);
    p.setPen(colour);
    PanelLook::drawText(p, QPointF(x, baseline), text);
}

int textWidth(const QFont& font, const QString& text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

QFont arial(int size) { return PanelLook::font(QStringLiteral("Arial"), size); }

constexpr int KnobTextSize = 10;      // the size of a knob's value text when it fits
constexpr int KnobTextSmallest = 6;   // smaller is no longer legible
constexpr int CaptionSize = 11;
constexpr int CaptionSmallest = 8;
constexpr int KnobCaptionBaseline = 61;

// Where an entry's caption starts, at its baseline, for a caption of width w.
QPoint captionPlace(const QrvVirCont& e, int w)
{
    const int x = centred(e, w);
    switch (e.description().CntType) {
    case Vir2Module::KindValueBox: return {x, 30};
    case Vir2Module::KindLedButton: return {30, 12};
    case Vir2Module::KindKnob: return {x, KnobCaptionBaseline};
    case Vir2Module::KindSwitch: return {x, 28};
    default: return {x, 0}; // the other kinds show no caption
    }
}

// The caption's font: 11 pixels, or the largest smaller size at which its ink stays within the
// entry's picture, so that a caption longer than its entry is shown whole.
QFont captionFont(const QrvVirCont& e)
{
    for (int size = CaptionSize;; --size) {
        const QFont font = arial(size);
        const QRect ink = QFontMetrics(font).tightBoundingRect(e.description().Caption);
        const QPoint at = captionPlace(e, textWidth(font, e.description().Caption));
        if (size == CaptionSmallest || (at.x() + ink.left() >= 0 && at.x() + ink.right() < e.Width))
            return font;
    }
}

// Where a knob's value text goes and at which size: in the gap below the ring's ends and above
// the caption, with a clear pixel row between value and caption, no wider than the ring. The
// largest size up to 10 pixels whose ink fits, by the font's metrics; the smallest size when
// none does.
struct KnobText {
    QFont font;
    QPoint baseline;
};

KnobText knobText(const QrvVirCont& e, const QString& text)
{
    const int top = KnobFilm::RingBottom() + 1;
    const int captionTop = e.NoCap || e.description().Caption.trimmed().isEmpty()
                               ? e.Height
                               : KnobCaptionBaseline + QFontMetrics(captionFont(e)).tightBoundingRect(e.description().Caption).top();
    const int bottom = captionTop - 2;
    const int widest = int(2 * KnobFilm::RingRadius + KnobFilm::RingWidth);
    for (int size = KnobTextSize;; --size) {
        const QFont font = arial(size);
        const QFontMetrics m(font);
        const QRect ink = m.tightBoundingRect(text);
        const bool fits = ink.width() <= widest && ink.height() <= bottom - top + 1;
        if (fits || size == KnobTextSmallest) {
            // The ink's top on the gap's top, centred on the knob as the ink itself is.
            const int x = static_cast<int>((e.description().mWidth - static_cast<float>(ink.width())) / 2.0f) - ink.left();
            return {font, QPoint(x, top - ink.top())};
        }
    }
}

// The piece of the panel background under the entry, so the picture sits on the panel without
// a seam. Where the background picture does not reach, the panel's brushed ground is drawn at
// the same panel coordinates.
void drawBackground(QPainter& p, const QrvVirCont& e)
{
    const QRect place(e.Left + e.ParentLeft, e.Top + e.ParentTop, e.Width, e.Height);
    if (!QRect(QPoint(0, 0), PanelBackgroundSize).contains(place)) {
        p.save();
        p.translate(-place.topLeft());
        PanelLook::fillBrushed(p, place);
        p.restore();
    }
    drawPanelGround(p, QPoint(0, 0), place);
}

// LED picture of an LED button or switch for the value shown, or none.
const QPixmap* ledPicture(const QrvVirCont& e)
{
    const int v = e.xValue;
    if (v == 0)
        return &picture("LED_Rect0.png");
    if (e.description().CntType == Vir2Module::KindLedButton ? (v == e.description().Max || v == 2) : (v == 1 || v == 2))
        return &picture("LED_Rect1.png");
    return nullptr;
}

// The control and its value text.
void PaintCnt(QPainter& p, const QrvVirCont& e)
{
    drawBackground(p, e);
    switch (e.description().CntType) {
    case Vir2Module::KindValueBox: {
        drawPiece(p, QRectF(0, 0, 200, 18), picture("LabelBoxL.png"), QRectF(0, 0, 200, 18));
        drawPiece(p, QRectF(e.description().mWidth - 14, 0, 14, 18), picture("LabelBoxR.png"),
                  QRectF(0, 0, 14, 18));
        const QFont font = arial(11);
        drawText(p, font, ValueBoxText, centred(e, textWidth(font, e.xCaption)), 13, e.xCaption);
        break;
    }
    case Vir2Module::KindLedButton:
        if (const QPixmap* led = ledPicture(e))
            drawPiece(p, QRectF(0, 3, 19, 12), *led, QRectF(0, 0, 20, 12));
        break;
    case Vir2Module::KindSwitch:
        if (const QPixmap* led = ledPicture(e))
            drawPiece(p, QRectF((e.Width - SwitchLedWidth) / 2.0, 3, 20, 11), *led,
                      QRectF(0, 0, 20, 12));
        break;
    case Vir2Module::KindKnob: {
        const int frame = e.KnobIndex;
        const int s = KnobFilm::FrameSize;
        drawPiece(p, QRectF((e.Width - 50) / 2, 0, s, s), Additions_Module::KnobFilmImage(),
                  QRectF(s * frame, 0, s, s));
        const KnobText t = knobText(e, e.xCaption);
        drawText(p, t.font, White, t.baseline.x(), t.baseline.y(), e.xCaption);
        break;
    }
    default:
        break;
    }
}

// The caption, drawn after the control (over it where they meet).
void PaintCap(QPainter& p, const QrvVirCont& e)
{
    const int kind = e.description().CntType;
    if (e.NoCap || (kind != Vir2Module::KindValueBox && kind != Vir2Module::KindLedButton
                    && kind != Vir2Module::KindKnob && kind != Vir2Module::KindSwitch))
        return;
    const QFont font = captionFont(e);
    const QPoint at = captionPlace(e, textWidth(font, e.description().Caption));
    drawText(p, font, White, at.x(), at.y(), e.description().Caption);
}

// Draws an entry into its own picture, made at the screens' pixel ratio.
class EntryPainter final : public QrvVirContPainter {
public:
    void Paint(QrvVirCont& e) override
    {
        if (!e.HasPicture || e.Width <= 0 || e.Height <= 0)
            return;
        const qreal ratio = PictureFactory::devicePixelRatio();
        const QSize pixels = (QSizeF(e.Width, e.Height) * ratio).toSize();
        if (e.ImageX.size() != pixels || e.ImageX.devicePixelRatio() != ratio) {
            e.ImageX = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            e.ImageX.setDevicePixelRatio(ratio);
        }
        e.ImageX.fill(Qt::transparent);
        QPainter p(&e.ImageX);
        drawControl(p, e);
    }
};

// The painter and the presenter keep nothing: one of each serves every set of entries.
EntryPainter entryPainter;
QMenuPresenter menuPresenter;

// Passes the candidate value on (limited to the range; only a change is sent).
void send(QrvVirCont& e, int value) { e.Send_Change(value); }

} // namespace

void install(ParameterEntries& entries)
{
    registerPictures();
    entries.setPainter(&entryPainter);
    entries.setValueMenuPresenter(&menuPresenter);
}

void drawControl(QPainter& p, const QrvVirCont& e)
{
    if (!e.HasPicture || e.Width <= 0 || e.Height <= 0)
        return;
    registerPictures();
    p.save();
    p.setClipRect(0, 0, e.Width, e.Height);
    PaintCnt(p, e);
    PaintCap(p, e);
    p.restore();
}

void GetImage(QPainter& g, const QrvVirCont& e)
{
    if (e.Visible && !e.ImageX.isNull())
        g.drawImage(QPointF(e.Left, e.Top), e.ImageX);
}

void GetImageLT(QPainter& g, QrvVirCont& e, int left, int top)
{
    const int keptLeft = std::exchange(e.Left, left);
    const int keptTop = std::exchange(e.Top, top);
    e.setValue(e.xValue, false); // repaint with the background of the other place
    if (!e.ImageX.isNull())
        g.drawImage(QPointF(left, top), e.ImageX);
    e.Left = keptLeft;
    e.Top = keptTop;
}

// --- input ---

bool MouseDown(QrvVirCont& e, int x, int y)
{
    e.X_onMouseDown = x;
    e.Y_onMouseDown = y;
    switch (e.description().CntType) {
    case Vir2Module::KindValueBox:
        if (y < ValueBoxZone) {
            e.DownOn = true;
            return true;
        }
        return false;
    case Vir2Module::KindKnob:
        e.DragOn = true;
        e.bValue = e.xValue;
        return true;
    case Vir2Module::KindLedButton:
        if (x < LedButtonZone)
            send(e, e.xValue == 0 ? e.description().Max : e.description().Min);
        return false;
    case Vir2Module::KindSwitch: {
        const double m = (e.Width - SwitchLedWidth) / 2.0;
        if (m < x && x < m + SwitchLedWidth)
            send(e, e.xValue == 0 ? 1 : 0);
        return false;
    }
    default:
        return false;
    }
}

void MouseDrag(const Settings& settings, QrvVirCont& e, int x, int y)
{
    if (!e.DragOn || e.description().CntType != Vir2Module::KindKnob)
        return;
    const int motion = settings.preference(Settings::KnobMotion);
    switch (motion) {
    case KnobCircular: {
        const int turn = KnobImg_Turn(e, x, y, e.Width / 2);
        if (turn < 0)
            return; // exactly on the centre: no angle, no change
        const int v = e.limited(turn + e.description().Min);
        if (v == e.xValue)
            return;
        // A knob at an end of its range does not jump across the gap at the bottom of the
        // sweep to the far half: the pointer has to come back through the middle first.
        const double half = (e.description().Min + e.description().Max) / 2.0;
        if (e.xValue == e.description().Max && v < half)
            return;
        if (e.xValue == e.description().Min && v > half)
            return;
        send(e, v);
        return;
    }
    case KnobVertical:
    case KnobVerticalHorizontal: {
        const double step = e.description().Max < 15 ? 15.0 : 1.0; // small ranges: 15 pixels a step
        int v = e.bValue - static_cast<int>(std::trunc((y - e.Y_onMouseDown) / step));
        if (motion == KnobVerticalHorizontal)
            v += static_cast<int>(std::trunc((x - e.X_onMouseDown) / step));
        send(e, v);
        return;
    }
    default:
        return;
    }
}

void MouseUp(QrvVirCont& e, int /*x*/, int y)
{
    if (e.description().CntType == Vir2Module::KindValueBox && e.DownOn && y < ValueBoxZone) {
        if (e.description().xIndex == SeqLayoutOffset) {
            e.toggle();
        } else {
            e.RequestValueMenu();
        }
    }
    e.DragOn = false;
    e.DownOn = false;
}

bool MouseWheel(const Settings& settings, QrvVirCont& e, int notches)
{
    if (notches == 0)
        return false;
    if (e.description().xIndex == SeqNotesOffset)
        send(e, notches > 0 ? e.description().Max : e.description().Min);
    else
        send(e, settings.wheelStepped(e.xValue, notches));
    return false;
}

int KnobImg_Turn(const QrvVirCont& e, int x, int y, int centre)
{
    const int dx = x - centre;
    const int dy = y - centre; // screen y grows downward
    if (dx == 0 && dy == 0)
        return -1;
    // Pointer angle from straight down, clockwise on screen: down 0, left 90, up 180, right 270.
    float theta = 0.0f;
    if (dy == 0) {
        theta = dx < 0 ? 90.0f : 270.0f;
    } else {
        const float b = static_cast<float>(std::atan(double(dx) / double(dy)) * 57.295828);
        if (dx == 0)
            theta = dy > 0 ? 0.0f : 180.0f;
        else if (dy < 0)
            theta = 180.0f - b;
        else
            theta = dx < 0 ? -b : 360.0f - b;
    }
    float g = theta - 35.0f;
    if (g < 0.0f)
        g = 0.0f;
    if (g > 290.0f)
        g = 290.0f;
    const float perDegree = static_cast<float>((e.description().Max - e.description().Min) / 290.0);
    const float turn = perDegree * g;
    return static_cast<int>(turn);
}

} // namespace ParamControl
