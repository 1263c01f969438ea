// Painting of a group panel's picture as a whole: the frame with its title bar, the decorations
// of particular panels (envelope ground, modulation-slot labels, sequencer track labels), and the
// order in which the controls and the special painters are laid over them.
#include "editor/panels/GroupPanel.h"

#include "controls/PanelLook.h"
#include "controls/PictureFactory.h"
#include "controls/Pictures.h"
#include "editor/panels/PanelDrawing.h"
#include "model/EditSession.h"
#include "params/ParameterEntry.h"
#include "params/ParameterMap.h"
#include "params/ui/ParamControl.h"
#include "params/ui/ParamPictures.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

const QColor TitleBar{0x91, 0x06, 0x11};
const QColor TitleText{0xf0, 0xf0, 0xf0};
const QColor SequencerGround{0x0f, 0x0f, 0x0f};
const QColor TrackLabel{0xff, 0xff, 0xff};
const QColor ModLabel{0xe0, 0xe0, 0xe0};

// The recessed ground over which a panel's envelope editor lies: a bezel around the editor's
// 200 x 58 drawing area, which sits 6 pixels right of and 8 below the ground's corner on the
// filter and envelope panels.
void drawEnvelopeGround(QPainter& p, QSize s)
{
    PanelLook::fillBrushed(p, QRect(QPoint(0, 0), s));
    const QRect well(2, 2, s.width() - 4, s.height() - 4);
    QLinearGradient shade(0, well.top(), 0, well.bottom());
    shade.setColorAt(0.0, QColor(0x16, 0x17, 0x19));
    shade.setColorAt(1.0, QColor(0x24, 0x25, 0x28));
    p.fillRect(well, shade);
    PanelDrawing::sunkenEdge(p, well);
}

QFont arial(int size, bool bold = false) { return PanelLook::font(QStringLiteral("Arial"), size, bold); }

} // namespace


// The size is at least 1 x 1, so a panel not yet sized still yields a valid image. The part drawn
// is the widget's own rect().
QImage GroupPanel::picture() { return drawnImage(QSize(std::max(placedWidth_, 1), std::max(placedHeight_, 1)), rect()); }

QImage GroupPanel::drawnImage(QSize size, const QRect& part)
{
    // The image holds size times the ratio in device pixels; for example, 216 x 71 at ratio 2
    // gives 432 x 142. setDevicePixelRatio lets paintWhole still draw in panel coordinates.
    const qreal ratio = PictureFactory::devicePixelRatio();
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter p(&image);
    paintWhole(p, part);
    return image;
}

void GroupPanel::registerPictures()
{
    // The lambda runs on the first call only, so every panel's construction can call this.
    PictureFactory::registerOnce([] {
        PictureFactory::registerPicture(PictureFile::envelopePanelGround(), QSize(216, 71), drawEnvelopeGround);
        registerShapePictures();
        registerPadPictures();
    });
}

void GroupPanel::paintWhole(QPainter& g, const QRect& part)
{
    // The previous painter, flag and part are saved and put back at the end. A nested paintWhole,
    // such as picture() during a paint, then leaves the outer paint's state as it was, and each
    // PanelSurface made meanwhile draws with g.
    QPainter* const kept = std::exchange(painter_, &g);
    const bool keptPainting = std::exchange(painting_, true);
    const QRect keptPart = std::exchange(paintPart_, part);
    // Black goes under the part first, so whatever no ground covers shows black.
    g.fillRect(part, Qt::black);
    paintGround(g);
    paintControls(g);
    paintPart_ = keptPart;
    painting_ = keptPainting;
    painter_ = kept;
}

void GroupPanel::paintGround(QPainter& g)
{
    ParamControl::registerPictures(); // the panel ground the controls share
    // The choice goes by group_, not by panel number. Panel 20, whose group is 17 once open, gets
    // the track labels. Panel 19 takes the default, where paintSection fills the sequencer ground.
    switch (group_) {
    case 14: paintArpeggiatorDecor(g); break;
    case 12: paintModulationLabels(g); break;
    case 2: case 5: case 6: case 10: case 11: paintEnvelopeGround(g); break;
    case 4:
        paintSection(0, 0, width(), height(), ParameterMap::groupTitle(4));
        paintFilterPad();
        break;
    case 17: paintTrackLabels(g); break;
    default: paintSection(0, 0, width(), height(), ParameterMap::groupTitle(group_)); break;
    }
}

void GroupPanel::paintControls(QPainter& g)
{
    // Panel 21 draws no controls. When lastParameterIndex_ is -1, the loop below does not run.
    if (group_ > 20)
        return;
    for (int i = 0; i <= lastParameterIndex_; ++i) {
        ParameterEntry* e = entryOf(parameters_[std::size_t(i)]);
        // Entries that lie outside the part being painted are skipped. A small invalidated
        // rectangle thus redraws only the controls that touch it.
        if (!e || !paintPart_.intersects(QRect(e->rectLeft(), e->rectTop(), e->rectWidth(), e->rectHeight())))
            continue;
        ParamControl::drawEntry(g, *e);
    }
    if (group_ == 1)
        drawShapePreviews();
    if (group_ == 4)
        paintFilterPad(); // over the controls, as a new value draws it
    paintSliders();
    // This tests the panel number, because panel 20 shows group 17. The tempo knob is drawn at its
    // fixed place rather than its entry's rectangle.
    if (panelNumber() == TempoPanel)
        paintTempo(g);
}

