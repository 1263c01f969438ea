/*
 * A fixed-size widget that shows the GlobalSettings table. It draws the listed entries over a
 * tiled background, with rounded frames for the tuning and CV groups and value box captions on
 * top. A press, drag, release or wheel turn on the entry under the pointer goes to ParamControl. A
 * protected entry instead shows a status line that hides 1.5 s after the last message. The slot
 * list is collected once, in the constructor, so GlobalSettings::buildTable must have run before
 * the panel is made, or nothing is listed.
 */
#include "instrumentsettings/ui/GlobalPanel.h"

#include "controls/PanelLook.h"
#include "controls/PictureCatalogue.h"
#include "controls/PictureFactory.h"
#include "controls/ui/WheelNotches.h"
#include "instrumentsettings/GlobalSettings.h"
#include "instrumentsettings/GlobalParameters.h"
#include "instrumentsettings/GlobalEntry.h"
#include "instrumentsettings/ui/GlobalControlLook.h"
#include "params/ParameterMap.h"
#include "params/ui/ParamControl.h"
#include "params/ui/ParamPictures.h"
#include "params/ui/QtValueMenuPresenter.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>


namespace {

// Slots above 70 are never listed, hit-tested or drawn, even if the table describes them.
constexpr int LastListedSlot = 70;
constexpr int StatusMs = 1500;
const QColor TitleGrey{0xF0, 0xF0, 0xF0};

QFont arial(int size, bool bold = false)
{
    return PanelLook::font(QStringLiteral("Arial"), size, bold);
}

} // namespace

GlobalPanel::GlobalPanel(GlobalSettings& globals, const platform::Settings& settings, QWidget* parent)
    : QWidget(parent), globals_(globals), settings_(settings)
{
    setFixedSize(PanelWidth, PanelHeight);
    // Moves arrive without a button held, so the wheel always has the pointer's latest position.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    statusLabel_ = new QLabel(QStringLiteral("---"), this);
    statusLabel_->setGeometry(56, 284, 601, 15);
    statusLabel_->setFont(PanelLook::font(QStringLiteral("System"), 12));
    statusLabel_->setStyleSheet(QStringLiteral("color: #FFFFFF; background: transparent;"));
    statusLabel_->setWordWrap(true);
    statusLabel_->hide();
    // Single-shot and restarted by every showStatus, so the label hides 1.5 s after the newest
    // message.
    statusTimer_.setSingleShot(true);
    statusTimer_.setInterval(StatusMs);
    connect(&statusTimer_, &QTimer::timeout, statusLabel_, &QLabel::hide);
    // Must come before showStoredValues, which walks the list built here.
    collectEntries();
    showStoredValues();
}

GlobalEntry* GlobalPanel::entry(int index) const { return globals_.entry(index); }

void GlobalPanel::collectEntries()
{
    listed_.clear();
    for (int i = 0; i <= LastListedSlot; ++i)
        if (const GlobalEntry* e = entry(i); e && e->description().groupCode == GlobalParameters::PanelGroup)
            listed_.push_back(i);
}

int GlobalPanel::slotAt(int x, int y) const
{
    for (int i : listed_) {
        const GlobalEntry* e = entry(i);
        // Strict bounds: a point on a control's border does not hit it. The first listed slot that
        // contains the point wins, and -1 means no control is there.
        if (e && e->rectLeft() < x && x < e->rectLeft() + e->rectWidth() && e->rectTop() < y && y < e->rectTop() + e->rectHeight())
            return i;
    }
    return -1;
}

void GlobalPanel::showValue(int index, int value)
{
    GlobalEntry* e = entry(index);
    if (!e)
        return;
    e->show(value);
    // Repaints only that control's rectangle.
    update(e->rectLeft(), e->rectTop(), e->rectWidth(), e->rectHeight());
}

void GlobalPanel::showStoredValues()
{
    for (int index : listed_)
        showValue(index, index == GlobalParameters::ChannelSlot
                                ? globals_.channelEntry()
                                : globals_.storedValue(index));
}

void GlobalPanel::showStatus(const QString& text)
{
    statusLabel_->setText(text);
    statusLabel_->show();
    statusTimer_.start();
}

bool GlobalPanel::editable(int index)
{
    const GlobalEntry* e = entry(index);
    if (!e)
        return false;
    // Refusing also tells the user why, through the status line.
    if (e->isProtected()) {
        showStatus(GlobalParameters::dontChangeText(e->description().captionText));
        return false;
    }
    return true;
}

void GlobalPanel::paintCaption(QPainter& g, const QString& text, int x, int y, int width)
{
    const QFont font = arial(12, true);
    const qreal tw = QFontMetricsF(font).horizontalAdvance(text);
    // The text is centred over the frame: a width of 140 with text 100 wide starts 20 pixels in.
    const int cx = static_cast<int>(x + (width - tw) / 2);
    const QPixmap& back = PictureFactory::picture(PictureFile::panelGround());
    const qreal r = back.devicePixelRatio();
    // A strip of the background picture, 4 pixels wider on each side, is drawn under the title to
    // cover the frame's line. The source is scaled by the device pixel ratio.
    g.drawPixmap(QRectF(cx - 4, y, tw + 8, 12), back, QRectF(cx * r, 0, (tw + 8) * r, 13 * r));
    g.setFont(font);
    g.setPen(TitleGrey);
    g.drawText(QPointF(cx, y + 13), text);
}

