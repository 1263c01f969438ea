/*
 * Builds the modal dialog that stores the edit session's buffer into a slot of one of the four
 * user banks. runFor makes the dialog in its OwnedWindow, blocks in exec, then destroys it; a call
 * while one is open only raises it. Each activation calls reloadFromEditBuffer, which fills name
 * and category and sets the bank choice. A bank change reaches bankChosen, which refills the slot
 * rows and selects the current program's number, and updateOk enables OK only while a bank and a
 * slot are chosen. The slot watch rewrites row names as the bank image changes, and okPressed
 * accepts only after a successful write.
 */
#include "banks/ui/WriteProgramDialog.h"

#include "banks/ui/ListPianoKeys.h"
#include "commands/CommandRegistry.h"
#include "controls/ui/CellColourDelegate.h"
#include "controls/ui/ContextualClickFilter.h"
#include "controls/ui/DrawHelpers.h"
#include "controls/PanelLook.h"
#include "midisetup/ComputerKeyPiano.h"
#include "model/SlotNames.h"
#include "model/EditSession.h"
#include "model/ProgramCategories.h"
#include "model/ProgramTransfer.h"
#include "params/ui/CategoryMenu.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Rows per bank: slots 0 to 98.
constexpr int SlotCount = 99;
// The bank choice offers indices 0 to 3, labelled U1 to U4; okPressed rejects any other index.
constexpr int UserBanks = 4;
// Top edge of the slot list, used again by resizeEvent to stretch the list to the dialog's height.
constexpr int ListTop = 94;

} // namespace

void WriteProgramDialog::registerCommand(OwnedWindow<WriteProgramDialog>& dialog, CommandRegistry& commands)
{
    // The handler keeps a reference to `dialog`, so that OwnedWindow must outlive the registry's
    // handler.
    commands.writeDialog.setHandler([&dialog] { runFor(dialog); });
}

void WriteProgramDialog::runFor(OwnedWindow<WriteProgramDialog>& dialog)
{
    // A second run while exec is still blocking only brings the open dialog forward.
    if (WriteProgramDialog* open = dialog.get()) {
        open->raise();
        open->activateWindow();
        return;
    }
    WriteProgramDialog& made = dialog.instance();
    made.exec();
    // Discarded after exec returns, so the next run builds a fresh dialog with no bank chosen.
    dialog.destroy();
}

