/*
 * Lays out a strip of five tabs over one panel area that shows either the bank grids or the
 * category browser. USER and FACTORY show different horizontal halves of the same bank grids,
 * CATEGORY shows the browser instead, and LIBRARIAN and PHANTOM run commands. A PaneScroll bar
 * moves the shown panel sideways across panelWidth, and fitPanels sizes both panels to the height
 * left over. The Selection helper is registered with the session's bank image so it can read and
 * set grid rows, and slotWatch repaints a bank's grid whenever one of its slots changes.
 */
#include "banks/ui/ProgramBrowserStrip.h"

#include "banks/ui/BankGridsPanel.h"
#include "banks/ui/CategoryBankBrowser.h"
#include "commands/CommandRegistry.h"
#include "controls/DoubleClick.h"
#include "controls/ui/PictureScrollBar.h"
#include "controls/ui/PaneScroll.h"
#include "controls/PanelLook.h"
#include "controls/ui/PictureButton.h"
#include "controls/ui/ProgramGrid.h"
#include "model/EditSession.h"

#include <QPainter>

#include <algorithm>

namespace {

// Every tab is 94 by 16 at y 4, and the left edges passed in step by 95: 4, 99, 194, 289 and 384.
PictureButton* makeTab(QWidget* parent, const QString& caption, int left)
{
    auto* b = new PictureButton(parent);
    b->setGeometry(left, 4, 94, 16);
    b->setUp(caption, PictureButton::Face::TallKey);
    return b;
}

} // namespace

// The slot watcher ignores which slot changed and repaints the bank's whole grid. The browser
// starts hidden and off to the side, and showCategoryBrowser moves it into place.
ProgramBrowserStrip::ProgramBrowserStrip(EditSession& session, MidiSession& midi, CommandRegistry& commands, platform::UserNotice& notices, DoubleClick& clicks,
                     QWidget* parent)
    : QWidget(parent), session_(session), commands_(commands),
      slotWatch_(session.bankImage(), [this](int bank, int) { repaintBankGrid(bank); })
{
    setFocusPolicy(Qt::NoFocus);
    resize(915, 485);
    categoryBrowser_ = new CategoryBankBrowser(session_, midi, commands_, notices, clicks, this);
    categoryBrowser_->setGeometry(-512, 522, 961, 473);
    categoryBrowser_->setVisible(false);
    bankGrids_ = new BankGridsPanel(session_, midi, commands_, notices, clicks, this);
    bankGrids_->setGeometry(0, PanelTop, 2609, 416);
    categoryTab_ = makeTab(this, QStringLiteral("CATEGORY"), 194);
    userTab_ = makeTab(this, QStringLiteral("USER"), 4);
    factoryTab_ = makeTab(this, QStringLiteral("FACTORY"), 99);
    librarianTab_ = makeTab(this, QStringLiteral("LIBRARIAN"), 289);
    phantomTab_ = makeTab(this, QStringLiteral("PHANTOM"), 384);
    connect(userTab_, &PictureButton::changed, this, &ProgramBrowserStrip::showUserBanks);
    connect(factoryTab_, &PictureButton::changed, this, &ProgramBrowserStrip::showFactoryBanks);
    connect(categoryTab_, &PictureButton::changed, this, &ProgramBrowserStrip::showCategoryBrowser);
    connect(librarianTab_, &PictureButton::changed, this, &ProgramBrowserStrip::openBankManager);
    connect(phantomTab_, &PictureButton::changed, this, &ProgramBrowserStrip::openPhantomBanks);
    session_.bankImage().setBrowser(&selection_);
    // The bank grids (and the browser) may reach beyond the strip: a bar then moves them across.
    scroll_ = new PaneScroll(this, [this] { return panelWidth(); },
                             [this](int offset) { shownPanel()->move(-offset, PanelTop); });
}

// Checks visibility relative to the strip, so the answer holds even while the strip itself is
// hidden.
QWidget* ProgramBrowserStrip::shownPanel() const { return categoryBrowser_->isVisibleTo(this) ? static_cast<QWidget*>(categoryBrowser_) : bankGrids_; }

// The width must reach past the right edge of grid 7 and also let grid 4 be scrolled flush left
// with a full view after it. Example: grid 4 at x 1300 with a shown width of 900 gives at least
// 2200.
int ProgramBrowserStrip::panelWidth() const
{
    if (shownPanel() == categoryBrowser_)
        return categoryBrowser_->width();
    // Both halves of the bank grids: the factory half starts where the user half ends.
    const QWidget* last = bankGrids_->bankGrid(7);
    return std::max(last->x() + last->width() + 4, bankGrids_->bankGrid(4)->x() + scroll_->shownWidth());
}

// The scroll bar is refreshed first so its visibility is current before the height is measured.
void ProgramBrowserStrip::fitPanels()
{
    scroll_->refresh();
    // The panels take the strip's height below the tabs, less the bar where it shows.
    const int bar = scroll_->bar()->isVisibleTo(this) ? PaneScroll::BarHeight : 0;
    const int h = std::max(0, height() - bankGrids_->y() - 2 - bar);
    bankGrids_->resize(bankGrids_->width(), h);
    categoryBrowser_->resize(categoryBrowser_->width(), h);
}

ProgramBrowserStrip::~ProgramBrowserStrip()
{
    if (&session_.bankImage().browser() == &selection_)
        session_.bankImage().setBrowser(nullptr);
}

// The grids are hidden while they move so they do not redraw at the old place, then shown at
// offset 0.
void ProgramBrowserStrip::showUserBanks()
{
    categoryBrowser_->setVisible(false);
    bankGrids_->setVisible(false);
    bankGrids_->move(0, PanelTop);
    bankGrids_->setVisible(true);
    fitPanels();
    scroll_->setOffset(0, false);
}

// The grids shift left by grid 4's x, and the bar is set to the same offset so it matches the
// panel.
void ProgramBrowserStrip::showFactoryBanks()
{
    categoryBrowser_->setVisible(false);
    bankGrids_->setVisible(false);
    bankGrids_->move(-bankGrids_->bankGrid(4)->x(), PanelTop);
    bankGrids_->setVisible(true);
    fitPanels();
    scroll_->setOffset(bankGrids_->bankGrid(4)->x(), false);
}

void ProgramBrowserStrip::showCategoryBrowser()
{
    bankGrids_->setVisible(false);
    categoryBrowser_->move(0, PanelTop);
    categoryBrowser_->setVisible(true);
    fitPanels();
    scroll_->setOffset(0, false);
}

void ProgramBrowserStrip::openBankManager() { commands_.bankManager(); }

void ProgramBrowserStrip::openPhantomBanks() { commands_.phantomBanks(); }

void ProgramBrowserStrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PanelLook::fillBrushed(p, rect());
}

void ProgramBrowserStrip::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (scroll_) // the editor window places the strip
        fitPanels();
}

// Does nothing while the strip is hidden or when the bank has no grid.
void ProgramBrowserStrip::repaintBankGrid(int bank)
{
    if (isHidden())
        return;
    if (ProgramGrid* grid = bankGrids_->bankGrid(bank))
        grid->repaintGrid();
}

// Returns -1 for a bank without a grid.
int ProgramBrowserStrip::Selection::selectedRow(int bank) const
{
    const ProgramGrid* grid = strip_.bankGrids_->bankGrid(bank);
    return grid ? grid->selectedRow() : -1;
}

void ProgramBrowserStrip::Selection::selectRow(int bank, int row)
{
    if (ProgramGrid* grid = strip_.bankGrids_->bankGrid(bank))
        grid->model().selectRow(row);
}
