#include "banks/ui/BankPane.h"

#include "banks/ui/BankManagerGrid.h"
#include "banks/ui/BankManagerMenus.h"
#include "banks/ui/RenameDialog.h"
#include "commands/CommandRegistry.h"
#include "commands/ProgramCommands.h"
#include "files/DataFiles.h"
#include "files/FileDialogs.h"
#include "files/FileSession.h"
#include "midi/MidiSession.h"
#include "model/DragList.h"
#include "model/EditSession.h"
#include "model/Library.h"
#include "model/ProgramList.h"
#include "model/ProgramTransfer.h"
#include "model/SlotNames.h"
#include "platform/UserNotice.h"

namespace {

QString trimmedName(const ProgramPtr& p) { return p ? QString::fromLatin1(p->nameBytes()).trimmed() : QString(); }

// The slot label, two blanks and the name as stored.
QString slotText(BankImage& image, int bank, int program)
{
    const ConstProgramPtr p = image.slot(bank, program);
    return SlotNames::slotLabel(bank, program) + QStringLiteral("  ") +
           (p && p->isUsable() ? QString::fromLatin1(p->nameBytes()) : QString(20, QLatin1Char(' ')));
}

} // namespace

// --- slot ranges and their texts ---

QString BankPane::slotRangeText(BankImage& image, int firstBank, int firstProgram, int lastBank, int lastProgram)
{
    constexpr int lastSlot = BankImage::SlotsPerBank - 1;
    auto clamp = [](int v, int top) { return std::clamp(v, 0, top); };
    firstBank = clamp(firstBank, 7);
    lastBank = clamp(lastBank, 7);
    firstProgram = clamp(firstProgram, lastSlot);
    lastProgram = clamp(lastProgram, lastSlot);
    const QString first = slotText(image, firstBank, firstProgram);
    const QString last = slotText(image, lastBank, lastProgram);
    if (firstBank == lastBank && firstProgram == lastProgram)
        return first;
    if (lastProgram == firstProgram + 1)
        return first.trimmed() + QStringLiteral(" and ") + last.trimmed();
    return first.trimmed() + QStringLiteral("... to ") + last.trimmed();
}

QString BankPane::copiedRangeText(const ProgramClipboards& copied, bool whole)
{
    const ProgramPtr first = ProgramList::at(copied.programs, 0);
    if (!first || copied.programCount < 1)
        return {};
    if (!whole || copied.programCount == 1)
        return trimmedName(first);
    const ProgramPtr last = ProgramList::at(copied.programs, copied.programCount - 1);
    if (copied.programCount == 2)
        return trimmedName(first) + QStringLiteral(" and ") + trimmedName(last);
    return trimmedName(first) + QStringLiteral(" ... ") + trimmedName(last);
}

QString BankPane::copyItemText() const
{
    // A selection with gaps is named by its first and last selected slots, as it is copied.
    const QList<int> rows = grid_->selectedNumbers(-1);
    const int first = rows.isEmpty() ? 0 : rows.first();
    const int last = rows.isEmpty() ? 0 : rows.last();
    return QStringLiteral("Copy: ") + slotRangeText(session_.bankImage(), bankOnShow_, first, bankOnShow_, last);
}

// --- copy, rename, initialise ---

void BankPane::copyFromBank()
{
    session_.clipboards().programCount = 0;
    for (int row : grid_->selectedNumbers(-1))
        ProgramCommands::copySlot(session_, bankOnShow_, row);
    emit programsCopied();
}

void BankPane::renameBankSlot()
{
    // The slot comes from the selected row itself; an unusable program is not offered.
    const int row = grid_->firstSelectedRow();
    if (row < 0 || grid_->rowCount() == 0)
        return;
    const int slot = grid_->cellText(row, 3).toInt();
    const ConstProgramPtr p = session_.bankImage().slot(bankOnShow_, slot);
    if (!BankImage::isInstrumentSlot(bankOnShow_, slot) || !p || !p->isUsable())
        return;
    RenameDialog::runFor(session_, *p, bankOnShow_, slot, ListKind::BankSlot);
}

void BankPane::initialiseSelected()
{
    const int row = grid_->firstSelectedRow();
    if (row < 0)
        return;
    const int slot = grid_->cellText(row, 3).toInt();
    if (!allowedToReplace(slot, slot))
        return;
    Program initial;
    initial.initialise();
    ProgramTransfer::writeToSlot(session_, initial, bankOnShow_, slot);
}

// --- drags, drops and the context menu ---

