/*
 * Builds a fixed-size browser widget with 26 category buttons, eight bank buttons (four "U", four
 * "F"), a status label and one two-line program grid, all placed at set coordinates. A button
 * click refills the grid's model through the BankBrowser fill functions. Each model row records
 * the bank and program it stands for, and bankOf/programOf read these back, so choosing a row,
 * opening the context menu and pressing a category line all act on that slot. Cell text is
 * computed per row on demand. The slot watch passes bank image changes to the grid.
 */
#include "banks/ui/CategoryBankBrowser.h"

#include "banks/BankBrowser.h"
#include "controls/PanelLook.h"
#include "controls/ui/PictureButton.h"
#include "controls/ui/ProgramGrid.h"
#include "midi/MidiSession.h"
#include "midi/ProgramDumps.h"
#include "model/EditSession.h"
#include "model/ProgramCategories.h"
#include "params/ui/CategoryMenu.h"

#include <QLabel>
#include <QPainter>

namespace {

constexpr int GridTop = 28;
// Category button i sits in column i % 3 and row i / 3, so the 26 buttons fill nine rows, the last
// holding only 24 and 25. For example, button 25 lands at left 376, top 327.
constexpr int CategoryLefts[3] = {288, 376, 464};
constexpr int CategoryTops[9] = {110, 137, 164, 191, 218, 245, 272, 299, 327};
// Bank button i sits in column i % 4; buttons 0-3 (user) are at top 22 and 4-7 (factory) at top
// 66.
constexpr int BankLefts[4] = {288, 354, 420, 486};
// The same colour as the status label's stylesheet; paintEvent draws the block captions in it.
constexpr int TextColour = 0xE1E1E1;

// Every button is 18 pixels high; the parent widget owns it.
PictureButton* makeButton(QWidget* parent, int left, int top, int width)
{
    auto* b = new PictureButton(parent);
    b->setGeometry(left, top, width, 18);
    return b;
}

} // namespace

CategoryBankBrowser::CategoryBankBrowser(EditSession& session, MidiSession& midi, CommandRegistry& commands, platform::UserNotice& notices,
                         DoubleClick& clicks, QWidget* parent)
    : QWidget(parent), session_(session), midi_(midi), commands_(commands), notices_(notices),
      slotWatch_(session_.bankImage(), [this](int bank, int program) { programGrid_->slotsChanged(bank, program); })
{
    setFocusPolicy(Qt::NoFocus);
    resize(971, 534);
    for (int i = 0; i < int(categoryButtons_.size()); ++i) {
        PictureButton* b = makeButton(this, CategoryLefts[i % 3], CategoryTops[i / 3], 86);
        // The category's name at the time the browser is built.
        b->setUp(QString(), PictureButton::Face::TallKey);
        b->setCaption(session_.categoryNames()[std::size_t(i)]);
        connect(b, &PictureButton::changed, this, [this, i] { showCategory(i); });
        categoryButtons_[std::size_t(i)] = b;
    }
    for (int i = 0; i < int(bankButtons_.size()); ++i) {
        // For example, i = 5 gives left 354, top 66 and the caption "F - 2".
        PictureButton* b = makeButton(this, BankLefts[i % 4], i < 4 ? 22 : 66, 64);
        b->setUp(QString(), PictureButton::Face::TallKey);
        b->setCaption(i < 4 ? QStringLiteral("U - ") + QString::number(i + 1)
                            : QStringLiteral("F - ") + QString::number(i - 3));
        connect(b, &PictureButton::changed, this, [this, i] { showBank(i); });
        bankButtons_[std::size_t(i)] = b;
    }
    statusLabel_ = new QLabel(QStringLiteral("-"), this);
    statusLabel_->setGeometry(25, 3, 245, 16);
    statusLabel_->setFont(PanelLook::font(QStringLiteral("Arial"), 12));
    statusLabel_->setStyleSheet(QStringLiteral("color: #E1E1E1; background: transparent;"));
    statusLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    programGrid_ = new ProgramGrid(clicks, this);
    programGrid_->setGridStyle(ProgramGridModel::RowStyle::TwoLines);
    programGrid_->setContextualSelection(ContextualClickFilter::Selection::ForMenu);
    programGrid_->setSlotDrag(BankBrowser::exchangeDrag(session_));
    programGrid_->setGeometry(20, GridTop, 230, 399);
    // The text is fetched for each row from the bank and program stored with that row, so a
    // renamed slot shows its new name the next time the row is drawn.
    programGrid_->setCellText([this](int row, int column) {
        return BankBrowser::slotRowText(session_, bankOf(row), programOf(row), column);
    });
    programGrid_->openNow();
    // The grid starts empty: nothing is listed until a button is clicked.
    programGrid_->model().setRows({}, {});
    connect(programGrid_, &ProgramGrid::rowChosen, this,
            [this](int row) { ProgramDumps::selectProgram(midi_, session_, bankOf(row), programOf(row)); });
    // The menu acts on the row the contextual click made the selection.
    connect(programGrid_, &ProgramGrid::contextMenuRequested, this, [this] {
        const int row = programGrid_->selectedRow();
        BankBrowser::runSelectedRowMenu(session_, commands_, notices_, bankOf(row), programOf(row));
    });
    connect(programGrid_, &ProgramGrid::categoryPressed, this, [this](int row, int, int, int) {
        CategoryMenu::popUpCategories(session_, ListKind::BankSlot, bankOf(row), programOf(row));
    });
}