WriteProgramDialog::WriteProgramDialog(EditSession& session, MidiSession& midi)
    : ActivatedWindow<NameDialog>(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), session_(session),
      midi_(midi), slotWatch_(session.bankImage(), [this](int bank, int program) {
          // One changed slot rewrites its row; WholeBank rewrites all 99. showSlotName skips any
          // bank the list does not show.
          if (program != BankSlotWatch::WholeBank) {
              showSlotName(bank, program);
              return;
          }
          for (int slot = 0; slot < SlotCount; ++slot)
              showSlotName(bank, slot);
      })
{
    setWindowTitle(QStringLiteral("Write Program to Vir 2"));
    setModal(true);
    setMinimumSize(500, 290);
    setMaximumSize(500, 32000);
    resize(500, 290);
    const QFont arial = PanelLook::font(QStringLiteral("Arial"), 12);
    // The controls that name no font of their own.
    const QFont helvetica = PanelLook::font(QStringLiteral("Helvetica"), 12);
    okButton()->setGeometry(402, 244, 86, 22);
    okButton()->setFont(arial);
    cancelButton()->setGeometry(402, 210, 85, 22);
    cancelButton()->setFont(arial);
    bankChoice_ = new QComboBox(this);
    bankChoice_->setGeometry(20, 32, 86, 24);
    bankChoice_->setFont(helvetica);
    bankChoice_->setToolTip(QStringLiteral("Select destination sound bank"));
    for (int b = 0; b < UserBanks; ++b)
        bankChoice_->addItem(QStringLiteral("BANK U%1").arg(b + 1));
    // Starts with no bank, so the first reload's setCurrentIndex always changes the index and
    // fills the list.
    bankChoice_->setCurrentIndex(-1);
    nameEdit()->setGeometry(195, 33, 212, 24); // wide enough that a name of 20 capitals shows whole
    nameEdit()->setFont(PanelLook::font(QStringLiteral("System"), 14, true));
    nameEdit()->setToolTip(QStringLiteral("Enter new patch name here"));
    auto* newName = new QLabel(QStringLiteral("New Name:"), this);
    newName->setGeometry(120, 37, 70, 16);
    newName->setFont(helvetica);
    auto* destination = new QLabel(QStringLiteral("Destination:"), this);
    destination->setGeometry(20, 10, 82, 15);
    destination->setFont(helvetica);
    slotList_ = new QTreeWidget(this);
    slotList_->setGeometry(20, ListTop, 368, 180);
    slotList_->setFont(helvetica); // its rows are as high as the font needs, not 11 pixels
    slotList_->setColumnCount(3);
    slotList_->setColumnWidth(0, 60);
    slotList_->setColumnWidth(1, 170);
    slotList_->setHeaderHidden(true);
    slotList_->setRootIsDecorated(false);
    slotList_->setSelectionMode(QAbstractItemView::SingleSelection);
    slotList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    slotList_->setStyleSheet(QStringLiteral("QTreeWidget { background: #0D1317; color: #FFFFFF; }"));
    // The library's cell colours: the selected row black on the list's own highlight.
    slotList_->setItemDelegate(new CellColourDelegate(
        [](int row, int column, bool selected) {
            return DrawHelpers::cellTextColour(DrawHelpers::CellList::Library, row, selected ? row : -1,
                                                    column, DrawHelpers::darkMode());
        },
        slotList_));
    // A contextual click never chooses the slot that OK writes into.
    ContextualClickFilter::install(slotList_);
    categoryLabel()->setGeometry(155, 66, 155, 22);
    categoryLabel()->setFont(PanelLook::font(QStringLiteral("System"), PanelLook::SystemTextSize, true));
    // As in the rename dialog: a dark blue of its own in the light appearance, the colour the
    // other labels carry in the dark one.
    colourCategoryName(CategoryColour);
    categoryCaption()->setGeometry(20, 66, 115, 22);
    categoryCaption()->setFont(helvetica);
    // A character typed on the bank choice or the slot list plays, and goes no further: the
    // controls' search by typed letters would move the bank or the slot OK writes into.
    ListPianoKeys::install(bankChoice_, midi_);
    ListPianoKeys::install(slotList_, midi_);
    // Connected only after the items are added and the index is reset to -1, so building the
    // dialog fills no slot list.
    connect(bankChoice_, &QComboBox::currentIndexChanged, this, [this] { bankChosen(); });
    connect(slotList_, &QTreeWidget::itemSelectionChanged, this, [this] { updateOk(); });
    // Disabled at first, since no bank is chosen yet.
    updateOk();
    activateOnShow();
}

WriteProgramDialog::~WriteProgramDialog() = default;

// Every activation, not only the first, rewrites name, category, bank and slot from the buffer.
void WriteProgramDialog::activated() { reloadFromEditBuffer(); }

void WriteProgramDialog::resizeEvent(QResizeEvent* e)
{
    NameDialog::resizeEvent(e);
    // Example: at height 290 the list gets 290-94-20 = 176 pixels, Cancel sits at 210 and OK at
    // 244, the same places the constructor gives them.
    const int listHeight = height() - ListTop - 20;
    if (listHeight > 20) {
        slotList_->resize(slotList_->width(), listHeight);
        cancelButton()->move(cancelButton()->x(), height() - 80);
        okButton()->move(okButton()->x(), height() - 46);
    }
}

