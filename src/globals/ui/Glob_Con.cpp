/*
 * Draws and runs the global settings panel: a tiled background, titled frames round the tuning and
 * CV knob groups, each panel control from the Globals_Module table, and the captions of the value
 * boxes. At construction it lists the panel's slots and then shows the stored values. A mouse
 * press picks the control under the cursor and refuses protected ones with a timed status line.
 * Press, drag, release and wheel are otherwise handed to ParamControl, which works on the entry.
 * Par_SetValue sets an entry without sending and repaints only that control's rectangle.
 */
#include "globals/ui/Glob_Con.h"

#include "controls/PanelLook.h"
#include "controls/PictureFactory.h"
#include "controls/WheelNotches.h"
#include "globals/Globals_Module.h"
#include "globals/PGlobals_Module.h"
#include "globals/VirMainCont.h"
#include "params/Vir2Module.h"
#include "params/ui/ParamControl.h"
#include "params/ui/ParamPictures.h"
#include "params/ui/QMenuPresenter.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace Globals_Module {

void MakeBackGround(QPainter& g, int width, int height)
{
    // The pictures are registered before the background is looked up.
    ParamControl::registerPictures();
    const QPixmap& back = PictureFactory::picture(QStringLiteral("ParGBack.bmp"));
    const qreal r = back.devicePixelRatio();
    // Tiles are placed every 100 px up to and including the far edges, so a 250 px width gets
    // tiles at 0, 100 and 200. The source rectangle is scaled by the device pixel ratio so that
    // one tile covers 100 logical pixels.
    for (int x = 0; x <= width; x += 100)
        for (int y = 0; y <= height; y += 100)
            g.drawPixmap(QRectF(x, y, 100, 100), back, QRectF(0, 0, 100 * r, 100 * r));
}

} // namespace Globals_Module

namespace {

// Panel controls are looked for among slots 0 to 70 only.
constexpr int LastListedSlot = 70;
constexpr int StatusMs = 1500;
const QColor TitleGrey{0xF0, 0xF0, 0xF0};

VirMainCont* entry(int index) { return Globals_Module::MprV(index); }

QFont arial(int size, bool bold = false)
{
    return PanelLook::font(QStringLiteral("Arial"), size, bold);
}

} // namespace

Glob_Con::Glob_Con(const Settings& settings, QWidget* parent) : QWidget(parent), settings_(settings)
{
    setFixedSize(PanelWidth, PanelHeight);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    Stat = new QLabel(QStringLiteral("---"), this);
    Stat->setGeometry(56, 284, 601, 15);
    Stat->setFont(PanelLook::font(QStringLiteral("System"), 12));
    Stat->setStyleSheet(QStringLiteral("color: #FFFFFF; background: transparent;"));
    Stat->setWordWrap(true);
    Stat->hide();
    TimerStat.setSingleShot(true);
    TimerStat.setInterval(StatusMs);
    // The status line hides itself when the single-shot timer runs out.
    connect(&TimerStat, &QTimer::timeout, Stat, &QLabel::hide);
    InitializeMe();
    Display_Main();
}

void Glob_Con::InitializeMe()
{
    CntNo.clear();
    // Slots are listed in ascending order, and only those that have an entry in the panel group.
    for (int i = 0; i <= LastListedSlot; ++i)
        if (const VirMainCont* e = entry(i); e && e->description().Group == Globals_Module::PanelGroup)
            CntNo.push_back(i);
}

int Glob_Con::FindControl(int x, int y) const
{
    // The first listed control whose inside holds the point wins; a point on a control's border
    // hits none.
    for (int i : CntNo) {
        const VirMainCont* e = entry(i);
        if (e && e->Left < x && x < e->Left + e->Width && e->Top < y && y < e->Top + e->Height)
            return i;
    }
    return -1;
}

void Glob_Con::Par_SetValue(int index, int value)
{
    VirMainCont* e = entry(index);
    if (!e)
        return;
    e->setValue(value, false);
    update(e->Left, e->Top, e->Width, e->Height);
}

void Glob_Con::Display_Main()
{
    // The channel slot shows the channel entry in force rather than its stored value.
    for (int index : CntNo)
        Par_SetValue(index, index == Globals_Module::ChannelSlot
                                ? PGlobals_Module::ChannelEntry()
                                : PGlobals_Module::MAIN_PAR[std::size_t(index)]);
}

void Glob_Con::TurnOnStat(const QString& text)
{
    Stat->setText(text);
    Stat->show();
    // A new message restarts the timer, so the line stays up for 1500 ms after the latest one.
    TimerStat.start();
}

bool Glob_Con::editable(int index)
{
    const VirMainCont* e = entry(index);
    if (!e)
        return false;
    if (e->DontChange) {
        TurnOnStat(Globals_Module::DontChangeText(e->description().Caption));
        return false;
    }
    return true;
}

