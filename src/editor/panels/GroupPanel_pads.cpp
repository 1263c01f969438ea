// The drag zones of two panels. SLIDERS mirrors the instrument's two touch sliders (each a strip
// with a column of nine LEDs for its position and one for its pressure) and adds a square pad
// that sets both positions at once. FILTER ROUTE carries a pad that sets "Ser/Par Mix" (byte 86,
// vertical) and "Norm BP" (byte 98, horizontal) together. Both pads map their 88-pixel square to
// the values 0-127 and show the values as a cross of two lines.
#include "editor/panels/GroupPanel.h"

#include "controls/PanelLook.h"
#include "controls/PictureFactory.h"
#include "controls/Pictures.h"
#include "editor/panels/PanelDrawing.h"
#include "midi/TouchSliders.h"
#include "params/ParameterEntry.h"
#include "params/ParameterMap.h"
#include "midi/MidiSession.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <array>

namespace {

constexpr float PadFactor = 16.0f / 11.0f; // 88 pixels span 0-127
constexpr double PadPixelsPerValue = 0.6875;
constexpr int SerParMix = 86;
constexpr int NormBP = 98;

// The nine LEDs of a slider column, from the bottom: lit when the value exceeds the threshold.
constexpr std::array<int, 9> LedThreshold{0, 12, 24, 33, 50, 63, 88, 100, 113};
constexpr std::array<int, 9> LedTop{136, 123, 110, 97, 84, 71, 58, 45, 32};
constexpr int LedSize = 8;

const QColor PositionLed{0x80, 0x00, 0x00};
const QColor PressureLed{0xa3, 0xa3, 0xa3};
const QColor PadLine{0xc8, 0xc8, 0xc8};

struct SliderLayout {
    QPoint origin;   // where the slider's picture goes
    int positionColumn;
    int pressureColumn;
};
constexpr SliderLayout Slider1{{14, 24}, 34, 19};
constexpr SliderLayout Slider2{{60, 24}, 80, 65};
constexpr QSize SliderSize{36, 130}; // the strip's picture
constexpr QSize PadSize{90, 90};     // the pad's picture, its frame included

int clamp127(int v) { return std::clamp(v, 0, 127); }
int padValue(int pixels) { return clamp127(static_cast<int>(static_cast<float>(pixels) * PadFactor)); }

// --- pictures ---

const QColor StripTop{0x12, 0x13, 0x15};
const QColor StripBottom{0x1e, 0x1f, 0x22};
const QColor SocketFace{0x2c, 0x10, 0x10};
const QColor SocketEdge{0x08, 0x08, 0x09};

// A touch strip set into the panel, with the dark sockets of its two LED columns.
void drawSliderStrip(QPainter& p, QSize s)
{
    PanelLook::fillBrushed(p, QRect(QPoint(0, 0), s));
    const QRect strip(1, 1, s.width() - 2, s.height() - 2);
    QLinearGradient ground(0, strip.top(), 0, strip.bottom());
    ground.setColorAt(0.0, StripTop);
    ground.setColorAt(1.0, StripBottom);
    p.fillRect(strip, ground);
    PanelDrawing::sunkenEdge(p, QRect(QPoint(0, 0), s));
    for (int column : {Slider1.pressureColumn, Slider1.positionColumn}) {
        const int x = column - Slider1.origin.x();
        for (int top : LedTop) {
            const int y = top - Slider1.origin.y();
            p.fillRect(QRect(x, y, LedSize, LedSize), SocketFace);
            PanelLook::pixelFrame(p, x - 1, y - 1, LedSize + 2, LedSize + 2, SocketEdge);
        }
    }
}

// The pad: a dark square with a faint grid, framed one pixel outside its 88 x 88 field.
void drawPad(QPainter& p, QSize s)
{
    PanelLook::fillBrushed(p, QRect(QPoint(0, 0), s));
    const QRect field(1, 1, s.width() - 2, s.height() - 2);
    QLinearGradient ground(0, field.top(), field.right(), field.bottom());
    ground.setColorAt(0.0, QColor(0x14, 0x2c, 0x31));
    ground.setColorAt(1.0, QColor(0x0b, 0x1c, 0x20));
    p.fillRect(field, ground);
    for (int i = 1; i < 8; ++i) {
        const int at = 1 + i * 11;
        PanelLook::pixelLine(p, at, 1, at, s.height() - 2, QColor(0x1c, 0x3b, 0x41));
        PanelLook::pixelLine(p, 1, at, s.width() - 2, at, QColor(0x1c, 0x3b, 0x41));
    }
    PanelDrawing::sunkenEdge(p, QRect(QPoint(0, 0), s));
}

void drawPicture(QPainter& g, const QPixmap& picture, QPoint at)
{
    if (!picture.isNull())
        g.drawPixmap(at, picture);
}

void paintSlider(QPainter& g, const SliderLayout& s, int value, int pressure)
{
    drawPicture(g, Pictures::touchSlider(), s.origin);
    for (std::size_t i = 0; i < LedThreshold.size(); ++i)
        if (value > LedThreshold[i])
            g.fillRect(QRect(s.positionColumn, LedTop[i], LedSize, LedSize), PositionLed);
    for (std::size_t i = 0; i < LedThreshold.size(); ++i)
        if (pressure > LedThreshold[i])
            g.fillRect(QRect(s.pressureColumn, LedTop[i], LedSize, LedSize), PressureLed);
}

// The cross of a pad whose field starts at (left, top): the vertical value as a horizontal
// line, the horizontal value as a vertical line; a value of 0 draws no line.
void paintCross(QPainter& g, QPoint field, int vertical, int horizontal)
{
    if (vertical > 0) {
        int y = static_cast<int>(field.y() + (88 - vertical * PadPixelsPerValue));
        y = std::max(y, field.y());
        PanelLook::pixelLine(g, field.x(), y, field.x() + 88, y, PadLine);
    }
    if (horizontal > 0) {
        const int x = static_cast<int>(field.x() + horizontal * PadPixelsPerValue);
        PanelLook::pixelLine(g, x, field.y(), x, field.y() + 88, PadLine);
    }
}

} // namespace

