/*
 * Builds the browser strip's tabs and its two panels and keeps them sized to the strip. Each tab
 * handler changes which panel shows and where BankHolder sits, then reruns fitPanels and resets
 * the PaneScroll offset so the bar and the panel heights match the new panel. The nested Views
 * object is registered with the session's bank image in the constructor and withdrawn in the
 * destructor only if it is still the registered one. Through it, the bank image repaints a bank's
 * grid and reads or sets the grid's selected row.
 */
#include "banks/PRBK_cont.h"

#include "banks/BankLista_cont.h"
#include "banks/CatBankCont.h"
#include "commands/CommandRegistry.h"
#include "controls/DoubleClick.h"
#include "controls/LscrollClass.h"
#include "controls/PaneScroll.h"
#include "controls/PanelLook.h"
#include "controls/QrvBut.h"
#include "controls/QrvGridCont.h"
#include "model/EditSession.h"

#include <QPainter>

#include <algorithm>

namespace {

// Every tab sits 4 px from the top at 94 by 16 px. The constructor spaces them 95 px apart, at 4,
// 99, 194, 289 and 384.
QrvBut* makeTab(QWidget* parent, const QString& caption, int left)
{
    auto* b = new QrvBut(parent);
    b->setGeometry(left, 4, 94, 16);
    b->SetMe(caption, 202);
    return b;
}

} // namespace

PRBK_cont::PRBK_cont(EditSession& session, MidiSession& midi, CommandRegistry& commands, platform::UserNotice& notices, DoubleClick& clicks,
                     QWidget* parent)
    : QWidget(parent), session_(session), commands_(commands)
{
    setFocusPolicy(Qt::NoFocus);
    resize(915, 485);
    CatBank = new CatBankCont(session_, midi, commands_, notices, clicks, this);
    // CatBank starts hidden and out of place. BUT_CT_Changed moves it below the tabs only when the
    // CATEGORY tab is chosen.
    CatBank->setGeometry(-512, 522, 961, 473);
    CatBank->setVisible(false);
    BankHolder = new BankLista_cont(session_, midi, commands_, notices, clicks, this);
    // BankHolder is far wider than the strip, so only part of it shows at once, and the scroll bar
    // moves it sideways.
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
    // views_ reaches into BankHolder, so it is registered only after BankHolder has been created.
    session_.bankImage().setViews(&views_);
    // The bank grids (and the browser) may reach beyond the strip: a bar then moves them across.
    scroll_ = new PaneScroll(this, [this] { return panelWidth(); },
                             [this](int offset) { shownPanel()->move(-offset, PanelTop); });
}

QWidget* PRBK_cont::shownPanel() const { return CatBank->isVisibleTo(this) ? static_cast<QWidget*>(CatBank) : BankHolder; }

int PRBK_cont::panelWidth() const
{
    if (shownPanel() == CatBank)
        return CatBank->width();
    // Both halves of the bank grids: the factory half starts where the user half ends.
    const QWidget* last = BankHolder->PBGrid(7);
    // Takes the larger of grid 7's right edge plus 4 px and grid 4's left edge plus the shown
    // width. This lets FACTORY, scrolled to grid 4, always fill the strip. For example, with grid
    // 7 ending at 2600 and grid 4 at x 1300 in a 1400 px view, the width is 2700 rather than 2604.
    return std::max(last->x() + last->width() + 4, BankHolder->PBGrid(4)->x() + scroll_->shownWidth());
}

void PRBK_cont::fitPanels()
{
    scroll_->refresh();
    // The panels take the strip's height below the tabs, less the bar where it shows.
    const int bar = scroll_->bar()->isVisibleTo(this) ? PaneScroll::BarHeight : 0;
    // Clamped at zero so that a strip shorter than the tabs never produces a negative height. The
    // 2 px keeps a small gap at the bottom.
    const int h = std::max(0, height() - BankHolder->y() - 2 - bar);
    BankHolder->resize(BankHolder->width(), h);
    CatBank->resize(CatBank->width(), h);
}

PRBK_cont::~PRBK_cont()
{
    // Withdraws the views only while they are still the registered ones, so views registered later
    // by another strip stay in place.
    if (&session_.bankImage().views() == &views_)
        session_.bankImage().setViews(nullptr);
}

void PRBK_cont::BUT_UB_Changed()
{
    // Both panels are hidden before BankHolder is put back at offset 0. fitPanels then measures
    // the panel now showing, and the scroll offset is set last so the bar matches the panel
    // already placed.
    CatBank->setVisible(false);
    BankHolder->setVisible(false);
    BankHolder->move(0, PanelTop);
    BankHolder->setVisible(true);
    fitPanels();
    scroll_->setOffset(0, false);
}

void PRBK_cont::BUT_FB_Changed()
{
    CatBank->setVisible(false);
    BankHolder->setVisible(false);
    // Shifting BankHolder left by grid 4's x brings the factory half to the strip's left edge. The
    // same amount then becomes the scroll offset, so the bar and the panel agree.
    BankHolder->move(-BankHolder->PBGrid(4)->x(), PanelTop);
    BankHolder->setVisible(true);
    fitPanels();
    scroll_->setOffset(BankHolder->PBGrid(4)->x(), false);
}

void PRBK_cont::BUT_CT_Changed()
{
    BankHolder->setVisible(false);
    CatBank->move(0, PanelTop);
    CatBank->setVisible(true);
    fitPanels();
    scroll_->setOffset(0, false);
}

void PRBK_cont::BUT_LB_Changed() { commands_.invoke(CommandTargets::Target::BankManager); }

void PRBK_cont::BUT_PH_Changed() { commands_.invoke(CommandTargets::Target::PhantomBanks); }

void PRBK_cont::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PanelLook::fillBrushed(p, rect());
}

void PRBK_cont::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Resize events that arrive before the constructor has created scroll_ are skipped, because
    // fitPanels uses it.
    if (scroll_) // the editor window places the strip
        fitPanels();
}

void PRBK_cont::Views::BankList(int bank, int slot)
{
    (void)slot;
    // A changed slot repaints its whole bank's grid; the slot number itself is not used.
    UpdateBanks(bank);
}

void PRBK_cont::Views::UpdateBanks(int bank)
{
    // While the strip is hidden, no grid is repainted.
    if (strip_.isHidden())
        return;
    // PBGrid may return null for a bank, and such a bank is skipped.
    if (QrvGridCont* grid = strip_.BankHolder->PBGrid(bank))
        grid->Action();
}

int PRBK_cont::Views::GridRow(int bank) const
{
    const QrvGridCont* grid = strip_.BankHolder->PBGrid(bank);
    // -1 is returned when the bank has no grid.
    return grid ? grid->Row() : -1;
}

void PRBK_cont::Views::GridListIndex(int bank, int row)
{
    if (QrvGridCont* grid = strip_.BankHolder->PBGrid(bank))
        grid->ListIndex(row);
}
