#include "generator/ui/PadControl.h"

#include "controls/ui/LedSwitch.h"
#include "controls/PanelLook.h"
#include "controls/Pictures.h"
#include "controls/ui/PictureButton.h"
#include "controls/ui/WheelNotches.h"
#include "params/ParameterEntry.h"
#include "params/ParameterEntries.h"
#include "params/ui/ParamControl.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

namespace {

constexpr PictureButton::Face Style = PictureButton::Face::TallKey;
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
        const QPixmap& back = Pictures::morphGraphGround();
        if (!back.isNull())
            p.drawPixmap(QPoint(0, 0), back, QRect(0, 0, PadControl::PadSize, PadControl::PadSize));
        p.setPen(CrossHairColour);
        p.drawLine(int(pad_->crossX), 0, int(pad_->crossX), PadControl::PadSize);
        p.drawLine(0, int(pad_->crossY), PadControl::PadSize, int(pad_->crossY));
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            pad_->surfacePressed();
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (e->buttons() & Qt::LeftButton)
            pad_->surfaceDragged(qint64(std::floor(e->position().x())), qint64(std::floor(e->position().y())));
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            pad_->surfaceReleased(qint64(std::floor(e->position().x())), qint64(std::floor(e->position().y())));
    }

private:
    PadControl* pad_;
};

PictureButton* makeButton(QWidget* parent, int left, int top, int width)
{
    auto* b = new PictureButton(parent);
    b->setGeometry(left, top, width, 18);
    b->setUp(QString(), Style);
    return b;
}

} // namespace

PadControl::PadControl(ParameterEntries& entries, ProgramCommands::MenuPresenter& menus, QWidget* parent)
    : QWidget(parent), entries_(entries), menus_(menus)
{
    resize(184, 373);
    setAttribute(Qt::WA_TranslucentBackground);
    xAssignA = makeButton(this, 34, 234, 140);
    yAssignB = makeButton(this, 34, 312, 140);
    xAssignB = makeButton(this, 34, 258, 140);
    yAssignA = makeButton(this, 34, 288, 140);
    presetButton = makeButton(this, 14, 201, 160);
    surface = new PadCanvas(this);
    timedReset = new LedSwitch(this);
    timedReset->setGeometry(34, 342, 30, 12);
    timedReset->setToolTip(QStringLiteral(
        "Enable this option if the instrument drops its USB connection while it processes commands, "
        "especially with its clock set to \"Master Out\". The pad may otherwise send many parameter "
        "changes at once."));
    resetTimer = new QTimer(this);
    resetTimer->setInterval(100);
    connect(resetTimer, &QTimer::timeout, this, &PadControl::resetTick);

    for (PictureButton* b : {xAssignA, xAssignB, yAssignA, yAssignB}) {
        connect(b, &PictureButton::changed, this, [this, b] { assignByMenu(b); });
        b->installEventFilter(this);
    }
    connect(presetButton, &PictureButton::changed, this, [this] {
        const QPoint at = QCursor::pos();
        selectPreset(presets->popUpPresetMenu(menus_, at.x(), at.y()));
    });
    presetButton->installEventFilter(this);

    // Opening: the preset list, the pad's place, the first preset.
    if (!presets) {
        presets = std::make_unique<PadPresets>();
        presets->build();
    }
    surface->setGeometry(int((width() - PadSize) / 2.0), 4, PadSize, PadSize);
    selectPreset(0);
}

PadControl::~PadControl() = default;

void PadControl::selectPreset(qint64 n)
{
    if (n < 0)
        return;
    presetButton->setTag(int(n));
    presets->setCurrent(n);
    setPreset(presets->currentName(), presets->xRowA(), presets->xRowB(), presets->yRowA(),
                presets->yRowB());
}

void PadControl::setPreset(const QByteArray& name, qint64 xa, qint64 xb, qint64 ya, qint64 yb)
{
    presetButton->setCaption(QString::fromLatin1(name));
    setXRowA(xa);
    setXRowB(xb);
    setYRowA(ya);
    setYRowB(yb);
}

void PadControl::loadBlock(const QByteArray& block)
{
    presets->addBlock(block);
    // The hosts hand over whole blocks only; a short one added nothing and there is no preset to
    // select beyond the factory ones.
    if (presets->lastIndex() > presets->lastFactoryPreset)
        selectPreset(presets->lastFactoryPreset + 1);
}

QByteArray PadControl::currentBlock() const { return presets->currentBlock(); }

QString PadControl::rowDescription(qint64 row) const
{
    const BreedingTable& g = *presets->table;
    return g.isRow(row) ? g.rowDescription[size_t(row)] : QStringLiteral("NONE");
}

void PadControl::setSlot(PictureButton* button, qint64 row)
{
    if (button == xAssignA)
        presets->setXRowA(row);
    else if (button == xAssignB)
        presets->setXRowB(row);
    else if (button == yAssignA)
        presets->setYRowA(row);
    else
        presets->setYRowB(row);
    button->setTag(int(row));
    button->setCaption(rowDescription(row));
}

