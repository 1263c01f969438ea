#include "generator/ui/PadControl.h"

#include "controls/LedCheckClass.h"
#include "controls/PanelLook.h"
#include "controls/Pictures.h"
#include "controls/QrvBut.h"
#include "controls/WheelNotches.h"
#include "params/QrvVirCont.h"
#include "params/ParameterEntries.h"
#include "params/ui/ParamControl.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

namespace {

constexpr int Style = 202;
const QColor LabelColour(0xF4, 0xF4, 0xF4);
const QColor FrameColour(0x60, 0x60, 0x60);
const QColor LedCaptionColour(0xF7, 0xF7, 0xF7);
const QColor CrossHairColour(0xEE, 0xBB, 0x51);

// The pad square: paints the background and the cross-hair and hands the mouse to the panel.
class PadCanvas : public QWidget {
public:
    explicit PadCanvas(PadControl* pad) : QWidget(pad), pad_(pad)
    {
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QPixmap& back = _x_morphpic::morphpic();
        if (!back.isNull())
            p.drawPixmap(QPoint(0, 0), back, QRect(0, 0, PadControl::PadSize, PadControl::PadSize));
        p.setPen(CrossHairColour);
        p.drawLine(int(pad_->Pad_X), 0, int(pad_->Pad_X), PadControl::PadSize);
        p.drawLine(0, int(pad_->Pad_Y), PadControl::PadSize, int(pad_->Pad_Y));
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            pad_->P_A_D_MouseDown();
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (e->buttons() & Qt::LeftButton)
            pad_->P_A_D_MouseDrag(qint64(std::floor(e->position().x())), qint64(std::floor(e->position().y())));
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            pad_->P_A_D_MouseUp(qint64(std::floor(e->position().x())), qint64(std::floor(e->position().y())));
    }

private:
    PadControl* pad_;
};

QrvBut* makeButton(QWidget* parent, int left, int top, int width)
{
    auto* b = new QrvBut(parent);
    b->setGeometry(left, top, width, 18);
    b->SetMe(QString(), Style);
    return b;
}

} // namespace

PadControl::PadControl(ParameterEntries& entries, ModPop::MenuPresenter& menus, QWidget* parent)
    : QWidget(parent), entries_(entries), menus_(menus)
{
    resize(184, 373);
    setAttribute(Qt::WA_TranslucentBackground);
    Pad_X_assign_A = makeButton(this, 34, 234, 140);
    Pad_Y_assign_B = makeButton(this, 34, 312, 140);
    Pad_X_assign_B = makeButton(this, 34, 258, 140);
    Pad_Y_assign_A = makeButton(this, 34, 288, 140);
    Presets = makeButton(this, 14, 201, 160);
    P_A_D = new PadCanvas(this);
    ResetB = new LedCheckClass(this);
    ResetB->setGeometry(34, 342, 30, 12);
    ResetB->setToolTip(QStringLiteral(
        "Enable this option if the instrument drops its USB connection while it processes commands, "
        "especially with its clock set to \"Master Out\". The pad may otherwise send many parameter "
        "changes at once."));
    TimePar = new QTimer(this);
    TimePar->setInterval(100);
    connect(TimePar, &QTimer::timeout, this, &PadControl::TimePar_Action);

    for (QrvBut* b : {Pad_X_assign_A, Pad_X_assign_B, Pad_Y_assign_A, Pad_Y_assign_B}) {
        connect(b, &QrvBut::Changed, this, [this, b] { assignByMenu(b); });
        b->installEventFilter(this);
    }
    connect(Presets, &QrvBut::Changed, this, [this] {
        const QPoint at = QCursor::pos();
        Set_Preset(PadPC->Select_Preset(menus_, at.x(), at.y()));
    });
    Presets->installEventFilter(this);

    // Opening: the preset list, the pad's place, the first preset.
    if (!PadPC) {
        PadPC = std::make_unique<PadPresetClass>();
        PadPC->Constructor();
    }
    P_A_D->setGeometry(int((width() - PadSize) / 2.0), 4, PadSize, PadSize);
    Set_Preset(0);
}

PadControl::~PadControl() = default;

void PadControl::Set_Preset(qint64 n)
{
    if (n < 0)
        return;
    Presets->tag = int(n);
    PadPC->set_CurPad(n);
    SetMousePad(PadPC->get_Pad_Name(), PadPC->get_Pad_XA(), PadPC->get_Pad_XB(), PadPC->get_Pad_YA(),
                PadPC->get_Pad_YB());
}

void PadControl::SetMousePad(const QByteArray& name, qint64 xa, qint64 xb, qint64 ya, qint64 yb)
{
    Presets->SetCaption(QString::fromLatin1(name));
    Set_PadX_A(xa);
    Set_PadX_B(xb);
    Set_PadY_A(ya);
    Set_PadY_B(yb);
}

void PadControl::LoadPad(const QByteArray& block)
{
    PadPC->Pad_Add(block);
    // The hosts hand over whole blocks only; a short one added nothing and there is no preset to
    // select beyond the factory ones.
    if (PadPC->Size() > PadPC->PST_Factory_Size)
        Set_Preset(PadPC->PST_Factory_Size + 1);
}

QByteArray PadControl::SavePad() const { return PadPC->Pad_Collect(); }

QString PadControl::Get_ParDescription(qint64 row) const
{
    const GeneratParClass& g = *PadPC->GPC;
    return g.isRow(row) ? g.GenPar_Desc[size_t(row)] : QStringLiteral("NONE");
}

