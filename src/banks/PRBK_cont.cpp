#include "banks/PRBK_cont.h"

#include "app/ModPop.h"
#include "banks/BankLista_cont.h"
#include "banks/CatBankCont.h"
#include "controls/PanelLook.h"
#include "controls/QrvBut.h"
#include "controls/QrvGridCont.h"

#include <QPainter>

namespace {

QrvBut* makeTab(QWidget* parent, const QString& caption, int left)
{
    auto* b = new QrvBut(parent);
    b->setGeometry(left, 4, 94, 16);
    b->SetMe(caption, QrvBut::HostCommand, 202);
    return b;
}

} // namespace

PRBK_cont::PRBK_cont(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    resize(915, 485);
    CatBank = new CatBankCont(this);
    CatBank->setGeometry(-512, 522, 961, 473);
    CatBank->setVisible(false);
    BankHolder = new BankLista_cont(this);
    BankHolder->setGeometry(0, PanelTop, 2609, 416);
    BUT_CT = makeTab(this, QStringLiteral("CATEGORY"), 194);
    BUT_UB = makeTab(this, QStringLiteral("USER"), 4);
    BUT_FB = makeTab(this, QStringLiteral("FACTORY"), 99);
    BUT_LB = makeTab(this, QStringLiteral("LIBRARIAN"), 289);
    BUT_PH = makeTab(this, QStringLiteral("PHANTOM"), 384);
    connect(BUT_UB, &QrvBut::Changed, this, &PRBK_cont::BUT_UB_Changed);
    connect(BUT_FB, &QrvBut::Changed, this, &PRBK_cont::BUT_FB_Changed);
    connect(BUT_CT, &QrvBut::Changed, this, &PRBK_cont::BUT_CT_Changed);
    connect(BUT_LB, &QrvBut::Changed, this, &PRBK_cont::BUT_LB_Changed);
    connect(BUT_PH, &QrvBut::Changed, this, &PRBK_cont::BUT_PH_Changed);
    BankViews::install(&views_);
}

PRBK_cont::~PRBK_cont()
{
    if (&BankViews::current() == &views_)
        BankViews::install(nullptr);
}

void PRBK_cont::BUT_UB_Changed()
{
    CatBank->setVisible(false);
    BankHolder->setVisible(false);
    BankHolder->move(0, PanelTop);
    BankHolder->setVisible(true);
}

void PRBK_cont::BUT_FB_Changed()
{
    CatBank->setVisible(false);
    BankHolder->setVisible(false);
    BankHolder->move(-BankHolder->PBGrid(4)->x(), PanelTop);
    BankHolder->setVisible(true);
}

void PRBK_cont::BUT_CT_Changed()
{
    BankHolder->setVisible(false);
    CatBank->move(0, PanelTop);
    CatBank->setVisible(true);
}

void PRBK_cont::BUT_LB_Changed() { ModPop::AccessPRO(501, 0, 0); }

void PRBK_cont::BUT_PH_Changed() { ModPop::AccessPRO(508, 0, 0); }

void PRBK_cont::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PanelLook::fillBrushed(p, rect());
}

void PRBK_cont::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The editor window places the strip; the panels take its height below the tabs.
    const int h = std::max(0, height() - BankHolder->y() - 2);
    BankHolder->resize(BankHolder->width(), h);
    CatBank->resize(CatBank->width(), h);
}

void PRBK_cont::Views::BankList(int bank, int slot)
{
    (void)slot;
    UpdateBanks(bank);
}

void PRBK_cont::Views::UpdateBanks(int bank)
{
    if (strip_.isHidden())
        return;
    if (QrvGridCont* grid = strip_.BankHolder->PBGrid(bank))
        grid->Action();
}

int PRBK_cont::Views::GridRow(int bank) const
{
    const QrvGridCont* grid = strip_.BankHolder->PBGrid(bank);
    return grid ? grid->Row() : -1;
}

void PRBK_cont::Views::GridListIndex(int bank, int row)
{
    if (QrvGridCont* grid = strip_.BankHolder->PBGrid(bank))
        grid->ListIndex(row);
}