void PadControl::setXRowA(qint64 row) { setSlot(xAssignA, row); }
void PadControl::setXRowB(qint64 row) { setSlot(xAssignB, row); }
void PadControl::setYRowA(qint64 row) { setSlot(yAssignA, row); }
void PadControl::setYRowB(qint64 row) { setSlot(yAssignB, row); }

void PadControl::assignByMenu(PictureButton* button)
{
    const QPoint at = QCursor::pos();
    const qint64 r = presets->table->popUpRowMenu(menus_, at.x(), at.y());
    if (r > 999)
        return;
    setSlot(button, r);
}

void PadControl::assignByWheel(PictureButton* button, int notches)
{
    if (notches == 0)
        return; // a sideways scroll has no direction here
    const qint64 r = button->tag() - notches;
    setSlot(button, std::clamp<qint64>(r, -1, presets->table->lastBreedableRow));
}

void PadControl::presetByWheel(int notches)
{
    if (notches == 0)
        return;
    const qint64 n = presetButton->tag() - notches;
    selectPreset(std::clamp<qint64>(n, -1, presets->lastIndex()));
}

bool PadControl::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel) {
        const int notches = WheelNotches::take(*static_cast<QWheelEvent*>(event), watched);
        if (watched == presetButton)
            presetByWheel(notches);
        else if (auto* b = qobject_cast<PictureButton*>(watched))
            assignByWheel(b, notches);
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

qint64 PadControl::axisValue(qint64 pos, qint64 param) const
{
    if (param < 0)
        return -pos;
    const ParameterEntry* entry = entries_.entry(int(param));
    const qint64 max = entry ? entry->description().maxValue : 0;
    // In whole numbers, so every maximum is reached at the pad's edge.
    const qint64 product = pos * max;
    return product >= 0 ? product / PadSize : -((-product + PadSize - 1) / PadSize);
}

void PadControl::applyPosition(qint64 x, qint64 y)
{
    crossX = x;
    crossY = y;
    const qint64 pXA = presets->xParameterA(), pXB = presets->xParameterB();
    const qint64 pYA = presets->yParameterA(), pYB = presets->yParameterB();
    const qint64 vXA = axisValue(x, pXA), vXB = axisValue(x, pXB);
    const qint64 vYA = axisValue(PadSize - y, pYA), vYB = axisValue(PadSize - y, pYB);
    valueX = vXA;
    valueY = vYA;

    const auto handOn = [this](qint64 p, qint64 v) {
        if (p < 0)
            return;
        ParameterEntry* entry = entries_.entry(int(p));
        if (!entry)
            return;
        ++valuesSent;
        // The instrument only ever receives values within the parameter's range.
        entry->setValue(entry->limited(int(v)), true);
    };
    const bool xChanged = vXA != appliedX;
    if (xChanged) {
        handOn(pXA, vXA);
        handOn(pXB, vXB);
    }
    const bool yChanged = vYA != appliedY;
    if (yChanged) {
        handOn(pYA, vYA);
        handOn(pYB, vYB);
    }
    if (!xChanged && !yChanged)
        return;
    appliedX = valueX;
    appliedY = valueY;
    surface->update();
}

void PadControl::surfacePressed() { pressSeen = true; }

void PadControl::surfaceDragged(qint64 x, qint64 y)
{
    if (!pressSeen)
        return;
    dragX = std::clamp<qint64>(x, 0, PadSize);
    dragY = std::clamp<qint64>(y, 0, PadSize);
    if (timedReset->isOn()) {
        if (!resetTimer->isActive())
            resetTimer->start();
        return;
    }
    applyPosition(dragX, dragY);
}

void PadControl::surfaceReleased(qint64 x, qint64 y)
{
    emit released(int(x), int(y));
    if (timedReset->isOn())
        resetTimer->stop();
}

void PadControl::resetTick() { applyPosition(dragX, dragY); }

void PadControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(LabelColour);
    p.drawText(4, presetButton->y() - 8, QStringLiteral("Presets:"));
    p.drawText(4, xAssignA->y() + 12, QStringLiteral("A-X:"));
    p.drawText(4, xAssignB->y() + 12, QStringLiteral("B-X:"));
    p.drawText(4, yAssignA->y() + 12, QStringLiteral("A-Y:"));
    p.drawText(4, yAssignB->y() + 12, QStringLiteral("B-Y:"));
    const QPoint c = surface->pos();
    p.setPen(FrameColour);
    p.drawRect(c.x() - 4, c.y() - 4, 177, 177);
    p.drawRect(c.x() - 2, c.y() - 2, 173, 173);
    p.setFont(PanelLook::font(QStringLiteral("Helvetica"), 11));
    p.setPen(LedCaptionColour);
    p.drawText(timedReset->x() + 26, timedReset->y() + 10, QStringLiteral("Timed reset"));
}