void PadControl::setSlot(QrvBut* button, qint64 row)
{
    if (button == Pad_X_assign_A)
        PadPC->set_Pad_XA(row);
    else if (button == Pad_X_assign_B)
        PadPC->set_Pad_XB(row);
    else if (button == Pad_Y_assign_A)
        PadPC->set_Pad_YA(row);
    else
        PadPC->set_Pad_YB(row);
    button->tag = int(row);
    button->SetCaption(Get_ParDescription(row));
}

void PadControl::Set_PadX_A(qint64 row) { setSlot(Pad_X_assign_A, row); }
void PadControl::Set_PadX_B(qint64 row) { setSlot(Pad_X_assign_B, row); }
void PadControl::Set_PadY_A(qint64 row) { setSlot(Pad_Y_assign_A, row); }
void PadControl::Set_PadY_B(qint64 row) { setSlot(Pad_Y_assign_B, row); }

void PadControl::assignByMenu(QrvBut* button)
{
    const QPoint at = QCursor::pos();
    const qint64 r = PadPC->GPC->Pad_Pop(menus_, at.x(), at.y());
    if (r > 999)
        return;
    setSlot(button, r);
}

void PadControl::assignByWheel(QrvBut* button, int notches)
{
    if (notches == 0)
        return; // a sideways scroll has no direction here
    const qint64 r = button->tag - notches;
    setSlot(button, std::clamp<qint64>(r, -1, PadPC->GPC->GenUsablePar_Count));
}

void PadControl::presetByWheel(int notches)
{
    if (notches == 0)
        return;
    const qint64 n = Presets->tag - notches;
    Set_Preset(std::clamp<qint64>(n, -1, PadPC->Size()));
}

bool PadControl::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel) {
        const int notches = WheelNotches::take(*static_cast<QWheelEvent*>(event), watched);
        if (watched == Presets)
            presetByWheel(notches);
        else if (auto* b = qobject_cast<QrvBut*>(watched))
            assignByWheel(b, notches);
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

qint64 PadControl::axisValue(qint64 pos, qint64 param) const
{
    if (param < 0)
        return -pos;
    const QrvVirCont* entry = entries_.ParV(int(param));
    const qint64 max = entry ? entry->description().Max : 0;
    // In whole numbers, so every maximum is reached at the pad's edge.
    const qint64 product = pos * max;
    return product >= 0 ? product / PadSize : -((-product + PadSize - 1) / PadSize);
}

void PadControl::Pad_Drag(qint64 x, qint64 y)
{
    Pad_X = x;
    Pad_Y = y;
    const qint64 pXA = PadPC->Par_Pad_XA(), pXB = PadPC->Par_Pad_XB();
    const qint64 pYA = PadPC->Par_Pad_YA(), pYB = PadPC->Par_Pad_YB();
    const qint64 vXA = axisValue(x, pXA), vXB = axisValue(x, pXB);
    const qint64 vYA = axisValue(PadSize - y, pYA), vYB = axisValue(PadSize - y, pYB);
    Pad_ValueX = vXA;
    Pad_ValueY = vYA;

    const auto handOn = [this](qint64 p, qint64 v) {
        if (p < 0)
            return;
        QrvVirCont* entry = entries_.ParV(int(p));
        if (!entry)
            return;
        ++count;
        // The instrument only ever receives values within the parameter's range.
        entry->setValue(entry->limited(int(v)), true);
    };
    const bool xChanged = vXA != m_Pad_ValueX;
    if (xChanged) {
        handOn(pXA, vXA);
        handOn(pXB, vXB);
    }
    const bool yChanged = vYA != m_Pad_ValueY;
    if (yChanged) {
        handOn(pYA, vYA);
        handOn(pYB, vYB);
    }
    if (!xChanged && !yChanged)
        return;
    m_Pad_ValueX = Pad_ValueX;
    m_Pad_ValueY = Pad_ValueY;
    P_A_D->update();
}

void PadControl::P_A_D_MouseDown() { Pad_ON = true; }

void PadControl::P_A_D_MouseDrag(qint64 x, qint64 y)
{
    if (!Pad_ON)
        return;
    XXX = std::clamp<qint64>(x, 0, PadSize);
    YYY = std::clamp<qint64>(y, 0, PadSize);
    if (ResetB->Value) {
        if (!TimePar->isActive())
            TimePar->start();
        return;
    }
    Pad_Drag(XXX, YYY);
}

void PadControl::P_A_D_MouseUp(qint64 x, qint64 y)
{
    emit Event_Pad_Mouse_Up(int(x), int(y));
    if (ResetB->Value)
        TimePar->stop();
}

void PadControl::TimePar_Action() { Pad_Drag(XXX, YYY); }

void PadControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(LabelColour);
    p.drawText(4, Presets->y() - 8, QStringLiteral("Presets:"));
    p.drawText(4, Pad_X_assign_A->y() + 12, QStringLiteral("A-X:"));
    p.drawText(4, Pad_X_assign_B->y() + 12, QStringLiteral("B-X:"));
    p.drawText(4, Pad_Y_assign_A->y() + 12, QStringLiteral("A-Y:"));
    p.drawText(4, Pad_Y_assign_B->y() + 12, QStringLiteral("B-Y:"));
    const QPoint c = P_A_D->pos();
    p.setPen(FrameColour);
    p.drawRect(c.x() - 4, c.y() - 4, 177, 177);
    p.drawRect(c.x() - 2, c.y() - 2, 173, 173);
    p.setFont(PanelLook::font(QStringLiteral("Helvetica"), 11));
    p.setPen(LedCaptionColour);
    p.drawText(ResetB->x() + 26, ResetB->y() + 10, QStringLiteral("Timed reset"));
}
