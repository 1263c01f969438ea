/*
 * Builds a browser panel with category buttons (ButC), bank buttons (ButB) and one program grid.
 * Clicking a button refills the grid's model through Bank_Module and updates the status label with
 * the new row count. Grid rows have no fixed slot: bankOf and programOf look up each row's (bank,
 * program) in the model's BN and PR vectors, and captions, selection and both pop-up menus all go
 * through that lookup. The grid also gets an exchange drag over the session, so rows listed here
 * can be swapped.
 */
#include "banks/CatBankCont.h"

#include "banks/Bank_Module.h"
#include "commands/ModPop.h"
#include "controls/PanelLook.h"
#include "controls/QrvBut.h"
#include "controls/QrvGridCont.h"
#include "midi/MidiSession.h"
#include "midi/Program_Module_midi.h"
#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "model/PROG_Lib_Module.h"
#include "params/ui/CategoryMenu.h"

#include <QLabel>
#include <QPainter>

namespace {

constexpr int GridTop = 28;
// Category button i sits in column i % 3 and row i / 3. For example, i = 4 lands at left 376 and
// top 137.
constexpr int CategoryLefts[3] = {288, 376, 464};
constexpr int CategoryTops[9] = {110, 137, 164, 191, 218, 245, 272, 299, 327};
// Bank button i uses column i % 4; buttons 0-3 share the top row at y 22 and buttons 4-7 the row
// at y 66.
constexpr int BankLefts[4] = {288, 354, 420, 486};
constexpr int TextColour = 0xE1E1E1;

QrvBut* makeButton(QWidget* parent, int index, int left, int top, int width)
{
    auto* b = new QrvBut(parent);
    b->Index = index;
    b->setGeometry(left, top, width, 18);
    return b;
}

} // namespace

CatBankCont::CatBankCont(EditSession& session, MidiSession& midi, CommandRegistry& commands, platform::UserNotice& notices,
                         DoubleClick& clicks, QWidget* parent)
    : QWidget(parent), session_(session), midi_(midi), commands_(commands), notices_(notices)
{
    setFocusPolicy(Qt::NoFocus);
    resize(971, 534);
    for (int i = 0; i < int(ButC.size()); ++i) {
        QrvBut* b = makeButton(this, i, CategoryLefts[i % 3], CategoryTops[i / 3], 86);
        // The category's name at the time the browser is built.
        b->SetMe(QString(), 202);
        // Button i is captioned with category name i, so categoryNames() must hold at least as
        // many entries as there are category buttons.
        b->SetCaption(session_.categoryNames()[std::size_t(i)]);
        connect(b, &QrvBut::Changed, this, [this, i] { ButC_Changed(i); });
        ButC[std::size_t(i)] = b;
    }
    for (int i = 0; i < int(ButB.size()); ++i) {
        QrvBut* b = makeButton(this, i, BankLefts[i % 4], i < 4 ? 22 : 66, 64);
        b->SetMe(QString(), 202);
        // Buttons 0-3 read "U - 1" to "U - 4"; from 4 up, i - 3 numbers the factory banks, so
        // button 4 reads "F - 1".
        b->SetCaption(i < 4 ? QStringLiteral("U - ") + QString::number(i + 1)
                            : QStringLiteral("F - ") + QString::number(i - 3));
        connect(b, &QrvBut::Changed, this, [this, i] { ButB_Changed(i); });
        ButB[std::size_t(i)] = b;
    }
    Stat = new QLabel(QStringLiteral("-"), this);
    Stat->setGeometry(25, 3, 245, 16);
    Stat->setFont(PanelLook::font(QStringLiteral("Arial"), 12));
    Stat->setStyleSheet(QStringLiteral("color: #E1E1E1; background: transparent;"));
    Stat->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    PrGD = new QrvGridCont(clicks, this);
    PrGD->Style = 0;
    PrGD->setSlotDrag(Bank_Module::exchangeDrag(session_));
    PrGD->setGeometry(20, GridTop, 230, 399);
    // The caption for each row is resolved through the model's BN and PR at the time of drawing,
    // so it follows whatever fill was done last.
    PrGD->GetCaption = [this](int row, int column) {
        return Bank_Module::SlotCaption(session_, bankOf(row), programOf(row), column);
    };
    PrGD->Open();
    // The grid starts empty: nothing is listed until a button is clicked.
    PrGD->model().setRows({}, {});
    connect(PrGD, &QrvGridCont::ValueChanged, this,
            [this](int row) { Program_Module::SelectPrg(midi_, session_, bankOf(row), programOf(row)); });
    connect(PrGD, &QrvGridCont::Pop_Menu, this, [this](int row, int, int, int) {
        const P2_programPtr p = session_.bankImage().slot(bankOf(row), programOf(row));
        const QString name = p && p->OK() ? QString::fromLatin1(p->Name()) : QString();
        ModPop::ProgBankMenu(session_, commands_, notices_, name, bankOf(row), programOf(row));
    });
    connect(PrGD, &QrvGridCont::Pop, this, [this](int row, int, int, int) {
        Declaration_Module::PopCatMenu(session_, QStringLiteral("BN"), bankOf(row), programOf(row));
    });
}

int CatBankCont::bankOf(int row) const
{
    const auto& bn = PrGD->model().BN;
    // A row outside the model gives -1, and that value is passed on to the caption, selection and
    // menu calls.
    return row >= 0 && row < int(bn.size()) ? bn[std::size_t(row)] : -1;
}

int CatBankCont::programOf(int row) const
{
    const auto& pr = PrGD->model().PR;
    return row >= 0 && row < int(pr.size()) ? pr[std::size_t(row)] : -1;
}

void CatBankCont::showStatus(const QString& kind, const QString& caption)
{
    // For example, after clicking bank button 0 this reads "Bank: U - 1   (99)". The count comes
    // from PR, so it is the number of rows the last fill produced.
    Stat->setText(kind + caption + QStringLiteral("   (") + QString::number(PrGD->model().PR.size())
                  + QStringLiteral(")"));
}

void CatBankCont::ButC_Changed(int i)
{
    if (i < 0 || i >= int(ButC.size()))
        return;
    // The button index doubles as the category number: button i lists the usable programs of
    // category i.
    Bank_Module::Populate_Cat(session_.bankImage(), i, PrGD->model());
    showStatus(QStringLiteral("Caregory: "), ButC[std::size_t(i)]->Caption);
}

void CatBankCont::ButB_Changed(int i)
{
    if (i < 0 || i >= int(ButB.size()))
        return;
    // The button index doubles as the bank number, so buttons 0-3 list user banks and 4-7 factory
    // banks. All 99 rows appear, including empty slots.
    Bank_Module::Populate_Bank(i, PrGD->model());
    showStatus(QStringLiteral("Bank: "), ButB[std::size_t(i)]->Caption);
}

void CatBankCont::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(PanelLook::font(QStringLiteral("Arial"), 12));
    p.setPen(QColor(TextColour));
    // Each group heading is drawn 8 px above the first button of its group; the factory heading
    // uses button 4's row.
    p.drawText(ButB[0]->x() + 2, ButB[0]->y() - 8, QStringLiteral("User Banks:"));
    p.drawText(ButB[0]->x() + 2, ButB[4]->y() - 8, QStringLiteral("Factory Banks:"));
    p.drawText(ButC[0]->x() + 2, ButC[0]->y() - 8, QStringLiteral("Category:"));
}

void CatBankCont::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The grid's height follows the widget, leaving GridTop above and 6 px below, and is clamped
    // at 0.
    PrGD->resize(PrGD->width(), std::max(0, height() - GridTop - 6));
}
