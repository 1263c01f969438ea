// Painting of a group panel's picture as a whole: the frame with its title bar, the decorations
// of particular panels (envelope ground, modulation-slot labels, sequencer track labels), and the
// order in which the controls and the special painters are laid over them.
#include "editor/panels/Group_Class.h"

#include "controls/PanelLook.h"
#include "controls/PictureFactory.h"
#include "controls/Pictures.h"
#include "editor/panels/PanelDrawing.h"
#include "model/EditSession.h"
#include "params/QrvVirCont.h"
#include "params/Vir2Module.h"
#include "params/ui/ParamControl.h"
#include "params/ui/ParamPictures.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

namespace {

// Fills the top 16 pixels of every titled panel in PaintRect; TitleText draws the centred group
// name over it.
const QColor TitleBar{0x91, 0x06, 0x11};
const QColor TitleText{0xf0, 0xf0, 0xf0};
// The step-sequencer panel (group 19) gets only this flat fill, with no panel ground and no title.
const QColor SequencerGround{0x0f, 0x0f, 0x0f};
const QColor TrackLabel{0xff, 0xff, 0xff};
const QColor ModLabel{0xe0, 0xe0, 0xe0};

// The recessed ground over which a panel's envelope editor lies: a bezel around the editor's
// 200 x 58 drawing area, which sits 6 pixels right of and 8 below the ground's corner on the
// filter and envelope panels.
void drawEnvelopeGround(QPainter& p, QSize s)
{
    // Draws on the 216 x 71 size the picture is registered with, so the well is the rectangle (2,
    // 2, 212, 67).
    PanelLook::fillBrushed(p, QRect(QPoint(0, 0), s));
    const QRect well(2, 2, s.width() - 4, s.height() - 4);
    QLinearGradient shade(0, well.top(), 0, well.bottom());
    shade.setColorAt(0.0, QColor(0x16, 0x17, 0x19));
    shade.setColorAt(1.0, QColor(0x24, 0x25, 0x28));
    p.fillRect(well, shade);
    // Drawn last, so the edge lies over the gradient's outer pixels.
    PanelDrawing::sunkenEdge(p, well);
}

// The registration runs when this file's statics are initialised, before any panel asks for
// "EnvNew.png"; Paint_Me names the variable so it counts as used.
const bool pictures = [] {
    PictureFactory::registerPicture(QStringLiteral("EnvNew.png"), QSize(216, 71), drawEnvelopeGround);
    return true;
}();

QFont arial(int size, bool bold = false) { return PanelLook::font(QStringLiteral("Arial"), size, bold); }

} // namespace

// Holds one PanelSurface for the whole pass, so the ground and the controls share this painter,
// and so do the painters PaintRect opens inside it.
void Group_Class::Paint_Me()
{
    (void)pictures;
    if (BackG.isNull())
        return; // hidden: drawn whole when next shown
    PanelSurface g(*this);
    paintGround(*g);
    paintControls(*g);
}

void Group_Class::paintGround(QPainter& g)
{
    // Runs before any ground is drawn, because the default case and every Make* ground go through
    // drawPanelGround.
    ParamControl::registerPictures(); // the panel ground the controls share
    switch (GroupType) {
    case 14: MakeARP(g); break;
    case 12: MakeMODS(g); break;
    case 2: case 5: case 6: case 10: case 11: MakeENV(g); break;
    case 4:
        PaintRect(0, 0, width(), height(), Vir2Module::GrpName(4));
        // The filter pad is painted directly after the frame, so the controls laid on later sit
        // over it.
        Paint_Filter_Pad();
        break;
    case 17: MakeTRACKS(g); break;
    default: PaintRect(0, 0, width(), height(), Vir2Module::GrpName(GroupType)); break;
    }
}

void Group_Class::paintControls(QPainter& g)
{
    if (GroupType > 20)
        return;
    // Group 19 has ParEnd -1 and draws no controls here.
    for (int i = 0; i <= ParEnd; ++i) {
        QrvVirCont* e = entryOf(CntNo[std::size_t(i)]);
        if (!e)
            continue;
        // An entry that has a picture but no image yet is set to its own value without sending
        // before GetImage copies it.
        if (e->Visible && e->HasPicture && e->ImageX.isNull())
            e->setValue(e->xValue, false); // an entry not drawn yet draws itself first
        ParamControl::GetImage(g, *e);
    }
    if (GroupType == 1)
        Draw_Shapes();
    paintSliders();
    // The tempo is drawn at TempoLeft and TempoTop, not at its own Left and Top.
    if (Index() == TempoPanel) {
        if (QrvVirCont* tempo = entryOf(TempoParam))
            ParamControl::GetImageLT(g, *tempo, TempoLeft, TempoTop);
    }
}

