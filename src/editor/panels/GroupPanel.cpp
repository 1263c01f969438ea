// The group panel's data, opening and sizes, its placement on the strip, and the turning of the
// mouse into work for the right receiver: a pad or touch slider, the group menu, or the
// parameter entry under the pointer. Values arriving from elsewhere are drawn here too.
#include "editor/panels/GroupPanel.h"
#include "platform/Settings.h"

#include "controls/PictureFactory.h"
#include "controls/ui/WheelNotches.h"
#include "editor/panels/PanelGroups.h"
#include "editor/panels/SequencerPane.h"
#include "midi/TouchSliders.h"
#include "model/EditSession.h"
#include "params/ParameterEntries.h"
#include "params/ParameterEntry.h"
#include "params/ParameterMap.h"
#include "params/ui/ParamControl.h"
#include "params/ui/QtValueMenuPresenter.h"
#include "midi/MidiSession.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr int EntriesLast = 511; // the panels show the first half of the record only

// Strictly inside the rectangle (left, top, width, height).
bool inside(int x, int y, int left, int top, int width, int height)
{
    return left < x && x < left + width && top < y && y < top + height;
}

// The touch-slider and pad zones of the SLIDERS panel and the filter pad of FILTER ROUTE.
bool inFilterPad(int x, int y) { return 68 < x && x < 156 && 120 < y && y < 208; }
bool inSlider1(int x, int y) { return 14 < x && x < 50 && 24 < y && y < 154; }
bool inSlider2(int x, int y) { return 60 < x && x < 96 && 24 < y && y < 154; }
bool inSliderPad(int x, int y) { return 123 < x && x < 211 && 65 < y && y < 153; }

using ParameterMap::GroupFilterRoute;
using ParameterMap::GroupSeqSettings;
using ParameterMap::GroupSeqSteps;
using ParameterMap::GroupSliders;
using PanelGroups::Redraw;
constexpr int Slider1Latch = 375;
constexpr int Slider2Latch = 376;

} // namespace

// --- the drawing surface ---

namespace {

// Where a panel draws outside its paint: one pixel every such painter_ shares, so drawing code
// needs no test of its own and a panel keeps nothing of panel size.
QImage& scratchPicture()
{
    static QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    return scratch;
}

} // namespace

PanelSurface::PanelSurface(GroupPanel& panel) : panel_(panel), g_(panel.painter_), own_(panel.painter_ == nullptr)
{
    if (own_) {
        g_ = new QPainter(&scratchPicture());
        panel_.painter_ = g_;
    }
}

PanelSurface::~PanelSurface()
{
    if (own_) {
        panel_.painter_ = nullptr;
        delete g_;
    }
}

// --- construction ---

ParameterEntry* GroupPanel::entryOf(int param) const { return entries_.entry(param); }

bool GroupPanel::latchOff(int param) const
{
    const ParameterEntry* e = entryOf(param);
    return !e || e->shownValue() == 0;
}