void GroupPanel::paintTempo(QPainter& g)
{
    ParameterEntry* tempo = entryOf(TempoParam);
    // The test uses the fixed place (120, 140) with the entry's own size.
    if (tempo && paintPart_.intersects(QRect(TempoLeft, TempoTop, tempo->rectWidth(), tempo->rectHeight())))
        ParamControl::drawEntryAt(g, *tempo, TempoLeft, TempoTop);
}

void GroupPanel::paintSliders()
{
    if (group_ != 15)
        return;
    paintSlider1();
    paintSlider2();
    paintSliderPad();
}

void GroupPanel::paintSection(int left, int top, int width, int height, const QString& title)
{
    PanelSurface g(*this);
    // The ground within the part being painted (the whole panel outside a paint).
    const QRect ground = (painting_ ? paintPart_ : QRect(0, 0, this->width(), this->height()))
                         & QRect(0, 0, this->width(), this->height());
    // The step-sequencer ground gets a flat dark fill and no title bar.
    if (group_ == 19) {
        g->fillRect(ground, SequencerGround);
        return;
    }
    ParamControl::drawPanelGround(*g, ground.topLeft(), ground);
    // Group 21 gets the panel ground but no title bar.
    if (group_ >= 21)
        return;
    const QFont font = arial(12, true);
    g->setFont(font);
    // The title is centred across the width with integer division. A 400-pixel panel and a
    // 100-pixel title put it at x = 150, with its baseline 13 below top in the 16-pixel bar.
    const int w = QFontMetrics(font).horizontalAdvance(title);
    g->fillRect(QRect(0, 0, width, 16), TitleBar);
    g->setPen(TitleText);
    PanelLook::drawText(*g, QPointF((width - w) / 2, top + 13), title);
    (void)left;
    (void)height;
}

void GroupPanel::paintEnvelopeGround(QPainter& g)
{
    paintSection(0, 0, width(), height(), ParameterMap::groupTitle(group_));
    // Group 2 places the ground at (430, 46); groups 5, 6, 10 and 11 place it at (500, 46).
    const QPoint at = group_ == 2 ? QPoint(430, 46) : QPoint(500, 46);
    const QPixmap& ground = Pictures::envelopePanelGround();
    if (!ground.isNull()) {
        const qreal r = ground.devicePixelRatio();
        // The source rectangle is scaled by the pixmap's own ratio, so a ratio-2 pixmap's 432 x
        // 142 pixels land on 216 x 71 panel pixels.
        g.drawPixmap(QRectF(at, QSizeF(216, 71)), ground, QRectF(0, 0, 216 * r, 71 * r));
    }
}

void GroupPanel::paintArpeggiatorDecor(QPainter&)
{
    paintSection(0, 0, width(), height(), ParameterMap::groupTitle(group_));
}

void GroupPanel::paintTrackLabels(QPainter& g)
{
    paintSection(0, 0, width(), height(), ParameterMap::groupTitle(group_));
    // Only a panel taller than 500 pixels gets the labels.
    if (height() <= 500)
        return;
    g.setFont(arial(11, true));
    g.setPen(TrackLabel);
    // Lane n labels the entry 398 + n, shown as track n + 1. For example, lane 1 labels entry 399
    // as "Track 2:", with its baseline 14 below that entry's top.
    const int lanes = session_.buffer().sixteenStepLayout() ? 15 : 7;
    for (int lane = 1; lane <= lanes; ++lane) {
        const ParameterEntry* destination = entryOf(398 + lane);
        if (!destination)
            continue;
        PanelLook::drawText(g, QPointF(10, destination->rectTop() + 14),
                   QStringLiteral("Track ") + QString::number(lane + 1) + QLatin1Char(':'));
    }
}

void GroupPanel::paintModulationLabels(QPainter& g)
{
    paintSection(0, 0, width(), height(), ParameterMap::groupTitle(group_));
    const QFont font = arial(12, true);
    g.setFont(font);
    g.setPen(ModLabel);
    const QFontMetrics metrics(font);
    // The labels MOD 1 to MOD 16 sit over entries 226 to 241, centred on each entry with their
    // baseline 10 above its top. An entry at left 100 and 60 wide, with a 40-pixel label, puts the
    // label at x = 110.
    for (int n = 1; n <= 16; ++n) {
        const ParameterEntry* source = entryOf(225 + n);
        if (!source)
            continue;
        const QString label = QStringLiteral("MOD ") + QString::number(n);
        const int w = metrics.horizontalAdvance(label);
        PanelLook::drawText(g, QPointF(source->rectLeft() + (source->rectWidth() - w) / 2, source->rectTop() - 10), label);
    }
}