void WriteProgramDialog::keyPressEvent(QKeyEvent* e)
{
    // Each key that reaches the dialog is played first, then handed on to NameDialog.
    ComputerKeyPiano::playKey(midi_, e->text());
    NameDialog::keyPressEvent(e);
}

void WriteProgramDialog::reloadFromEditBuffer()
{
    Program& edit = session_.buffer();
    // Shown without its padding blanks, so that typing after the name is not cut off at OK.
    showName(QString::fromLatin1(edit.nameBytes()).trimmed());
    showCategory(edit.category(), edit.categoryName(session_.categoryNames()));
    // A factory bank cannot be written: its slot number is offered in U1.
    const int bank = session_.flags().currentBank() >= 0 && session_.flags().currentBank() < UserBanks ? session_.flags().currentBank() : 0;
    // Setting the index it already has emits no signal, so the list is refilled and reselected
    // directly.
    if (bankChoice_->currentIndex() == bank)
        bankChosen();
    else
        bankChoice_->setCurrentIndex(bank);
}

void WriteProgramDialog::bankChosen()
{
    const int bank = bankChoice_->currentIndex();
    // Clearing drops the selection as well; with no bank OK is disabled until one is chosen.
    slotList_->clear();
    if (bank < 0) {
        updateOk();
        return;
    }
    for (int i = 0; i < SlotCount; ++i) {
        auto* row = new QTreeWidgetItem(slotList_);
        row->setText(0, SlotNames::slotLabel(bank, i));
        // The row was just appended at index i and bank is the shown one, so showSlotName finds
        // it.
        showSlotName(bank, i);
    }
    // The current program's number is selected in whichever bank is chosen; a number outside 0 to
    // 98 leaves no selection, and OK stays disabled.
    const int slot = session_.flags().currentProgram();
    if (slot >= 0 && slot < SlotCount) {
        slotList_->setCurrentItem(slotList_->topLevelItem(slot));
        slotList_->scrollToItem(slotList_->topLevelItem(slot));
    }
    updateOk();
}

void WriteProgramDialog::showSlotName(int bank, int slot)
{
    // No row while another bank is shown, or when topLevelItem has none at that index.
    QTreeWidgetItem* row = bank == bankChoice_->currentIndex() ? slotList_->topLevelItem(slot) : nullptr;
    if (!row)
        return;
    const ConstProgramPtr p = session_.bankImage().slot(bank, slot);
    // An empty slot shows a blank name.
    row->setText(1, p ? QString::fromLatin1(p->nameBytes()) : QString());
}

int WriteProgramDialog::currentSlot() const
{
    const QList<QTreeWidgetItem*> chosen = slotList_->selectedItems();
    // The list allows one selected row at most, so the first is the only one.
    return chosen.isEmpty() ? -1 : slotList_->indexOfTopLevelItem(chosen.first());
}

void WriteProgramDialog::updateOk() { okButton()->setEnabled(bankChoice_->currentIndex() >= 0 && currentSlot() >= 0); }

void WriteProgramDialog::popUpCategoryMenu()
{
    const int chosen = CategoryMenu::popUpCategories(session_, ListKind::WriteDialog, 0, 0);
    // A negative or out-of-range answer from the menu leaves the category as it was.
    if (chosen < 0 || chosen >= Program::CategoryCount)
        return;
    showCategory(chosen, session_.categoryNames()[std::size_t(chosen)]);
}

void WriteProgramDialog::okPressed()
{
    const int bank = bankChoice_->currentIndex();
    const int slot = currentSlot();
    if (bank < 0 || bank >= UserBanks || slot < 0)
        return;
    Program& edit = session_.buffer();
    // Name and category go into the buffer before the write; if writeToSlot fails, the buffer
    // keeps them and the dialog stays open.
    edit.setName(nameEdit()->text());
    edit.setCategory(category());
    if (!ProgramTransfer::writeToSlot(session_, edit, bank, slot))
        return;
    // Reached only after a successful write.
    edit.showAsStored(session_);
    accept();
}