GroupPanel::GroupPanel(int index, EditSession& session, MidiSession& midi, ParameterEntries& entries,
                         const platform::Settings& settings, QWidget* parent)
    : QWidget(parent), index_(index), session_(session), midi_(midi), entries_(entries), settings_(settings),
      group_(index)
{
    registerPictures();
    setVisible(false);
    setAttribute(Qt::WA_OpaquePaintEvent); // the picture covers the panel whole
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void GroupPanel::open()
{
    setSize();
    collectEntries();
    if (shown_)
        redraw(false);
}

void GroupPanel::setSize()
{
    QSize size;
    switch (group_) {
    case 1: size = {956, 319}; break;
    case 2: size = {716, 160}; break;
    case 3: case 14: case 15: case 17: case 18: size = {236, 160}; break;
    case 4: size = {220, 319}; break;
    case 5: case 6: case 10: case 11: size = {740, 160}; break;
    case 7: case 13: size = {108, 160}; break;
    case 8: size = {830, 319}; break;
    case 9: size = {830, 322}; break;
    case 12: size = {950, 544}; break;
    case 16: size = {220, 160}; break;
    case 19: size = {1126, 620}; break;
    case 20:
        size = {200, 640};
        group_ = GroupSeqSettings; // the tall second panel of the sequencer settings
        break;
    case 21: size = {950, 100}; break;
    default: break; // the size stays as it is
    }
    if (size.isValid())
        resize(size);
    placedWidth_ = width();
    placedHeight_ = height();
}

void GroupPanel::collectEntries()
{
    if (group_ >= 21)
        return;
    if (group_ == GroupSeqSteps) {
        lastParameterIndex_ = -1;
        return;
    }
    std::vector<int> list;
    for (int i = 0; i <= EntriesLast; ++i)
        if (const ParameterEntry* e = entryOf(i); e && e->description().groupCode == group_)
            list.push_back(i);
    parameters_ = std::move(list);
    lastParameterIndex_ = static_cast<int>(parameters_.size()) - 1;
}

void GroupPanel::setPosition(int left, int top)
{
    placedLeft_ = left;
    placedTop_ = top;
    if (x() != left)
        move(left, y());
    if (y() != top)
        move(x(), top);
}

void GroupPanel::showPanel()
{
    setVisible(true);
    shown_ = true;
    // Every control takes the edit buffer's value; the paint draws them.
    showAllValues();
    redraw(false);
}

void GroupPanel::hidePanel()
{
    setVisible(false);
    shown_ = false;
}

void GroupPanel::setDisplayScale(float factor)
{
    (void)factor; // the panels are always drawn at their own size
    setPosition(placedLeft_, placedTop_);
    for (int i = 0; i <= lastParameterIndex_; ++i) {
        if (ParameterEntry* e = entryOf(parameters_[std::size_t(i)])) {
            const ParamDescription& d = e->description();
            e->setRect(static_cast<int>(d.placeLeft), static_cast<int>(d.placeTop), static_cast<int>(d.placeWidth),
                       static_cast<int>(d.placeHeight));
            e->show(e->shownValue());
        }
    }
    redraw(false);
}

void GroupPanel::redraw(bool erase)
{
    (void)erase; // the paint covers the panel whole: nothing needs clearing first
    if (!painting_)
        update();
}

void GroupPanel::redrawRect(int left, int top, int width, int height, bool erase)
{
    (void)erase;
    if (!painting_)
        update(left, top, width, height);
}

// --- hit test and mouse ---

int GroupPanel::parameterAt(int x, int y) const
{
    for (int i = 0; i <= lastParameterIndex_; ++i) {
        const int n = parameters_[std::size_t(i)];
        const ParameterEntry* e = entryOf(n);
        // A hidden entry (the destinations of tracks 9-16 in the 32-step layout) is not on
        // the panel and takes no press.
        if (e && e->isVisible() && inside(x, y, e->rectLeft(), e->rectTop(), e->rectWidth(), e->rectHeight()))
            return n;
    }
    if (index_ == TempoPanel) {
        if (const ParameterEntry* t = entryOf(TempoParam); t && inside(x, y, TempoLeft, TempoTop, t->rectWidth(), t->rectHeight()))
            return TempoParam;
    }
    return -1;
}

ParameterEntry* GroupPanel::pressedEntry(int& x, int& y) const
{
    ParameterEntry* e = entryOf(pressedParameter_);
    if (!e)
        return nullptr;
    if (isTempoOnWidePanel(pressedParameter_)) {
        x -= TempoLeft;
        y -= TempoTop;
    } else {
        x -= e->rectLeft();
        y -= e->rectTop();
    }
    return e;
}

bool GroupPanel::pressAt(int x, int y, bool contextual)
{
    if (group_ > 20)
        return false;
    pressedZone_ = -1;
    if (group_ == GroupFilterRoute && inFilterPad(x, y)) {
        pressedZone_ = 4;
        return true;
    }
    if (group_ == GroupSliders) {
        pressedZone_ = 0;
        if (inSlider1(x, y))
            pressedZone_ = 1;
        else if (inSlider2(x, y))
            pressedZone_ = 2;
        else if (inSliderPad(x, y))
            pressedZone_ = 3;
        if (pressedZone_ != 0)
            return true;
    }
    if (contextual) {
        popUpGroupMenu(0, 0);
        return false;
    }
    const int n = parameterAt(x, y);
    if (n < 0)
        return false;
    pressedParameter_ = n;
    ParameterEntry* e = pressedEntry(x, y);
    return e && ParamControl::pressAt(*e, x, y);
}

void GroupPanel::dragTo(int x, int y)
{
    if (group_ == GroupSliders && pressedZone_ >= 1 && pressedZone_ <= 3) {
        if (pressedZone_ == 1)
            dragSlider(151 - y, x - 50);
        else if (pressedZone_ == 2)
            dragSlider(151 - y, x - 96);
        else
            dragSliderPad(x - 123, 153 - y);
        return;
    }
    if (group_ == GroupFilterRoute && pressedZone_ == 4) {
        dragFilterPad(x - 68, 208 - y);
        return;
    }
    if (ParameterEntry* e = pressedEntry(x, y))
        ParamControl::dragTo(settings_, *e, x, y);
}

void GroupPanel::releaseAt(int x, int y)
{
    if (group_ == GroupSliders && pressedZone_ >= 1 && pressedZone_ <= 3) {
        // A slider let go with its latch off springs back to rest; the instrument is told, so
        // it rests where the screen does.
        TouchSliders& sliders = midi_.sliders();
        if (pressedZone_ == 1) {
            if (latchOff(Slider1Latch))
                sliders.releaseSlider1();
            paintSlider1();
        } else if (pressedZone_ == 2) {
            if (latchOff(Slider2Latch))
                sliders.releaseSlider2();
            paintSlider2();
        } else {
            const bool off1 = latchOff(Slider1Latch);
            const bool off2 = latchOff(Slider2Latch);
            sliders.releasePad(off1, off2);
            paintSlider1();
            paintSlider2();
            paintSliderPad();
        }
        redraw(false);
        return;
    }
    if (group_ == GroupFilterRoute && pressedZone_ == 4)
        return; // the pad keeps the values the drag left
    if (ParameterEntry* e = pressedEntry(x, y))
        ParamControl::releaseAt(*e, x, y);
}

bool GroupPanel::turnWheel(int x, int y, int horizontal, int vertical)
{
    (void)x;
    (void)y;
    (void)horizontal;
    if (group_ > 20)
        return false;
    const int n = parameterAt(pointerX_, pointerY_);
    if (n < 0)
        return false;
    ParameterEntry* e = entryOf(n);
    return e && ParamControl::turnWheel(settings_, *e, vertical);
}

void GroupPanel::pointerMovedTo(int x, int y)
{
    pointerX_ = x;
    pointerY_ = y;
}

void GroupPanel::press(QMouseEvent* event)
{
    if (tracking_)
        return; // a second button during a drag changes nothing
    const Qt::MouseButton button = event->button();
    if (button != Qt::LeftButton && button != Qt::RightButton)
        return;
    // The contextual click: the secondary button, or the primary one with the Control key
    // (which Qt reports as the Meta modifier on the Mac).
    const bool contextual =
        button == Qt::RightButton || (event->modifiers() & Qt::MetaModifier) != 0;
    const QPoint at = event->position().toPoint();
    ParamControl::PopupPositionScope popupAt(event->globalPosition().toPoint());
    tracking_ = pressAt(at.x(), at.y(), contextual);
    trackingButton_ = button;
}

void GroupPanel::mousePressEvent(QMouseEvent* event) { press(event); }

void GroupPanel::mouseDoubleClickEvent(QMouseEvent* event) { press(event); }

void GroupPanel::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (tracking_)
        dragTo(at.x(), at.y());
    else if (event->buttons() == Qt::NoButton)
        pointerMovedTo(at.x(), at.y());
}

void GroupPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (!tracking_ || event->button() != trackingButton_)
        return;
    tracking_ = false;
    const QPoint at = event->position().toPoint();
    ParamControl::PopupPositionScope popupAt(event->globalPosition().toPoint());
    releaseAt(at.x(), at.y());
}

void GroupPanel::wheelEvent(QWheelEvent* event)
{
    const QPoint at = event->position().toPoint();
    turnWheel(at.x(), at.y(), 0, WheelNotches::take(*event, this));
    event->accept();
}

// --- showing values ---

void GroupPanel::showEntry(int param)
{
    ParameterEntry* e = entryOf(param);
    if (!e)
        return;
    // The paint of its rectangle draws it.
    if (isTempoOnWidePanel(param))
        redrawRect(TempoLeft, TempoTop, e->rectWidth(), e->rectHeight(), false);
    else
        redrawRect(e->rectLeft(), e->rectTop(), e->rectWidth(), e->rectHeight(), false);
}

void GroupPanel::showParameterValue(int param, int value)
{
    const PanelGroups::Row* row = PanelGroups::rowOf(group_);
    if (!row)
        return;
    if (row->redraw == Redraw::SequencerSteps) {
        if (sequencerEditor_)
            sequencerEditor_->showStepValue(param, value);
        return;
    }
    if (!entryOf(param))
        return;
    showEntry(param);
    if (isTempoOnWidePanel(param))
        return;

    switch (row->redraw) {
    case Redraw::ShapePreviews:
        if (row->shapeModulations.holds(param)) {
            drawShapePreview(param, value);
        } else if (row->shapes.holds(param)) {
            // A new wave shape shows at once in its row's preview, bent by the row's modulation.
            if (const ParameterEntry* mod = entryOf(row->modulationOf(param)))
                drawShapePreview(row->modulationOf(param), mod->shownValue());
        }
        break;
    case Redraw::SequencerTracks:
        if (sequencerEditor_)
            sequencerEditor_->showParameterValue(param);
        break;
    case Redraw::FilterPad:
        paintFilterPad();
        break;
    case Redraw::Control:
    case Redraw::SequencerSteps:
        break;
    }
}