QString BankPane::bankDragText()
{
    session_.clipboards().draggedCount = 0;
    bool added = false;
    for (int row : grid_->selectedRowsTopDown()) {
        const ConstProgramPtr p = session_.bankImage().slot(bankOnShow_, grid_->cellText(row, 3).toInt());
        added = DragList::add(session_.clipboards(), p.get());
    }
    return added ? QString(BankManagerGrid::BankDrag) : QString();
}

void BankPane::dropOnBank(const QString& text, int row)
{
    if (text == BankManagerGrid::LibraryDrag) {
        emit libraryRowsDropped(row);
        return;
    }
    if (text != BankManagerGrid::TopOffspringDrag && text != BankManagerGrid::KidDrag)
        return;
    // Written at once, without a question, into the slot of the row it was dropped on.
    const ProgramPtr p = ProgramList::at(session_.clipboards().dragged, 0);
    if (row < 0 || row >= grid_->rowCount() || !p || session_.clipboards().draggedCount <= 0)
        return;
    ProgramTransfer::writeToSlot(session_, *p, bankOnShow_, grid_->cellText(row, 3).toInt());
}

void BankPane::dropFileOnBank(const FileDialogs::FileDrop& drop)
{
    // A bank file of 99 program dumps replaces the bank on show in memory, a user bank once the
    // user agrees, as the button Load does; nothing is sent.
    if (FileDialogs::loadDroppedFile(files_.session(), files_.notices(), drop, FileDialogs::DropTarget::BankGrid,
                                     bankOnShow_, ProgramCommands::wholeBankReplaceCheck(notices_, bankOnShow_)))
        showBank();
}

void BankPane::bankContextMenu(QPoint at)
{
    session_.clipboards().draggedCount = 0;
    const int bank = bankOnShow_;
    const int selected = grid_->firstSelectedRow();
    const int slot = selected < 0 ? library_.selectedBankSlot() : grid_->cellText(selected, 3).toInt();
    const QString slotName = slotRangeText(session_.bankImage(), bank, slot, bank, slot);
    const CommandMenu menu = {
        {copyItemText(), [this] { copyFromBank(); }},
        {QStringLiteral("Paste: ") + copiedRangeText(session_.clipboards(), true), [this] { pasteToBank(); }},
        {QStringLiteral("Rename: ") + slotName, [this] { renameBankSlot(); }},
        {QStringLiteral("Initialize: ") + slotName, [this] { initialiseSelected(); }}};
    commands_.menuPresenter().run(menu, at);
}

// --- the bank's files and transfers ---

void BankPane::loadBankFromFile() { commands_.loadBankDialog(bankOnShow_); }

void BankPane::receiveBank() { commands_.receiveWindow(transferOfBank(bankOnShow_)); }

void BankPane::transmitBank()
{
    BankTransfer& transfer = midi_.transfer();
    transfer.choose(transferOfBank(bankOnShow_));
    transfer.sendQueue().queueBank(session_, bankOnShow_, true);
    commands_.transmitWindow(nullptr); // nothing waits for the end
}

bool BankPane::saveBankToFile()
{
    return commands_.saveBankDialog(bankOnShow_, QStringLiteral("Vir 2 Bank ") + BankManagerMenus::bankLabel(bankOnShow_));
}

bool BankPane::askToSaveBank(platform::UserNotice::Answer answer)
{
    // Replacing the bank, user or factory, goes ahead only once it is safe in a file or let go.
    return platform::settleUnsavedChanges(answer, [this] { return saveBankToFile(); })
           != platform::UnsavedChanges::Kept;
}

void BankPane::newBank()
{
    if (!askToSaveBank(
            notices_.ask(QStringLiteral("Would you like to save changes to the Vir 2 Bank?"), platform::UserNotice::OkNoCancel)))
        return;
    DataFiles::loadBankData(files_.session(), bankOnShow_, QByteArray()); // no data: the initial program throughout
    showBank();
}

bool BankPane::reloadFactoryBank(int block)
{
    const QByteArray section = DataFiles::sectionBetween(
        QByteArray(DataFiles::DataStart), QByteArray(DataFiles::DataEnd), DataFiles::builtInFactoryContent());
    // Only a whole bank replaces the bank on show.
    if (block < 0 || block > 3 || section.size() < (block + 1) * DataFiles::BankBytes) {
        notices_.tell(QStringLiteral("The factory bank data is not complete: the bank was not changed."));
        return false;
    }
    // A user bank holds the user's own programs: they are replaced only once the user agrees.
    if (const auto replaceAllowed = ProgramCommands::wholeBankReplaceCheck(notices_, bankOnShow_);
        replaceAllowed && !replaceAllowed())
        return false;
    DataFiles::loadBankData(files_.session(), bankOnShow_, section.mid(block * DataFiles::BankBytes, DataFiles::BankBytes));
    showBank();
    return true;
}
