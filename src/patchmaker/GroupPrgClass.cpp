/*
 * A bank-and-program picker drawn on a canvas: it shows the chosen slot as "U1 P1" or "F1 P1" with
 * that slot's program name from the bank image, opens a menu of every bank and program through the
 * menu presenter, steps through programs with the wheel, and flips a layer A/B when the wheel
 * turns over the right-hand layer zone. gBank, gProg and gLayer hold the state; SelectItem is the
 * one path that changes bank and program, and it emits Changed. Mouse moves keep msX current so
 * the wheel knows which zone it is over.
 */
#include "patchmaker/GroupPrgClass.h"

#include "commands/ModPop.h"
#include "controls/PanelLook.h"
#include "controls/WheelNotches.h"
#include "model/BankImage.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {

QString bankPrefix(qint64 bank)
{
    // Banks 0-3 read "U1"-"U4" and banks from 4 on restart at "F1": bank 2 gives "U3", bank 5
    // gives "F2".
    return bank < 4 ? QStringLiteral("U%1").arg(bank + 1) : QStringLiteral("F%1").arg(bank - 3);
}

} // namespace

GroupPrgClass::GroupPrgClass(const BankImage& bankImage, ModPop::MenuPresenter& menus, QWidget* parent)
    : CanvasControl(parent), bankImage_(bankImage), menus_(menus)
{
    // Move events then arrive without a pressed button, so msX is current when the wheel turns.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

QString GroupPrgClass::slotName(qint64 bank, qint64 program) const
{
    const P2_programPtr p = bankImage_.slot(int(bank), int(program));
    // An empty or not-OK slot gives an empty name, so the panel and the menu show no name for it.
    return p && p->OK() ? QString::fromLatin1(p->Name()) : QString();
}

QString GroupPrgClass::get_BankProg() const
{
    // gBank 4 and gProg 9 give "F1 P10".
    return bankPrefix(gBank) + QStringLiteral(" P") + QString::number(gProg + 1);
}

QString GroupPrgClass::get_LayerName() const { return gLayer == 0 ? QStringLiteral("A") : QStringLiteral("B"); }

void GroupPrgClass::Event_Open()
{
    // Never smaller than 1 x 1, so a widget of zero size still gets a real image to paint into.
    BackG = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_ARGB32_Premultiplied);
}

void GroupPrgClass::Paint_Me()
{
    // The back image is made when it is first needed, so painting also works before Event_Open has
    // run.
    if (BackG.isNull())
        Event_Open();
    QPainter g(&BackG);
    g.fillRect(0, 0, width(), height(), Qt::black);
    g.setPen(QColor(0xAA, 0xAA, 0xAA));
    g.drawRect(0, 0, width() - 1, height() - 1);
    g.setFont(PanelLook::font(QStringLiteral("Arial"), 12));
    g.setPen(QColor(0xCC, 0xCC, 0xCC));
    PanelLook::drawText(g, QPointF(6, 15), get_BankProg());
    g.setPen(Qt::white);
    PanelLook::drawText(g, QPointF(60, 15), slotName(gBank, gProg));
    g.end();
    PaintLR();
}

void GroupPrgClass::paintEvent(QPaintEvent*)
{
    // The back image is redrawn in full at every paint and then copied to the widget.
    Paint_Me();
    QPainter p(this);
    p.drawImage(0, 0, BackG);
}

Vir2Module::MenuItem GroupPrgClass::bankMenu() const
{
    Vir2Module::MenuItem root = Vir2Module::MenuItem::menu(QString());
    for (int b = 0; b <= LastBank; ++b) {
        Vir2Module::MenuItem sub = Vir2Module::MenuItem::menu(QStringLiteral("Bank ") + bankPrefix(b) + QLatin1Char(' '));
        // Each item's tag is bank * 100 + program: bank 1, program 5 gives tag 105. PopUp_gMenu
        // decodes it, which works only while programs stay below 100.
        for (int p = 0; p <= LastProgram; ++p)
            sub.children.push_back(Vir2Module::MenuItem::item(
                bankPrefix(b) + QStringLiteral(" P") + QString::number(p + 1) + QStringLiteral("  ") + slotName(b, p),
                b * 100 + p));
        root.children.push_back(std::move(sub));
    }
    return root;
}

void GroupPrgClass::PopUp_gMenu()
{
    const int t = menus_.popUp(bankMenu(), std::nullopt);
    // A dismissed menu gives a negative tag and changes nothing.
    if (t < 0)
        return;
    // Tag 105 splits into bank 1 and program 5; a tag outside the known banks or programs is
    // dropped.
    const int bank = t / 100;
    const int program = t - 100 * bank;
    if (bank > LastBank || program > LastProgram)
        return;
    SelectItem(bank, program);
}

void GroupPrgClass::SelectItem(qint64 bank, qint64 program)
{
    // Changed is emitted even when the same slot is chosen again.
    gBank = bank;
    gProg = program;
    reDraw(false);
    emit Changed();
}

void GroupPrgClass::Increment(qint64 step)
{
    const qint64 n = gProg + step;
    // Stepping down from program 0 goes to the last program of the previous bank: bank 2, program
    // 0 goes to bank 1, LastProgram. In bank 0 nothing happens.
    if (n < 0) {
        if (gBank > 0)
            SelectItem(gBank - 1, LastProgram);
    } else if (n <= LastProgram) {
        SelectItem(gBank, n);
    } else if (gBank < LastBank) {
        // Past the last program the next bank starts at program 0; past the last bank nothing
        // happens.
        SelectItem(gBank + 1, 0);
    }
}

bool GroupPrgClass::Event_MouseWheel(int notches)
{
    // Each notch switches the layer over the layer zone, and elsewhere steps through the
    // programs: down to later ones, as in a list.
    for (int k = 0; k < std::abs(notches); ++k) {
        if (msX > width() - LayerZone) {
            // Each notch flips the layer, so two notches return to the same layer but still emit
            // Changed twice.
            gLayer = gLayer == 0 ? 1 : 0;
            PaintLR();
            emit Changed();
        } else {
            Increment(notches < 0 ? +1 : -1);
        }
    }
    // The wheel is reported as used in both zones.
    return true;
}

void GroupPrgClass::mousePressEvent(QMouseEvent* event)
{
    // The press is marked ignored, so Qt may also hand it on to the parent widget after the menu
    // closes.
    event->ignore();
    PopUp_gMenu();
}

void GroupPrgClass::mouseMoveEvent(QMouseEvent* event) { msX = pixelPosition(event->position()).x(); }

void GroupPrgClass::wheelEvent(QWheelEvent* event)
{
    // The notches are counted in this widget's terms, and the event is always accepted.
    Event_MouseWheel(WheelNotches::take(*event, this));
    event->accept();
}

void GroupPrgClass::enterEvent(QEnterEvent* event)
{
    CanvasControl::enterEvent(event);
    emit MouseEnter();
}

void GroupPrgClass::leaveEvent(QEvent* event)
{
    CanvasControl::leaveEvent(event);
    emit MouseExit();
}
