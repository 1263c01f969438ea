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
constexpr int CategoryLefts[3] = {288, 376, 464};
constexpr int CategoryTops[9] = {110, 137, 164, 191, 218, 245, 272, 299, 327};
constexpr int BankLefts[4] = {288, 354, 420, 486};
constexpr int TextColour = 0xE1E1E1;

PictureButton* makeButton(QWidget* parent, int left, int top, int width)
{
    auto* b = new PictureButton(parent);
    b->setGeometry(left, top, width, 18);
    return b;
}

} // namespace

CategoryBankBrowser::CategoryBankBrowser(EditSession& session, MidiSession& midi, CommandRegistry& commands, platform::UserNotice& notices,
                         DoubleClick& clicks, QWidget* parent)
    : QWidget(parent), session_(session), midi_(midi), commands_(commands), notices_(notices)
{
    setFocusPolicy(Qt::NoFocus);
    resize(971, 534);
    for (int i = 0; i < int(categoryButtons.size()); ++i) {
        PictureButton* b = makeButton(this, CategoryLefts[i % 3], CategoryTops[i / 3], 86);
        // The category's name at the time the browser is built.
        b->setUp(QString(), PictureButton::Face::TallKey);
        b->setCaption(session_.categoryNames()[std::size_t(i)]);
        connect(b, &PictureButton::changed, this, [this, i] { showCategory(i); });
        categoryButtons[std::size_t(i)] = b;
    }
    for (int i = 0; i < int(bankButtons.size()); ++i) {
        PictureButton* b = makeButton(this, BankLefts[i % 4], i < 4 ? 22 : 66, 64);
        b->setUp(QString(), PictureButton::Face::TallKey);
        b->setCaption(i < 4 ? QStringLiteral("U - ") + QString::number(i + 1)
                            : QStringLiteral("F - ") + QString::number(i - 3));
        connect(b, &PictureButton::changed, this, [this, i] { showBank(i); });
        bankButtons[std::size_t(i)] = b;
    }
    statusLabel = new QLabel(QStringLiteral("-"), this);
    statusLabel->setGeometry(25, 3, 245, 16);
    statusLabel->setFont(PanelLook::font(QStringLiteral("Arial"), 12));
    statusLabel->setStyleSheet(QStringLiteral("color: #E1E1E1; background: transparent;"));
    statusLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    programGrid = new ProgramGrid(clicks, this);
    programGrid->setGridStyle(ProgramGridModel::RowStyle::TwoLines);
    programGrid->setContextualSelection(ContextualClickFilter::Selection::ForMenu);
    programGrid->setSlotDrag(BankBrowser::exchangeDrag(session_));
    programGrid->setGeometry(20, GridTop, 230, 399);
    programGrid->setCellText([this](int row, int column) {
        return BankBrowser::slotRowText(session_, bankOf(row), programOf(row), column);
    });
    programGrid->openNow();
    // The grid starts empty: nothing is listed until a button is clicked.
    programGrid->model().setRows({}, {});
    connect(programGrid, &ProgramGrid::rowChosen, this,
            [this](int row) { ProgramDumps::selectProgram(midi_, session_, bankOf(row), programOf(row)); });
    // The menu acts on the row the contextual click made the selection.
    connect(programGrid, &ProgramGrid::contextMenuRequested, this, [this] {
        const int row = programGrid->selectedRow();
        BankBrowser::runSelectedRowMenu(session_, commands_, notices_, bankOf(row), programOf(row));
    });
    connect(programGrid, &ProgramGrid::categoryPressed, this, [this](int row, int, int, int) {
        CategoryMenu::popUpCategories(session_, ListKind::BankSlot, bankOf(row), programOf(row));
    });
}

int CategoryBankBrowser::bankOf(int row) const
{
    const auto& bn = programGrid->model().rowBanks();
    return row >= 0 && row < int(bn.size()) ? bn[std::size_t(row)] : -1;
}

int CategoryBankBrowser::programOf(int row) const
{
    const auto& pr = programGrid->model().rowPrograms();
    return row >= 0 && row < int(pr.size()) ? pr[std::size_t(row)] : -1;
}

void CategoryBankBrowser::showStatus(const QString& kind, const QString& caption)
{
    statusLabel->setText(kind + caption + QStringLiteral("   (") + QString::number(programGrid->model().rowPrograms().size())
                  + QStringLiteral(")"));
}

void CategoryBankBrowser::showCategory(int i)
{
    if (i < 0 || i >= int(categoryButtons.size()))
        return;
    BankBrowser::fillWithCategory(session_.bankImage(), i, programGrid->model());
    showStatus(QStringLiteral("Caregory: "), categoryButtons[std::size_t(i)]->caption());
}

void CategoryBankBrowser::showBank(int i)
{
    if (i < 0 || i >= int(bankButtons.size()))
        return;
    BankBrowser::fillWithBank(i, programGrid->model());
    showStatus(QStringLiteral("Bank: "), bankButtons[std::size_t(i)]->caption());
}

void CategoryBankBrowser::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(PanelLook::font(QStringLiteral("Arial"), 12));
    p.setPen(QColor(TextColour));
    p.drawText(bankButtons[0]->x() + 2, bankButtons[0]->y() - 8, QStringLiteral("User Banks:"));
    p.drawText(bankButtons[0]->x() + 2, bankButtons[4]->y() - 8, QStringLiteral("Factory Banks:"));
    p.drawText(categoryButtons[0]->x() + 2, categoryButtons[0]->y() - 8, QStringLiteral("Category:"));
}

void CategoryBankBrowser::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    programGrid->resize(programGrid->width(), std::max(0, height() - GridTop - 6));
}