void GroupPanel::showAllValues()
{
    const PanelGroups::Row* row = PanelGroups::rowOf(group_);
    if (!row)
        return;
    const Program& edit = session_.buffer();
    {
        PanelSurface g(*this);
        for (int i = 0; i <= lastParameterIndex_; ++i) {
            const int n = parameters_[std::size_t(i)];
            ParameterEntry* e = entryOf(n);
            if (!e)
                continue;
            e->show(edit.byteAt(n));
            redrawRect(e->rectLeft(), e->rectTop(), e->rectWidth(), e->rectHeight(), false);
        }
        if (row->redraw == Redraw::ShapePreviews)
            drawShapePreviews();
        if (row->redraw == Redraw::FilterPad)
            paintFilterPad();
    }
    if (row->redraw == Redraw::SequencerTracks && sequencerEditor_)
        sequencerEditor_->showAllValues();
    if (index_ == TempoPanel) {
        if (ParameterEntry* t = entryOf(TempoParam)) {
            t->show(edit.byteAt(TempoParam));
            showEntry(TempoParam);
        }
    }
}

void GroupPanel::paintEvent(QPaintEvent* event)
{
    // Drawn as the panel's picture would be, then copied: the controls and texts look the same
    // whatever the screen's surface. The ground and the controls are drawn within the part to
    // paint only, and only that part is copied.
    const QRect part = event->rect() & rect();
    if (part.isEmpty())
        return;
    const qreal ratio = PictureFactory::devicePixelRatio();
    const QImage image = drawnImage(QSize(std::max(placedWidth_, width()), std::max(placedHeight_, height())), part);
    QPainter p(this);
    p.drawImage(QRectF(part), image, QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
}
