/*
 * Names one bank slot: paintPicker draws the slot's label and stored program name into an
 * off-screen picture, which paintEvent copies to the screen. Any mouse press opens a menu of every
 * slot, and the wheel steps through slots or, near the right edge, toggles the layer. slotWatch_
 * repaints when the shown slot or its whole bank changes. Choosing a slot always goes through
 * selectSlot, which repaints and raises changed.
 */
#include "patchmaker/SourceSlotPicker.h"

#include "commands/ProgramCommands.h"
#include "controls/PanelLook.h"
#include "controls/ui/WheelNotches.h"
#include "model/BankImage.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {

QString bankPrefix(qint64 bank)
{
    // Banks 0 to 3 become U1 to U4 and higher banks F1 upward; for example, bank 5 gives F2.
    return bank < 4 ? QStringLiteral("U%1").arg(bank + 1) : QStringLiteral("F%1").arg(bank - 3);
}

} // namespace

SourceSlotPicker::SourceSlotPicker(const BankImage& bankImage, ProgramCommands::MenuPresenter& menus, QWidget* parent)
    : CanvasControl(parent), bankImage_(bankImage), menus_(menus),
      slotWatch_(bankImage_, [this](int bank, int program) {
          // Repaints only for a change to the shown bank that concerns the whole bank or the shown
          // program.
          if (bank == slotBank_ && (program == BankSlotWatch::WholeBank || program == slotProgram_))
              redraw(false);
      })
{
    // Tracking moves without a button held keeps pointerX_ current for the wheel's layer zone.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

QString SourceSlotPicker::slotName(qint64 bank, qint64 program) const
{
    const ConstProgramPtr p = bankImage_.slot(int(bank), int(program));
    // A missing or unusable program gives an empty name; the stored bytes are read as Latin-1.
    return p && p->isUsable() ? QString::fromLatin1(p->nameBytes()) : QString();
}

QString SourceSlotPicker::slotText() const
{
    // For example, bank 4 and program 9 give "F1 P10".
    return bankPrefix(slotBank_) + QStringLiteral(" P") + QString::number(slotProgram_ + 1);
}

QString SourceSlotPicker::layerText() const { return slotLayer_ == 0 ? QStringLiteral("A") : QStringLiteral("B"); }

void SourceSlotPicker::firstShown()
{
    // At least 1 by 1, so a widget of zero size still gets a valid image.
    picture_ = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_ARGB32_Premultiplied);
}

void SourceSlotPicker::paintPicker()
{
    // Created here if no picture exists yet.
    if (picture_.isNull())
        firstShown();
    QPainter g(&picture_);
    g.fillRect(0, 0, width(), height(), Qt::black);
    g.setPen(QColor(0xAA, 0xAA, 0xAA));
    g.drawRect(0, 0, width() - 1, height() - 1);
    g.setFont(PanelLook::font(QStringLiteral("Arial"), 12));
    g.setPen(QColor(0xCC, 0xCC, 0xCC));
    PanelLook::drawText(g, QPointF(6, 15), slotText());
    g.setPen(Qt::white);
    PanelLook::drawText(g, QPointF(60, 15), slotName(slotBank_, slotProgram_));
    g.end();
    paintedHook();
}

void SourceSlotPicker::paintEvent(QPaintEvent*)
{
    paintPicker();
    QPainter p(this);
    p.drawImage(0, 0, picture_);
}

ParameterMap::MenuItem SourceSlotPicker::bankMenu() const
{
    ParameterMap::MenuItem root = ParameterMap::MenuItem::menu(QString());
    // Eight submenus of 99 items each; each tag is bank * 100 + program, so F2 P5 gets 504.
    for (int b = 0; b <= LastBank; ++b) {
        ParameterMap::MenuItem sub = ParameterMap::MenuItem::menu(QStringLiteral("Bank ") + bankPrefix(b) + QLatin1Char(' '));
        for (int p = 0; p <= LastProgram; ++p)
            sub.children.push_back(ParameterMap::MenuItem::item(
                bankPrefix(b) + QStringLiteral(" P") + QString::number(p + 1) + QStringLiteral("  ") + slotName(b, p),
                b * 100 + p));
        root.children.push_back(std::move(sub));
    }
    return root;
}

void SourceSlotPicker::popUpBankMenu()
{
    // A negative result means nothing was chosen.
    const int t = menus_.popUp(bankMenu(), std::nullopt);
    if (t < 0)
        return;
    // Decodes the tag: 504 gives bank 5 and program 4. Tags out of range are dropped.
    const int bank = t / 100;
    const int program = t - 100 * bank;
    if (bank > LastBank || program > LastProgram)
        return;
    selectSlot(bank, program);
}

void SourceSlotPicker::selectSlot(qint64 bank, qint64 program)
{
    slotBank_ = bank;
    slotProgram_ = program;
    redraw(false);
    emit changed();
}

void SourceSlotPicker::stepSlots(qint64 step)
{
    // Crosses at most one bank edge per call. Stepping -1 from bank 1, program 0 goes to bank 0,
    // program 98, and stepping +1 from program 98 goes to the next bank's program 0. At U1 P1 or
    // F4 P99 nothing happens and changed is not raised.
    const qint64 n = slotProgram_ + step;
    if (n < 0) {
        if (slotBank_ > 0)
            selectSlot(slotBank_ - 1, LastProgram);
    } else if (n <= LastProgram) {
        selectSlot(slotBank_, n);
    } else if (slotBank_ < LastBank) {
        selectSlot(slotBank_ + 1, 0);
    }
}

bool SourceSlotPicker::turnWheel(int notches)
{
    // Each notch switches the layer over the layer zone, and elsewhere steps through the
    // programs: down to later ones, as in a list.
    for (int k = 0; k < std::abs(notches); ++k) {
        // With a width of 200, only x from 163 upward counts. A switch calls paintedHook but does
        // not repaint, and each notch toggles, so two notches restore the layer.
        if (pointerX_ > width() - LayerZone) {
            slotLayer_ = slotLayer_ == 0 ? 1 : 0;
            paintedHook();
            emit changed();
        } else {
            stepSlots(notches < 0 ? +1 : -1);
        }
    }
    return true;
}

void SourceSlotPicker::mousePressEvent(QMouseEvent* event)
{
    // Ignored, so the press also reaches the parent. Any button opens the menu.
    event->ignore();
    popUpBankMenu();
}

void SourceSlotPicker::mouseMoveEvent(QMouseEvent* event) { pointerX_ = pixelPosition(event->position()).x(); }

void SourceSlotPicker::wheelEvent(QWheelEvent* event)
{
    // Always accepted, even for zero notches, so the parent never receives wheel events.
    turnWheel(WheelNotches::take(*event, this));
    event->accept();
}

void SourceSlotPicker::enterEvent(QEnterEvent* event)
{
    CanvasControl::enterEvent(event);
    emit entered();
}

void SourceSlotPicker::leaveEvent(QEvent* event)
{
    CanvasControl::leaveEvent(event);
    emit left();
}