// Any row outside the model's bank list, including a negative one, gives -1. Callers pass that -1
// on unchecked.
int CategoryBankBrowser::bankOf(int row) const
{
    const auto& bn = programGrid_->model().rowBanks();
    return row >= 0 && row < int(bn.size()) ? bn[std::size_t(row)] : -1;
}

int CategoryBankBrowser::programOf(int row) const
{
    const auto& pr = programGrid_->model().rowPrograms();
    return row >= 0 && row < int(pr.size()) ? pr[std::size_t(row)] : -1;
}

// The count is the number of rows in the model. For example, a bank button captioned "U - 1" with
// 99 rows reads "Bank: U - 1   (99)".
void CategoryBankBrowser::showStatus(const QString& kind, const QString& caption)
{
    statusLabel_->setText(kind + caption + QStringLiteral("   (") + QString::number(programGrid_->model().rowPrograms().size())
                  + QStringLiteral(")"));
}

void CategoryBankBrowser::showCategory(int i)
{
    if (i < 0 || i >= int(categoryButtons_.size()))
        return;
    BankBrowser::fillWithCategory(session_.bankImage(), i, programGrid_->model());
    showStatus(QStringLiteral("Caregory: "), categoryButtons_[std::size_t(i)]->caption());
}

void CategoryBankBrowser::showBank(int i)
{
    if (i < 0 || i >= int(bankButtons_.size()))
        return;
    BankBrowser::fillWithBank(i, programGrid_->model());
    showStatus(QStringLiteral("Bank: "), bankButtons_[std::size_t(i)]->caption());
}

// Each caption is drawn 8 pixels above the first button of its block, 2 pixels in from that
// button's left edge.
void CategoryBankBrowser::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(PanelLook::font(QStringLiteral("Arial"), 12));
    p.setPen(QColor(TextColour));
    p.drawText(bankButtons_[0]->x() + 2, bankButtons_[0]->y() - 8, QStringLiteral("User Banks:"));
    p.drawText(bankButtons_[0]->x() + 2, bankButtons_[4]->y() - 8, QStringLiteral("Factory Banks:"));
    p.drawText(categoryButtons_[0]->x() + 2, categoryButtons_[0]->y() - 8, QStringLiteral("Category:"));
}

void CategoryBankBrowser::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Only the height follows the widget: its height minus GridTop minus 6, never below zero.
    programGrid_->resize(programGrid_->width(), std::max(0, height() - GridTop - 6));
}

// Returns nullptr for indexes outside 0-25 (bankButton: 0-7).
PictureButton* CategoryBankBrowser::categoryButton(int category) const
{
    return category >= 0 && category < int(categoryButtons_.size()) ? categoryButtons_[std::size_t(category)] : nullptr;
}

PictureButton* CategoryBankBrowser::bankButton(int bank) const
{
    return bank >= 0 && bank < int(bankButtons_.size()) ? bankButtons_[std::size_t(bank)] : nullptr;
}
