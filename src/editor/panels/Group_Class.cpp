// The group panel's data, opening and sizes, its placement on the strip, and the turning of the
// mouse into work for the right receiver: a pad or touch slider, the group menu, or the
// parameter entry under the pointer. Values arriving from elsewhere are drawn here too.
#include "editor/panels/Group_Class.h"
#include "platform/Settings.h"
#include "platform/Settings.h"

#include "controls/PictureFactory.h"
#include "controls/WheelNotches.h"
#include "editor/panels/SequencerPane.h"
#include "midi/CC_Slider_Module.h"
#include "model/EditSession.h"
#include "params/ParameterEntries.h"
#include "params/QrvVirCont.h"
#include "params/Vir2Module.h"
#include "params/ui/ParamControl.h"
#include "params/ui/QMenuPresenter.h"
#include "midi/MidiSession.h"

#include <QMouseEvent>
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

constexpr int GroupFilterRoute = 4;
constexpr int GroupSliders = 15;
constexpr int GroupSeqSettings = 17;
constexpr int GroupSeqGround = 19;
constexpr int GroupWide = 20;
constexpr int Slider1Latch = 375;
constexpr int Slider2Latch = 376;

} // namespace

// --- the drawing surface ---

namespace {

// Where a panel without a picture (a hidden one) draws: one pixel every such painter shares, so
// drawing code needs no test of its own and a hidden panel keeps nothing of panel size.
QImage& scratchPicture()
{
    static QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    return scratch;
}

} // namespace

PanelSurface::PanelSurface(Group_Class& panel) : panel_(panel), g_(panel.bgh), own_(panel.bgh == nullptr)
{
    if (own_) {
        g_ = new QPainter(panel_.BackG.isNull() ? &scratchPicture() : &panel_.BackG);
        panel_.bgh = g_;
    }
}

PanelSurface::~PanelSurface()
{
    if (own_) {
        panel_.bgh = nullptr;
        delete g_;
    }
}

// --- construction ---

QrvVirCont* Group_Class::entryOf(int param) const { return entries_.ParV(param); }

bool Group_Class::latchOff(int param) const
{
    const QrvVirCont* e = entryOf(param);
    return !e || e->xValue == 0;
}