void GlobalPanel::paintLabels(QPainter& g)
{
    g.setFont(arial(11));
    g.setPen(Qt::white);
    for (int i : listed_)
        if (const GlobalEntry* e = entry(i); e->description().controlKind == ParameterMap::KindValueBox)
            g.drawText(QPointF(e->rectLeft() - 100, e->rectTop() + 10), e->description().captionText);
}

void GlobalPanel::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    tileBackground(g, width(), height());
    // A missing slot reads as 0, so a frame is still drawn, though misplaced.
    const auto L = [this](int i) { return entry(i) ? entry(i)->rectLeft() : 0; };
    const auto T = [this](int i) { return entry(i) ? entry(i)->rectTop() : 0; };
    const auto W = [this](int i) { return entry(i) ? entry(i)->rectWidth() : 0; };
    struct Frame {
        const char* title;
        int x, y, width;
    };
    const Frame frames[] = {
        {"MASTER TUNING", L(1) - 2, T(1) - 16, L(2) + W(2) - L(1) + 4},
        {"CV IN OFFSET", L(34) - 2, T(34) - 16, L(37) + W(37) - L(34) + 4},
        {"CV IN SCALE", L(34) - 2, T(38) - 16, L(37) + W(37) - L(34) + 4},
        {"CV OUT OFFSET", L(43) - 2, T(34) - 16, L(46) + W(46) - L(43) + 4},
        {"CV OUT SCALE", L(43) - 2, T(38) - 16, L(46) + W(46) - L(43) + 4},
    };
    // Frames come before the controls, and value box captions last, so the captions are drawn over
    // everything else.
    for (const Frame& f : frames) {
        g.setPen(TitleGrey);
        g.setBrush(Qt::NoBrush);
        g.drawRoundedRect(QRectF(f.x, f.y, f.width, 86), 3, 3);
        paintCaption(g, QString::fromLatin1(f.title), f.x, f.y - 8, f.width);
    }
    for (int i : listed_)
        GlobalControlLook::drawEntry(g, *entry(i));
    paintLabels(g);
}

void GlobalPanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Cleared first, so a refused or missed press leaves no drag running from an earlier one.
    tracking_ = false;
    const QPoint pos = event->position().toPoint();
    const int index = slotAt(pos.x(), pos.y());
    if (index < 0 || !editable(index))
        return;
    // Kept for the move and release, which act on this slot even after the pointer leaves its
    // rectangle.
    pressedSlot_ = index;
    GlobalEntry& e = *entry(index);
    // Drags and releases are followed only when ParamControl takes the press.
    tracking_ = ParamControl::pressAt(e, pos.x() - e.rectLeft(), pos.y() - e.rectTop());
}

void GlobalPanel::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // Stored before the drag check; wheelEvent hit-tests with this position.
    pointerX_ = pos.x();
    pointerY_ = pos.y();
    if (!tracking_ || !(event->buttons() & Qt::LeftButton))
        return;
    // Checks protection again, so a drag is not passed on to a protected entry.
    if (GlobalEntry* e = entry(pressedSlot_); e && !e->isProtected())
        ParamControl::dragTo(settings_, *e, pos.x() - e->rectLeft(), pos.y() - e->rectTop());
}

void GlobalPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (!tracking_ || event->button() != Qt::LeftButton)
        return;
    tracking_ = false;
    const QPoint pos = event->position().toPoint();
    if (GlobalEntry* e = entry(pressedSlot_); e && !e->isProtected()) {
        // The scope lasts only for the releaseAt call, which gets the pointer's screen position.
        ParamControl::PopupPositionScope popupAt(event->globalPosition().toPoint());
        ParamControl::releaseAt(*e, pos.x() - e->rectLeft(), pos.y() - e->rectTop());
    }
}

void GlobalPanel::wheelEvent(QWheelEvent* event)
{
    // Starts ignored, so with no editable slot under the pointer the event passes on to the parent
    // widget.
    event->ignore();
    const int index = slotAt(pointerX_, pointerY_);
    if (index < 0 || !editable(index))
        return;
    ParamControl::turnWheel(settings_, *entry(index), WheelNotches::take(*event, this));
}

void GlobalPanel::tileBackground(QPainter& g, int width, int height)
{
    ParamControl::registerPictures();
    const QPixmap& back = PictureFactory::picture(PictureFile::panelGround());
    const qreal r = back.devicePixelRatio();
    // Tiles of 100 x 100 from the picture's top-left corner, stepping with <= so the last row and
    // column reach the widget's edges.
    for (int x = 0; x <= width; x += 100)
        for (int y = 0; y <= height; y += 100)
            g.drawPixmap(QRectF(x, y, 100, 100), back, QRectF(0, 0, 100 * r, 100 * r));
}
