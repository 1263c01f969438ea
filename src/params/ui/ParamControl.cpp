#include "params/ui/ParamControl.h"

#include "platform/Settings.h"
#include "controls/PanelLook.h"
#include "controls/Pictures.h"
#include "controls/PictureFactory.h"
#include "model/EditSession.h"
#include "params/ParameterEntries.h"
#include "params/ParameterEntry.h"
#include "params/ParameterMap.h"
#include "params/ui/KnobFilm.h"
#include "params/ui/ParamPictures.h"
#include "params/ui/QtValueMenuPresenter.h"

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

// x at which a text of width w starts when centred on the entry's width.
int centred(const ParameterEntry& e, int w)
{
    return static_cast<int>((e.description().placeWidth - static_cast<float>(w)) / 2.0f);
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

constexpr int KnobTextSize = 10;      // a knob's value text
constexpr int KnobTextBaseline = 48;  // in the gap at the foot of the ring, under the cap
constexpr int KnobTextSmallest = 6;   // smaller is no longer legible
constexpr int CaptionSize = 11;
constexpr int CaptionSmallest = 8;
constexpr int KnobCaptionBaseline = 61;

// Where an entry's caption starts, at its baseline, for a caption of width w.
QPoint captionPlace(const ParameterEntry& e, int w)
{
    const int x = centred(e, w);
    switch (e.description().controlKind) {
    case ParameterMap::KindValueBox: return {x, 30};
    case ParameterMap::KindLedButton: return {30, 12};
    case ParameterMap::KindKnob: return {x, KnobCaptionBaseline};
    case ParameterMap::KindSwitch: return {x, 28};
    default: return {x, 0}; // the other kinds show no caption
    }
}

// The caption's font: 11 pixels, or the largest smaller size at which its ink stays within the
// entry's picture, so that a caption longer than its entry is shown whole.
QFont captionFont(const ParameterEntry& e)
{
    for (int size = CaptionSize;; --size) {
        const QFont font = arial(size);
        const QRect ink = QFontMetrics(font).tightBoundingRect(e.description().captionText);
        const QPoint at = captionPlace(e, textWidth(font, e.description().captionText));
        if (size == CaptionSmallest || (at.x() + ink.left() >= 0 && at.x() + ink.right() < e.rectWidth()))
            return font;
    }
}

// A knob's value text: 10 pixels, centred on the entry, on baseline 48. A text whose ink would
// reach past the entry's edges at that size is drawn at the largest smaller size at which it
// stays whole.
struct KnobText {
    QFont font;
    QPoint baseline;
};

KnobText knobText(const ParameterEntry& e, const QString& text)
{
    for (int size = KnobTextSize;; --size) {
        const QFont font = arial(size);
        const int x = centred(e, textWidth(font, text));
        const QRect ink = QFontMetrics(font).tightBoundingRect(text);
        if (size == KnobTextSmallest || (x + ink.left() >= 0 && x + ink.right() < e.rectWidth()))
            return {font, QPoint(x, KnobTextBaseline)};
    }
}

// Where a knob's film frame stands in the entry.
int knobFrameLeft(const ParameterEntry& e) { return (e.rectWidth() - 50) / 2; }

// LED picture of an LED button or switch for the value shown, or none.
const QPixmap* ledPicture(const ParameterEntry& e)
{
    const int v = e.shownValue();
    if (v == 0)
        return &Pictures::ledButtonOff();
    if (e.description().controlKind == ParameterMap::KindLedButton ? (v == e.description().maxValue || v == 2) : (v == 1 || v == 2))
        return &Pictures::ledButtonLit();
    return nullptr;
}

// The control and its value text.
void paintControl(QPainter& p, const ParameterEntry& e)
{
    drawBackground(p, e);
    switch (e.description().controlKind) {
    case ParameterMap::KindValueBox: {
        drawPiece(p, QRectF(0, 0, 200, 18), Pictures::valueBoxLeft(), QRectF(0, 0, 200, 18));
        drawPiece(p, QRectF(e.description().placeWidth - 14, 0, 14, 18), Pictures::valueBoxRight(),
                  QRectF(0, 0, 14, 18));
        const QFont font = arial(11);
        drawText(p, font, ValueBoxText, centred(e, textWidth(font, e.valueText())), 13, e.valueText());
        break;
    }
    case ParameterMap::KindLedButton:
        if (const QPixmap* led = ledPicture(e))
            drawPiece(p, QRectF(0, 3, 19, 12), *led, QRectF(0, 0, 20, 12));
        break;
    case ParameterMap::KindSwitch:
        if (const QPixmap* led = ledPicture(e))
            drawPiece(p, QRectF((e.rectWidth() - SwitchLedWidth) / 2.0, 3, 20, 11), *led,
                      QRectF(0, 0, 20, 12));
        break;
    case ParameterMap::KindKnob: {
        const int s = KnobFilm::FrameSize;
        drawPiece(p, QRectF(knobFrameLeft(e), 0, s, s), KnobFilm::frame(e.knobFrame()), QRectF(0, 0, s, s));
        const KnobText t = knobText(e, e.valueText());
        drawText(p, t.font, White, t.baseline.x(), t.baseline.y(), e.valueText());
        break;
    }
    default:
        break;
    }
}

// The caption, drawn after the control (over it where they meet).
void paintCaption(QPainter& p, const ParameterEntry& e)
{
    const int kind = e.description().controlKind;
    if (e.captionByHost() || (kind != ParameterMap::KindValueBox && kind != ParameterMap::KindLedButton
                    && kind != ParameterMap::KindKnob && kind != ParameterMap::KindSwitch))
        return;
    const QFont font = captionFont(e);
    const QPoint at = captionPlace(e, textWidth(font, e.description().captionText));
    drawText(p, font, White, at.x(), at.y(), e.description().captionText);
}

// The entry's picture as it stands, made at the screens' pixel ratio; null for an entry without
// one.
QImage drawnPicture(const ParameterEntry& e)
{
    if (!e.hasPicture() || e.rectWidth() <= 0 || e.rectHeight() <= 0)
        return {};
    const qreal ratio = PictureFactory::devicePixelRatio();
    QImage image((QSizeF(e.rectWidth(), e.rectHeight()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    drawControl(p, e);
    return image;
}

// A shown value lets the entry's kept picture go: whatever shows the entry next draws it as it
// stands, and an entry on a panel keeps no picture of its own.
class EntryPainter final : public ParameterEntryPainter {
public:
    void paint(ParameterEntry& e) override { e.keepPicture(QImage()); }
};

// The painter and the presenter keep nothing: one of each serves every set of entries.
EntryPainter entryPainter;
QtValueMenuPresenter menuPresenter;

// Passes the candidate value on (limited to the range; only a change is sent).

} // namespace

void install(ParameterEntries& entries)
{
    registerPictures();
    entries.setPainter(&entryPainter);
    entries.setValueMenuPresenter(&menuPresenter);
}

void drawPiece(QPainter& p, const QRectF& target, const QPixmap& pm, const QRectF& source)
{
    if (pm.isNull())
        return;
    const qreal r = pm.devicePixelRatio();
    p.drawPixmap(target, pm,
                 QRectF(source.x() * r, source.y() * r, source.width() * r, source.height() * r));
}

void drawBackground(QPainter& p, const ParameterEntry& e)
{
    const QRect place(e.rectLeft() + e.parentLeft(), e.rectTop() + e.parentTop(), e.rectWidth(), e.rectHeight());
    if (!QRect(QPoint(0, 0), PanelBackgroundSize).contains(place)) {
        p.save();
        p.translate(-place.topLeft());
        PanelLook::fillBrushed(p, place);
        p.restore();
    }
    drawPanelGround(p, QPoint(0, 0), place);
}

void drawControl(QPainter& p, const ParameterEntry& e)
{
    if (!e.hasPicture() || e.rectWidth() <= 0 || e.rectHeight() <= 0)
        return;
    registerPictures();
    p.save();
    p.setClipRect(0, 0, e.rectWidth(), e.rectHeight());
    paintControl(p, e);
    paintCaption(p, e);
    p.restore();
}

const QImage& picture(ParameterEntry& e)
{
    if (e.picture().isNull())
        e.keepPicture(drawnPicture(e));
    return e.picture();
}

void drawEntry(QPainter& g, const ParameterEntry& e)
{
    if (!e.isVisible())
        return;
    if (!e.picture().isNull()) {
        g.drawImage(QPointF(e.rectLeft(), e.rectTop()), e.picture());
        return;
    }
    const QImage drawn = drawnPicture(e);
    if (!drawn.isNull())
        g.drawImage(QPointF(e.rectLeft(), e.rectTop()), drawn);
}

void drawEntryAt(QPainter& g, ParameterEntry& e, int left, int top)
{
    const int keptLeft = e.rectLeft(), keptTop = e.rectTop();
    e.setRect(left, top, e.rectWidth(), e.rectHeight());
    const QImage drawn = drawnPicture(e); // with the background of the other place
    e.setRect(keptLeft, keptTop, e.rectWidth(), e.rectHeight());
    if (!drawn.isNull())
        g.drawImage(QPointF(left, top), drawn);
}

// --- input ---

bool pressAt(ParameterEntry& e, int x, int y)
{
    e.startPress(x, y);
    switch (e.description().controlKind) {
    case ParameterMap::KindValueBox:
        if (y < ValueBoxZone) {
            e.pressBox();
            return true;
        }
        return false;
    case ParameterMap::KindKnob:
        e.startDrag();
        return true;
    case ParameterMap::KindLedButton:
        if (x < LedButtonZone)
            e.sendChange(e.shownValue() == 0 ? e.description().maxValue : e.description().minValue);
        return false;
    case ParameterMap::KindSwitch: {
        const double m = (e.rectWidth() - SwitchLedWidth) / 2.0;
        if (m < x && x < m + SwitchLedWidth)
            e.sendChange(e.shownValue() == 0 ? 1 : 0);
        return false;
    }
    default:
        return false;
    }
}

void dragTo(const platform::Settings& settings, ParameterEntry& e, int x, int y)
{
    if (!e.dragging() || e.description().controlKind != ParameterMap::KindKnob)
        return;
    const int motion = settings.preference(platform::Settings::KnobMotion);
    switch (motion) {
    case KnobCircular: {
        const int turn = knobOffsetAt(e, x, y, knobCentre(e));
        if (turn < 0)
            return; // exactly on the centre: no angle, no change
        const int v = e.limited(turn + e.description().minValue);
        if (v == e.shownValue())
            return;
        // A knob at an end of its range does not jump across the gap at the bottom of the
        // sweep to the far half: the pointer has to come back through the middle first.
        const double half = (e.description().minValue + e.description().maxValue) / 2.0;
        if (e.shownValue() == e.description().maxValue && v < half)
            return;
        if (e.shownValue() == e.description().minValue && v > half)
            return;
        e.sendChange(v);
        return;
    }
    case KnobVertical:
    case KnobVerticalHorizontal: {
        const double step = e.description().maxValue < 15 ? 15.0 : 1.0; // small ranges: 15 pixels a step
        int v = e.dragStartValue() - static_cast<int>(std::trunc((y - e.pressY()) / step));
        if (motion == KnobVerticalHorizontal)
            v += static_cast<int>(std::trunc((x - e.pressX()) / step));
        e.sendChange(v);
        return;
    }
    default:
        return;
    }
}

void releaseAt(ParameterEntry& e, int /*x*/, int y)
{
    if (e.description().controlKind == ParameterMap::KindValueBox && e.boxPressed() && y < ValueBoxZone) {
        if (e.description().offset == SeqLayoutOffset) {
            e.toggle();
        } else {
            e.requestValueMenu();
        }
    }
    e.endPress();
}

bool turnWheel(const platform::Settings& settings, ParameterEntry& e, int notches)
{
    if (notches == 0)
        return false;
    if (e.description().offset == SeqNotesOffset)
        e.sendChange(notches > 0 ? e.description().maxValue : e.description().minValue);
    else
        e.sendChange(settings.wheelStepped(e.shownValue(), notches));
    return false;
}

QPoint knobCentre(const ParameterEntry& e)
{
    return {knobFrameLeft(e) + KnobFilm::CentreX, KnobFilm::CentreY};
}

int knobOffsetAt(const ParameterEntry& e, int x, int y, QPoint centre)
{
    const int dx = x - centre.x();
    const int dy = y - centre.y(); // screen y grows downward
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
    const float perDegree = static_cast<float>((e.description().maxValue - e.description().minValue) / 290.0);
    const float turn = perDegree * g;
    return static_cast<int>(turn);
}

} // namespace ParamControl