Group_Class::Group_Class(int index, EditSession& session, MidiSession& midi, ParameterEntries& entries,
                         const Settings& settings, QWidget* parent)
    : QWidget(parent), GroupType(index), index_(index), session_(session), midi_(midi), entries_(entries),
      settings_(settings)
{
    setVisible(false);
    setAttribute(Qt::WA_OpaquePaintEvent); // the picture covers the panel whole
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void Group_Class::Event_Open()
{
    setSize();
    InitializeMe();
    if (IsVisible)
        preparePicture();
}

void Group_Class::makePicture()
{
    const qreal ratio = PictureFactory::devicePixelRatio();
    BackG = QImage((QSizeF(std::max(mWidth, 1), std::max(mHeight, 1)) * ratio).toSize(),
                   QImage::Format_ARGB32_Premultiplied);
    BackG.setDevicePixelRatio(ratio);
    BackG.fill(Qt::black);
}

void Group_Class::preparePicture()
{
    if (!BackG.isNull())
        return;
    makePicture();
    Paint_Me();
}

void Group_Class::releasePicture() { BackG = QImage(); }

void Group_Class::setSize()
{
    QSize size;
    switch (GroupType) {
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
        GroupType = GroupSeqSettings; // the tall second panel of the sequencer settings
        break;
    case 21: size = {950, 100}; break;
    default: break; // the size stays as it is
    }
    if (size.isValid())
        resize(size);
    mWidth = width();
    mHeight = height();
    if (!BackG.isNull()) { // a shown panel's picture takes the new size
        releasePicture();
        preparePicture();
    }
}

void Group_Class::InitializeMe()
{
    if (GroupType >= 21)
        return;
    if (GroupType == GroupSeqGround) {
        ParEnd = -1;
        return;
    }
    std::vector<int> list;
    for (int i = 0; i <= EntriesLast; ++i)
        if (const QrvVirCont* e = entryOf(i); e && e->description().Group == GroupType)
            list.push_back(i);
    CntNo = std::move(list);
    ParEnd = static_cast<int>(CntNo.size()) - 1;
}

void Group_Class::setPosition(int left, int top)
{
    mLeft = left;
    mTop = top;
    if (x() != left)
        move(left, y());
    if (y() != top)
        move(x(), top);
}

void Group_Class::ShowMe()
{
    setVisible(true);
    IsVisible = true;
    if (!BackG.isNull()) {
        ParamS_SetValueS();
        return;
    }
    // A new picture: the ground, then every control drawn once with the edit buffer's value.
    makePicture();
    {
        PanelSurface g(*this);
        paintGround(*g);
    }
    ParamS_SetValueS();
    paintSliders();
}

void Group_Class::HideMe()
{
    setVisible(false);
    IsVisible = false;
    releasePicture();
}

void Group_Class::ScaleMe(float factor)
{
    (void)factor; // the panels are always drawn at their own size
    setPosition(mLeft, mTop);
    for (int i = 0; i <= ParEnd; ++i) {
        if (QrvVirCont* e = entryOf(CntNo[std::size_t(i)])) {
            e->Left = static_cast<int>(e->description().mLeft);
            e->Top = static_cast<int>(e->description().mTop);
            e->Width = static_cast<int>(e->description().mWidth);
            e->Height = static_cast<int>(e->description().mHeight);
            e->setValue(e->xValue, false);
        }
    }
    reDraw(false);
}

void Group_Class::reDraw(bool erase)
{
    (void)erase; // the picture covers the panel whole: nothing needs clearing first
    update();
}

void Group_Class::reDrawRect(int left, int top, int width, int height, bool erase)
{
    (void)erase;
    update(left, top, width, height);
}

// --- hit test and mouse ---

int Group_Class::FindControl(int x, int y) const
{
    for (int i = 0; i <= ParEnd; ++i) {
        const int n = CntNo[std::size_t(i)];
        const QrvVirCont* e = entryOf(n);
        // A hidden entry (the destinations of tracks 9-16 in the 32-step layout) is not on
        // the panel and takes no press.
        if (e && e->Visible && inside(x, y, e->Left, e->Top, e->Width, e->Height))
            return n;
    }
    if (index_ == TempoPanel) {
        if (const QrvVirCont* t = entryOf(TempoParam); t && inside(x, y, TempoLeft, TempoTop, t->Width, t->Height))
            return TempoParam;
    }
    return -1;
}

QrvVirCont* Group_Class::pressedEntry(int& x, int& y) const
{
    QrvVirCont* e = entryOf(CurControl);
    if (!e)
        return nullptr;
    if (isTempoOnPanel20(CurControl)) {
        x -= TempoLeft;
        y -= TempoTop;
    } else {
        x -= e->Left;
        y -= e->Top;
    }
    return e;
}

bool Group_Class::Event_MouseDown(int x, int y, bool contextual)
{
    if (GroupType > 20)
        return false;
    SliderINX = -1;
    if (GroupType == GroupFilterRoute && inFilterPad(x, y)) {
        SliderINX = 4;
        return true;
    }
    if (GroupType == GroupSliders) {
        SliderINX = 0;
        if (inSlider1(x, y))
            SliderINX = 1;
        else if (inSlider2(x, y))
            SliderINX = 2;
        else if (inSliderPad(x, y))
            SliderINX = 3;
        if (SliderINX != 0)
            return true;
    }
    if (contextual) {
        PopParMenu(0, 0);
        return false;
    }
    const int n = FindControl(x, y);
    if (n < 0)
        return false;
    CurControl = n;
    QrvVirCont* e = pressedEntry(x, y);
    return e && ParamControl::MouseDown(*e, x, y);
}

void Group_Class::Event_MouseDrag(int x, int y)
{
    if (GroupType == GroupSliders && SliderINX >= 1 && SliderINX <= 3) {
        if (SliderINX == 1)
            Slider_MouseDrag(151 - y, x - 50);
        else if (SliderINX == 2)
            Slider_MouseDrag(151 - y, x - 96);
        else
            Pad_MouseDrag(x - 123, 153 - y);
        return;
    }
    if (GroupType == GroupFilterRoute && SliderINX == 4) {
        Filter_MouseDrag(x - 68, 208 - y);
        return;
    }
    if (QrvVirCont* e = pressedEntry(x, y))
        ParamControl::MouseDrag(settings_, *e, x, y);
}

void Group_Class::Event_MouseUp(int x, int y)
{
    if (GroupType == GroupSliders && SliderINX >= 1 && SliderINX <= 3) {
        // A slider let go with its latch off springs back to rest; the instrument is told, so
        // it rests where the screen does.
        using namespace CC_Slider_Module;
        MidiSession& midi = midi_;
        if (SliderINX == 1) {
            if (latchOff(Slider1Latch)) {
                ReleaseSlider_1(midi);
                midi.Slider_1_Value = midi.Slider_1_Pressure = 0;
            }
            Paint_Slider_1();
        } else if (SliderINX == 2) {
            if (latchOff(Slider2Latch)) {
                ReleaseSlider_2(midi);
                midi.Slider_2_Value = midi.Slider_2_Pressure = 0;
            }
            Paint_Slider_2();
        } else {
            const bool off1 = latchOff(Slider1Latch);
            const bool off2 = latchOff(Slider2Latch);
            ReleasePad(midi, off1, off2);
            if (off1)
                midi.Slider_1_Value = 0;
            if (off2)
                midi.Slider_2_Value = 0;
            Paint_Slider_1();
            Paint_Slider_2();
            Paint_Slider_Pad();
        }
        reDraw(false);
        return;
    }
    if (GroupType == GroupFilterRoute && SliderINX == 4)
        return; // the pad keeps the values the drag left
    if (QrvVirCont* e = pressedEntry(x, y))
        ParamControl::MouseUp(*e, x, y);
}

bool Group_Class::Event_MouseWheel(int x, int y, int horizontal, int vertical)
{
    (void)x;
    (void)y;
    (void)horizontal;
    if (GroupType > 20)
        return false;
    const int n = FindControl(msX, msY);
    if (n < 0)
        return false;
    QrvVirCont* e = entryOf(n);
    return e && ParamControl::MouseWheel(settings_, *e, vertical);
}

void Group_Class::Event_MouseMove(int x, int y)
{
    msX = x;
    msY = y;
}

void Group_Class::press(QMouseEvent* event)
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
    tracking_ = Event_MouseDown(at.x(), at.y(), contextual);
    trackingButton_ = button;
}

