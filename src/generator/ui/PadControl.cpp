/*
 * Builds the XY pad. A square PadCanvas turns drags into values for up to four parameters, two per
 * axis (A and B). Buttons pick the preset and assign a breeding-table row to each of the four
 * slots. presets_ holds the preset list and the rows that map to parameters, and setSlot keeps
 * each button's tag and caption in step with it. applyPosition turns a drag into parameter edits,
 * either at once or, while the timed-reset switch is lit, on each 100 ms tick using the last
 * dragged point. Mouse wheels over the buttons step through rows or presets via eventFilter.
 */
#include "generator/ui/PadControl.h"

#include "controls/ui/LedSwitch.h"
#include "controls/PanelLook.h"
#include "controls/Pictures.h"
#include "controls/ui/PictureButton.h"
#include "controls/ui/WheelNotches.h"
#include "generator/BreedingTable.h"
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
        // A missing ground picture leaves only the cross-hair; otherwise the top-left PadSize
        // square of the picture is drawn.
        const QPixmap& back = Pictures::morphGraphGround();
        if (!back.isNull())
            p.drawPixmap(QPoint(0, 0), back, QRect(0, 0, PadControl::PadSize, PadControl::PadSize));
        p.setPen(CrossHairColour);
        const QPoint cross = pad_->crossHair();
        p.drawLine(cross.x(), 0, cross.x(), PadControl::PadSize);
        p.drawLine(0, cross.y(), PadControl::PadSize, cross.y());
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        // A press only arms the pad; positions come from moves and from the release.
        if (e->button() == Qt::LeftButton)
            pad_->surfacePressed();
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (e->buttons() & Qt::LeftButton)
            pad_->surfaceDragged(int(std::floor(e->position().x())), int(std::floor(e->position().y())));
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            pad_->surfaceReleased(int(std::floor(e->position().x())), int(std::floor(e->position().y())));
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
    // Registered before the canvas exists, so its first paint can find the ground picture.
    BreedingTable::registerPictures(); // the pad's ground
    resize(184, 373);
    setAttribute(Qt::WA_TranslucentBackground);
    // The buttons are created in a different order from their place on screen, which top to bottom
    // is A-X, B-X, A-Y, B-Y.
    xAssignA_ = makeButton(this, 34, 234, 140);
    yAssignB_ = makeButton(this, 34, 312, 140);
    xAssignB_ = makeButton(this, 34, 258, 140);
    yAssignA_ = makeButton(this, 34, 288, 140);
    presetButton_ = makeButton(this, 14, 201, 160);
    surface_ = new PadCanvas(this);
    timedReset_ = new LedSwitch(this);
    timedReset_->setGeometry(34, 342, 30, 12);
    timedReset_->setToolTip(QStringLiteral(
        "Enable this option if the instrument drops its USB connection while it processes commands, "
        "especially with its clock set to \"Master Out\". The pad may otherwise send many parameter "
        "changes at once."));
    resetTimer_ = new QTimer(this);
    resetTimer_->setInterval(100);
    connect(resetTimer_, &QTimer::timeout, this, &PadControl::resetTick);

    for (PictureButton* b : {xAssignA_, xAssignB_, yAssignA_, yAssignB_}) {
        connect(b, &PictureButton::changed, this, [this, b] { assignByMenu(b); });
        // The filter lets eventFilter turn wheel turns over each assign button into row steps.
        b->installEventFilter(this);
    }
    connect(presetButton_, &PictureButton::changed, this,
            [this] { selectPreset(presets_.popUpPresetMenu(menus_, QCursor::pos())); });
    presetButton_->installEventFilter(this);

    // Opening: the preset list, the pad's place, the first preset.
    presets_.build();
    surface_->setGeometry(int((width() - PadSize) / 2.0), 4, PadSize, PadSize);
    selectPreset(0);
}

PadControl::~PadControl() = default;

// Negative indexes are ignored. The button's tag keeps the index, so presetByWheel can step from
// it.
void PadControl::selectPreset(int n)
{
    if (n < 0)
        return;
    presetButton_->setTag(n);
    presets_.setCurrent(n);
    setPreset(presets_.currentName(), presets_.xRowA(), presets_.xRowB(), presets_.yRowA(), presets_.yRowB());
}

void PadControl::setPreset(const QByteArray& name, int xa, int xb, int ya, int yb)
{
    presetButton_->setCaption(QString::fromLatin1(name));
    setXRowA(xa);
    setXRowB(xb);
    setYRowA(ya);
    setYRowB(yb);
}

void PadControl::loadBlock(const QByteArray& block)
{
    presets_.addBlock(block);
    // The hosts hand over whole blocks only; a short one added nothing and there is no preset to
    // select beyond the factory ones.
    if (presets_.lastIndex() > presets_.lastFactoryPreset())
        selectPreset(presets_.lastFactoryPreset() + 1);
}

QByteArray PadControl::currentBlock() const { return presets_.currentBlock(); }

QString PadControl::rowDescription(int row) const
{
    const BreedingTable& g = *presets_.table();
    // -1, or any number the table does not accept as a row, reads "NONE".
    return g.isRow(row) ? g.rowDescription(row) : QStringLiteral("NONE");
}

void PadControl::setSlot(PictureButton* button, int row)
{
    // Any button other than the first three is treated as the B-Y slot.
    if (button == xAssignA_)
        presets_.setXRowA(row);
    else if (button == xAssignB_)
        presets_.setXRowB(row);
    else if (button == yAssignA_)
        presets_.setYRowA(row);
    else
        presets_.setYRowB(row);
    button->setTag(row);
    button->setCaption(rowDescription(row));
}