void Group_Class::paintSliders()
{
    if (GroupType != 15)
        return;
    Paint_Slider_1();
    Paint_Slider_2();
    Paint_Slider_Pad();
}

void Group_Class::PaintRect(int left, int top, int width, int height, const QString& title)
{
    PanelSurface g(*this);
    if (GroupType == 19) {
        g->fillRect(QRect(0, 0, this->width(), this->height()), SequencerGround);
        return;
    }
    ParamControl::drawPanelGround(*g, QPoint(0, 0), QRect(0, 0, this->width(), this->height()));
    // Panels from group 21 up keep the ground but get no title bar.
    if (GroupType >= 21)
        return;
    const QFont font = arial(12, true);
    g->setFont(font);
    // Centres the title in `width` with integer division: a width of 236 and an advance of 100 put
    // it at x 68. The baseline falls at top + 13 inside the 16-pixel bar.
    const int w = QFontMetrics(font).horizontalAdvance(title);
    g->fillRect(QRect(0, 0, width, 16), TitleBar);
    g->setPen(TitleText);
    PanelLook::drawText(*g, QPointF((width - w) / 2, top + 13), title);
    (void)left;
    (void)height;
}

void Group_Class::MakeENV(QPainter& g)
{
    PaintRect(0, 0, width(), height(), Vir2Module::GrpName(GroupType));
    // The group 2 panel is 716 wide and the other envelope panels are 740 wide, so the ground goes
    // at x 430 or x 500.
    const QPoint at = GroupType == 2 ? QPoint(430, 46) : QPoint(500, 46);
    const QPixmap& ground = _x_EnvNew::EnvNew();
    if (!ground.isNull()) {
        const qreal r = ground.devicePixelRatio();
        // The source rectangle is scaled by the pixmap's pixel ratio, so the whole pixmap fills
        // 216 x 71 logical pixels.
        g.drawPixmap(QRectF(at, QSizeF(216, 71)), ground, QRectF(0, 0, 216 * r, 71 * r));
    }
}

void Group_Class::MakeARP(QPainter&)
{
    PaintRect(0, 0, width(), height(), Vir2Module::GrpName(GroupType));
}

void Group_Class::MakeTRACKS(QPainter& g)
{
    PaintRect(0, 0, width(), height(), Vir2Module::GrpName(GroupType));
    // Only the 640-high panel that setSize turns into group 17 gets track labels; the 160-high
    // group 17 panel stops here.
    if (height() <= 500)
        return;
    g.setFont(arial(11, true));
    g.setPen(TrackLabel);
    // Lane n labels destination entry 398 + n as track n + 1, so lane 1 puts "Track 2:" beside
    // entry 399.
    const int lanes = session_.buffer().Sequen_16() ? 15 : 7;
    for (int lane = 1; lane <= lanes; ++lane) {
        const QrvVirCont* destination = entryOf(398 + lane);
        if (!destination)
            continue;
        PanelLook::drawText(g, QPointF(10, destination->Top + 14),
                   QStringLiteral("Track ") + QString::number(lane + 1) + QLatin1Char(':'));
    }
}

void Group_Class::MakeMODS(QPainter& g)
{
    PaintRect(0, 0, width(), height(), Vir2Module::GrpName(GroupType));
    const QFont font = arial(12, true);
    g.setFont(font);
    g.setPen(ModLabel);
    const QFontMetrics metrics(font);
    for (int n = 1; n <= 16; ++n) {
        // Sources 226 to 241 each get "MOD n" centred over them, 10 pixels above their top.
        const QrvVirCont* source = entryOf(225 + n);
        if (!source)
            continue;
        const QString label = QStringLiteral("MOD ") + QString::number(n);
        const int w = metrics.horizontalAdvance(label);
        PanelLook::drawText(g, QPointF(source->Left + (source->Width - w) / 2, source->Top - 10), label);
    }
}