void Group_Class::mousePressEvent(QMouseEvent* event) { press(event); }

void Group_Class::mouseDoubleClickEvent(QMouseEvent* event) { press(event); }

void Group_Class::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (tracking_)
        Event_MouseDrag(at.x(), at.y());
    else if (event->buttons() == Qt::NoButton)
        Event_MouseMove(at.x(), at.y());
}

void Group_Class::mouseReleaseEvent(QMouseEvent* event)
{
    if (!tracking_ || event->button() != trackingButton_)
        return;
    tracking_ = false;
    const QPoint at = event->position().toPoint();
    ParamControl::PopupPositionScope popupAt(event->globalPosition().toPoint());
    Event_MouseUp(at.x(), at.y());
}

void Group_Class::wheelEvent(QWheelEvent* event)
{
    const QPoint at = event->position().toPoint();
    Event_MouseWheel(at.x(), at.y(), 0, WheelNotches::take(*event, this));
    event->accept();
}

// --- showing values ---

void Group_Class::showEntry(int param)
{
    QrvVirCont* e = entryOf(param);
    if (!e)
        return;
    PanelSurface g(*this);
    if (isTempoOnPanel20(param)) {
        ParamControl::GetImageLT(*g, *e, TempoLeft, TempoTop);
        reDrawRect(TempoLeft, TempoTop, e->Width, e->Height, false);
    } else {
        ParamControl::GetImage(*g, *e);
        reDrawRect(e->Left, e->Top, e->Width, e->Height, false);
    }
}

void Group_Class::Par_SetValue(int param, int value, bool send)
{
    if (GroupType > 20)
        return;
    if (GroupType == GroupSeqGround || GroupType == GroupWide) {
        if (SeqE)
            SeqE->Sequencer_Set_Value(param, value, send);
        return;
    }
    QrvVirCont* e = entryOf(param);
    if (!e)
        return;
    e->setValue(value, send);
    showEntry(param);
    if (isTempoOnPanel20(param))
        return;

    if (27 < param && param < 32) {
        DrawShape(param, value);
    } else if (11 < param && param < 16 && GroupType == 1) {
        // A new wave shape shows at once in its row's preview, bent by the row's modulation.
        if (const QrvVirCont* mod = entryOf(param + 16))
            DrawShape(param + 16, mod->xValue);
    } else if (GroupType == GroupSeqSettings) {
        if (SeqE)
            SeqE->Par_SetValue(param, value, send);
    } else if (GroupType == GroupFilterRoute) {
        Paint_Filter_Pad();
    }
}

void Group_Class::ParamS_SetValueS()
{
    if (GroupType > 20)
        return;
    const P2_program& edit = session_.buffer();
    {
        PanelSurface g(*this);
        for (int i = 0; i <= ParEnd; ++i) {
            const int n = CntNo[std::size_t(i)];
            QrvVirCont* e = entryOf(n);
            if (!e)
                continue;
            e->setValue(edit.Byte(n), false);
            ParamControl::GetImage(*g, *e);
            reDrawRect(e->Left, e->Top, e->Width, e->Height, false);
        }
        if (GroupType == 1)
            Draw_Shapes();
        if (GroupType == GroupFilterRoute)
            Paint_Filter_Pad();
    }
    if (GroupType == GroupSeqSettings && SeqE)
        SeqE->ParamS_SetValueS();
    if (index_ == TempoPanel) {
        if (QrvVirCont* t = entryOf(TempoParam)) {
            t->setValue(edit.Byte(TempoParam), false);
            showEntry(TempoParam);
        }
    }
}

void Group_Class::paintEvent(QPaintEvent*)
{
    preparePicture(); // shown without ShowMe: drawn now
    QPainter p(this);
    p.drawImage(QPointF(0, 0), BackG);
}
