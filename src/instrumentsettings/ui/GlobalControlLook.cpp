#include "instrumentsettings/ui/GlobalControlLook.h"

#include "controls/PanelLook.h"
#include "controls/Pictures.h"
#include "instrumentsettings/GlobalEntry.h"
#include "params/ParameterMap.h"
#include "params/ui/ParamControl.h"
#include "params/ui/ParamPictures.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace GlobalControlLook {

namespace {

constexpr int TextSize = 11;

// The value box: the label's body, its first 200 columns, and its right end, the 3 columns from
// x 236 of the label picture, closing the box at its right edge; the value centred on baseline 12.
constexpr int LabelHeight = 18;
constexpr int LabelBodyWidth = 200;
constexpr int LabelEndLeft = 236;
constexpr int LabelEndWidth = 3;
constexpr int ValueBaseline = 12;
const QColor ValueColour{0xbb, 0xcc, 0xf4};

// The switch: the LED (21 x 19) over its shadow, 2 pixels right and down; the caption right of
// the LED.
const QRect LedPlace{0, 3, 21, 19};
const QRect ShadowPlace{2, 5, 21, 19};
const QColor ShadowColour{0x0a, 0x0a, 0x0a};
const QPoint SwitchCaptionPlace{30, 16};

QFont arial(int size) { return PanelLook::font(QStringLiteral("Arial"), size); }

void drawText(QPainter& p, const QColor& colour, QPoint baseline, const QString& text)
{
    p.setFont(arial(TextSize));
    p.setPen(colour);
    PanelLook::drawText(p, baseline, text);
}

void drawValueBox(QPainter& p, const GlobalEntry& e)
{
    const QPixmap& label = Pictures::globalValueBox();
    const int labelWidth = static_cast<int>(label.deviceIndependentSize().width());
    const int body = std::min(LabelBodyWidth, labelWidth);
    ParamControl::drawPiece(p, QRectF(0, 0, body, LabelHeight), label, QRectF(0, 0, body, LabelHeight));
    ParamControl::drawPiece(p, QRectF(e.description().placeWidth - LabelEndWidth, 0, LabelEndWidth, LabelHeight),
                            label, QRectF(LabelEndLeft, 0, LabelEndWidth, LabelHeight));
    const int w = QFontMetrics(arial(TextSize)).horizontalAdvance(e.valueText());
    const int x = static_cast<int>((e.description().placeWidth - static_cast<float>(w)) / 2.0f);
    drawText(p, ValueColour, QPoint(x, ValueBaseline), e.valueText());
}

// The LED for the value shown: dark at 0, lit at 1 and 2, none for any other value.
const QPixmap* switchLed(int value)
{
    if (value == 0)
        return &Pictures::globalSwitchLedOff();
    if (value == 1 || value == 2)
        return &Pictures::globalSwitchLedLit();
    return nullptr;
}

void drawSwitch(QPainter& p, const GlobalEntry& e)
{
    p.fillRect(ShadowPlace, ShadowColour);
    if (const QPixmap* led = switchLed(e.shownValue()))
        ParamControl::drawPiece(p, LedPlace, *led, QRectF(QPointF(0, 0), LedPlace.size()));
    drawText(p, Qt::white, SwitchCaptionPlace, e.description().captionText);
}

} // namespace

void drawControl(QPainter& p, const GlobalEntry& e)
{
    if (!e.hasPicture() || e.rectWidth() <= 0 || e.rectHeight() <= 0)
        return;
    ParamControl::registerPictures();
    if (e.description().controlKind == ParameterMap::KindKnob) {
        ParamControl::drawControl(p, e); // the knob film, value and caption of every knob
        return;
    }
    p.save();
    p.setClipRect(0, 0, e.rectWidth(), e.rectHeight());
    ParamControl::drawBackground(p, e);
    switch (e.description().controlKind) {
    case ParameterMap::KindValueBox: drawValueBox(p, e); break;
    case ParameterMap::KindLedButton: drawSwitch(p, e); break;
    default: break; // the background only
    }
    p.restore();
}

void drawEntry(QPainter& g, const GlobalEntry& e)
{
    if (!e.isVisible())
        return;
    g.save();
    g.setRenderHint(QPainter::Antialiasing, false);
    g.translate(e.rectLeft(), e.rectTop());
    drawControl(g, e);
    g.restore();
}

} // namespace GlobalControlLook