// --- touch sliders and slider pad ---

void GroupPanel::registerPadPictures()
{
    PictureFactory::registerPicture(PictureFile::touchSlider(), SliderSize, drawSliderStrip);
    PictureFactory::registerPicture(PictureFile::touchPad(), PadSize, drawPad);
}

void GroupPanel::paintSlider1()
{
    PanelSurface g(*this);
    paintSlider(*g, Slider1, midi_.sliders().slider1Position(), midi_.sliders().slider1Pressure());
    redrawRect(Slider1.origin.x(), Slider1.origin.y(), SliderSize.width(), SliderSize.height(), false);
}

void GroupPanel::paintSlider2()
{
    PanelSurface g(*this);
    paintSlider(*g, Slider2, midi_.sliders().slider2Position(), midi_.sliders().slider2Pressure());
    redrawRect(Slider2.origin.x(), Slider2.origin.y(), SliderSize.width(), SliderSize.height(), false);
}

void GroupPanel::paintSliderPad()
{
    PanelSurface g(*this);
    drawPicture(*g, Pictures::touchPad(), QPoint(122, 64));
    paintCross(*g, QPoint(123, 65), midi_.sliders().slider1Position(), midi_.sliders().slider2Position());
    redrawRect(122, 64, PadSize.width(), PadSize.height(), false);
}

void GroupPanel::dragSlider(int value, int pressure)
{
    value = clamp127(value);
    pressure = clamp127(pressure);
    if (pressedZone_ == 1)
        midi_.sliders().setSlider1(value, pressure, true);
    else if (pressedZone_ == 2)
        midi_.sliders().setSlider2(value, pressure, true);
}

void GroupPanel::dragSliderPad(int x, int y)
{
    const int slider1 = padValue(y);
    const int slider2 = padValue(x);
    if (pressedZone_ != 3)
        return;
    TouchSliders& sliders = midi_.sliders();
    sliders.setSlider1(slider1, sliders.slider1Pressure(), true);
    sliders.setSlider2(slider2, sliders.slider2Pressure(), true);
    paintSliderPad();
}

// --- filter pad ---

// The pad's copy of a value, refreshed from its entry.
int GroupPanel::padCopy(int& copy, int offset) const
{
    const ParameterEntry* e = entryOf(offset);
    copy = e ? e->shownValue() : 0;
    return copy;
}

// A pad value that differs from the pad's copy becomes the user's edit of its entry (with send):
// the edit session stores and sends it, and shows it on the entry.
void GroupPanel::padSet(int& copy, int offset, int value, bool send) const
{
    if (value == copy)
        return;
    copy = value;
    if (send)
        if (ParameterEntry* e = entryOf(offset))
            e->edit(value);
}

int GroupPanel::filterPad1Value() { return padCopy(filterPad1Copy_, SerParMix); }
int GroupPanel::filterPad2Value() { return padCopy(filterPad2Copy_, NormBP); }
void GroupPanel::setFilterPad1(int value, bool send) { padSet(filterPad1Copy_, SerParMix, value, send); }
void GroupPanel::setFilterPad2(int value, bool send) { padSet(filterPad2Copy_, NormBP, value, send); }

void GroupPanel::dragFilterPad(int x, int y)
{
    const int filter1 = padValue(y);
    const int filter2 = padValue(x);
    if (pressedZone_ != 4)
        return;
    setFilterPad1(filter1, true);
    setFilterPad2(filter2, true);
    paintFilterPad();
}

void GroupPanel::paintFilterPad()
{
    PanelSurface g(*this);
    drawPicture(*g, Pictures::touchPad(), QPoint(67, 119));
    const int vertical = filterPad1Value();
    const int horizontal = filterPad2Value();
    paintCross(*g, QPoint(68, 120), vertical, horizontal);
    redrawRect(67, 119, PadSize.width(), PadSize.height(), false);
}