void Glob_Con::PrintCap(QPainter& g, const QString& text, int x, int y, int width)
{
    const QFont font = arial(12, true);
    const qreal tw = QFontMetricsF(font).horizontalAdvance(text);
    // The title is centred on the frame: a 60 px title on a 140 px frame starts 40 px in.
    const int cx = static_cast<int>(x + (width - tw) / 2);
    const QPixmap& back = PictureFactory::picture(QStringLiteral("ParGBack.bmp"));
    const qreal r = back.devicePixelRatio();
    // A strip of background, 4 px wider than the text on each side, is painted under the title
    // first and covers the frame line there.
    g.drawPixmap(QRectF(cx - 4, y, tw + 8, 12), back, QRectF(cx * r, 0, (tw + 8) * r, 13 * r));
    g.setFont(font);
    g.setPen(TitleGrey);
    g.drawText(QPointF(cx, y + 13), text);
}

void Glob_Con::PrintLabels(QPainter& g)
{
    g.setFont(arial(11));
    g.setPen(Qt::white);
    // Value boxes get their caption 100 px to their left, because NoCap leaves them without one of
    // their own.
    for (int i : CntNo)
        if (const VirMainCont* e = entry(i); e->description().CntType == Vir2Module::KindValueBox)
            g.drawText(QPointF(e->Left - 100, e->Top + 10), e->description().Caption);
}

void Glob_Con::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    Globals_Module::MakeBackGround(g, width(), height());
    const auto L = [](int i) { return entry(i) ? entry(i)->Left : 0; };
    const auto T = [](int i) { return entry(i) ? entry(i)->Top : 0; };
    const auto W = [](int i) { return entry(i) ? entry(i)->Width : 0; };
    struct Frame {
        const char* title;
        int x, y, width;
    };
    // The frames are sized from the controls. Master Tuning spans from slot 1 at x 30 to the end
    // of slot 2 at 164, plus 2 px on each side, which gives x 28 and width 138.
    const Frame frames[] = {
        {"MASTER TUNING", L(1) - 2, T(1) - 16, L(2) + W(2) - L(1) + 4},
        {"CV IN OFFSET", L(34) - 2, T(34) - 16, L(37) + W(37) - L(34) + 4},
        {"CV IN SCALE", L(34) - 2, T(38) - 16, L(37) + W(37) - L(34) + 4},
        {"CV OUT OFFSET", L(43) - 2, T(34) - 16, L(46) + W(46) - L(43) + 4},
        {"CV OUT SCALE", L(43) - 2, T(38) - 16, L(46) + W(46) - L(43) + 4},
    };
    for (const Frame& f : frames) {
        g.setPen(TitleGrey);
        g.setBrush(Qt::NoBrush);
        g.drawRoundedRect(QRectF(f.x, f.y, f.width, 86), 3, 3);
        PrintCap(g, QString::fromLatin1(f.title), f.x, f.y - 8, f.width);
    }
    // CntNo holds only slots that had an entry when the list was built.
    for (int i : CntNo)
        ParamControl::GetImage(g, *entry(i));
    PrintLabels(g);
}

void Glob_Con::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Any left press ends a previous drag first; tracking starts again only if
    // ParamControl::MouseDown returns true.
    tracking_ = false;
    const QPoint pos = event->position().toPoint();
    const int index = FindControl(pos.x(), pos.y());
    if (index < 0 || !editable(index))
        return;
    CurControl = index;
    VirMainCont& e = *entry(index);
    tracking_ = ParamControl::MouseDown(e, pos.x() - e.Left, pos.y() - e.Top);
}

void Glob_Con::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // The last cursor position is kept even with no button down, because the wheel handler uses
    // it.
    msX = pos.x();
    msY = pos.y();
    if (!tracking_ || !(event->buttons() & Qt::LeftButton))
        return;
    if (VirMainCont* e = entry(CurControl); e && !e->DontChange)
        ParamControl::MouseDrag(settings_, *e, pos.x() - e->Left, pos.y() - e->Top);
}

void Glob_Con::mouseReleaseEvent(QMouseEvent* event)
{
    if (!tracking_ || event->button() != Qt::LeftButton)
        return;
    tracking_ = false;
    const QPoint pos = event->position().toPoint();
    if (VirMainCont* e = entry(CurControl); e && !e->DontChange) {
        // While the scope lasts, any pop-up opened by the release appears at the cursor's screen
        // position.
        ParamControl::PopupPositionScope popupAt(event->globalPosition().toPoint());
        ParamControl::MouseUp(*e, pos.x() - e->Left, pos.y() - e->Top);
    }
}

void Glob_Con::wheelEvent(QWheelEvent* event)
{
    // The event is marked ignored before anything else, and the control is found from the last
    // mouse-move position, not from the wheel event's own position.
    event->ignore();
    const int index = FindControl(msX, msY);
    if (index < 0 || !editable(index))
        return;
    ParamControl::MouseWheel(settings_, *entry(index), WheelNotches::take(*event, this));
}