void PadControl::setXRowA(int row) { setSlot(xAssignA_, row); }
void PadControl::setXRowB(int row) { setSlot(xAssignB_, row); }
void PadControl::setYRowA(int row) { setSlot(yAssignA_, row); }
void PadControl::setYRowB(int row) { setSlot(yAssignB_, row); }

void PadControl::assignByMenu(PictureButton* button)
{
    const int r = presets_.table()->popUpRowMenu(menus_, QCursor::pos());
    // Results above 999 leave the slot unchanged.
    if (r > 999)
        return;
    setSlot(button, r);
}

void PadControl::assignByWheel(PictureButton* button, int notches)
{
    if (notches == 0)
        return; // a sideways scroll has no direction here
    // Turning the wheel up lowers the row: tag 5 with 2 notches gives 3. The result is clamped to
    // -1 through the last breedable row, and -1 shows "NONE".
    const int r = button->tag() - notches;
    setSlot(button, std::clamp(r, -1, presets_.table()->lastBreedableRow()));
}

void PadControl::presetByWheel(int notches)
{
    if (notches == 0)
        return;
    // Clamped the same way, but selectPreset ignores -1, so turning past the first preset does
    // nothing.
    const int n = presetButton_->tag() - notches;
    selectPreset(std::clamp(n, -1, presets_.lastIndex()));
}

bool PadControl::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel) {
        const int notches = WheelNotches::take(*static_cast<QWheelEvent*>(event), watched);
        if (watched == presetButton_)
            presetByWheel(notches);
        else if (auto* b = qobject_cast<PictureButton*>(watched))
            assignByWheel(b, notches);
        // Returning false lets the button still receive the wheel event.
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

int PadControl::axisValue(int pos, int param) const
{
    // A slot with no parameter yields -pos, and a parameter with no entry yields 0.
    if (param < 0)
        return -pos;
    const ParameterEntry* entry = entries_.entry(param);
    const int max = entry ? entry->description().maxValue : 0;
    // In whole numbers, so every maximum is reached at the pad's edge.
    const int product = pos * max;
    // The division rounds toward minus infinity, so a product of -1 gives -1 rather than 0. A
    // position of PadSize gives exactly the maximum.
    return product >= 0 ? product / PadSize : -((-product + PadSize - 1) / PadSize);
}

void PadControl::applyPosition(int x, int y)
{
    crossHair_ = QPoint(x, y);
    const int pXA = presets_.xParameterA(), pXB = presets_.xParameterB();
    const int pYA = presets_.yParameterA(), pYB = presets_.yParameterB();
    const int vXA = axisValue(x, pXA), vXB = axisValue(x, pXB);
    // The y axis is inverted, so the top edge gives the full value.
    const int vYA = axisValue(PadSize - y, pYA), vYB = axisValue(PadSize - y, pYB);

    const auto handOn = [this](int p, int v) {
        if (p < 0)
            return;
        ParameterEntry* entry = entries_.entry(p);
        if (!entry)
            return;
        ++valuesSent_;
        // The instrument only ever receives values within the parameter's range.
        entry->edit(entry->limited(int(v)));
    };
    // Only the A parameter's value decides whether an axis changed, and the B parameter is sent
    // with it. With no A parameter, vXA is -x and changes at every pixel.
    const bool xChanged = vXA != appliedX_;
    if (xChanged) {
        handOn(pXA, vXA);
        handOn(pXB, vXB);
    }
    const bool yChanged = vYA != appliedY_;
    if (yChanged) {
        handOn(pYA, vYA);
        handOn(pYB, vYB);
    }
    // crossHair_ moves in all cases, but the stored values and the repaint change only when an
    // axis sent something.
    if (!xChanged && !yChanged)
        return;
    appliedX_ = vXA;
    appliedY_ = vYA;
    surface_->update();
}

void PadControl::surfacePressed() { pressSeen_ = true; }

void PadControl::surfaceDragged(int x, int y)
{
    // Drags are ignored until the canvas has seen a press.
    if (!pressSeen_)
        return;
    drag_ = QPoint(std::clamp(x, 0, PadSize), std::clamp(y, 0, PadSize));
    // In timed mode a drag only records the point and starts the timer; resetTick applies the
    // point every 100 ms.
    if (timedReset_->isOn()) {
        if (!resetTimer_->isActive())
            resetTimer_->start();
        return;
    }
    applyPosition(drag_.x(), drag_.y());
}

void PadControl::surfaceReleased(int x, int y)
{
    // The released signal carries the unclamped release point. The timer stops, so no ticks follow
    // the release.
    emit released(x, y);
    if (timedReset_->isOn())
        resetTimer_->stop();
}

void PadControl::resetTick() { applyPosition(drag_.x(), drag_.y()); }

void PadControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(LabelColour);
    p.drawText(4, presetButton_->y() - 8, QStringLiteral("Presets:"));
    p.drawText(4, xAssignA_->y() + 12, QStringLiteral("A-X:"));
    p.drawText(4, xAssignB_->y() + 12, QStringLiteral("B-X:"));
    p.drawText(4, yAssignA_->y() + 12, QStringLiteral("A-Y:"));
    p.drawText(4, yAssignB_->y() + 12, QStringLiteral("B-Y:"));
    const QPoint c = surface_->pos();
    p.setPen(FrameColour);
    // Two outlines, 4 and 2 pixels outside the pad square.
    p.drawRect(c.x() - 4, c.y() - 4, 177, 177);
    p.drawRect(c.x() - 2, c.y() - 2, 173, 173);
    p.setFont(PanelLook::font(QStringLiteral("Helvetica"), 11));
    p.setPen(LedCaptionColour);
    p.drawText(timedReset_->x() + 26, timedReset_->y() + 10, QStringLiteral("Timed reset"));
}
