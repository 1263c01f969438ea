#include "banks/ui/RenameDialog.h"

#include "commands/CommandRegistry.h"
#include "banks/ui/BankManagerGrid.h"
#include "banks/ui/BankManagerWindow.h"
#include "banks/ui/LibraryPane.h"
#include "banks/ui/PhantomBankWindow.h"
#include "banks/PhantomBanks.h"
#include "banks/ui/SnapshotWindow.h"
#include "controls/PanelLook.h"
#include "model/Snapshots.h"
#include "model/EditSession.h"
#include "model/Library.h"
#include "model/ProgramTransfer.h"
#include "params/ui/CategoryMenu.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void RenameDialog::registerCommand(EditSession& session, CommandRegistry& commands)
{
    commands.renameDialog.setHandler([&session](int bank, int slot) {
        const ConstProgramPtr p = session.bankImage().slot(bank, slot);
        if (p && p->isUsable())
            runFor(session, *p, bank, slot, ListKind::BankSlot);
    });
    // The editor's rename of the edit buffer (its menu and its display).
    commands.renameProgram.setHandler([&session](Program& program, int bank, int slot, ListKind listKind) {
        runFor(session, program, bank, slot, listKind);
    });
}

RenameDialog::RenameDialog(EditSession& session, QWidget* asker)
    : NameDialog(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      session_(session), asker_(asker)
{
    setWindowTitle(QStringLiteral("Rename "));
    setFixedSize(291, 101);
    setModal(true);
    const QFont arial = PanelLook::font(QStringLiteral("Arial"), 11);
    cancelButton()->setGeometry(71, 68, 69, 22);
    cancelButton()->setFont(arial);
    okButton()->setGeometry(152, 68, 69, 22);
    okButton()->setFont(arial);
    nameEdit()->setGeometry(42, 14, 209, 23);
    categoryLabel()->setGeometry(163, 40, 108, 20);
    categoryLabel()->setFont(PanelLook::font(QStringLiteral("System"), PanelLook::SystemTextSize, true));
    // In the light appearance the category name has a dark blue of its own; in the dark one it
    // keeps the colour the other labels carry.
    colourCategoryName(CategoryColour);
    categoryCaption()->setGeometry(40, 40, 111, 20);
}

RenameDialog::~RenameDialog() = default;

void RenameDialog::popUpCategoryMenu()
{
    const int chosen = CategoryMenu::popUpCategories(session_, ListKind::RenameDialog, 0, 0);
    if (chosen < 0 || chosen >= Program::CategoryCount)
        return;
    showCategory(chosen, session_.categoryNames()[std::size_t(chosen)]);
}

void RenameDialog::runFor(EditSession& session, const Program& program, int bank, int index, ListKind list,
                          QWidget* asker)
{
    RenameDialog dialog(session, asker);
    dialog.listKind_ = list;
    dialog.slotBank_ = bank;
    dialog.slotIndex_ = index;
    Program shown;
    shown.copyFrom(program);
    dialog.showName(QString::fromLatin1(shown.nameBytes()).trimmed());
    dialog.showCategory(shown.category(), shown.categoryName(session.categoryNames()));
    dialog.categoryLabel()->setVisible(list != ListKind::Library);
    dialog.exec();
}

void RenameDialog::okPressed()
{
    const QString text = nameEdit()->text();
    const int bank = slotBank_;
    const int index = slotIndex_;
    auto rename = [&](Program& p, bool withCategory) {
        p.setName(text);
        if (withCategory)
            p.setCategory(category());
    };
    if (listKind_ == ListKind::BankSlot) {
        // Only a usable program of an instrument slot is renamed and written.
        const ConstProgramPtr p = session_.bankImage().slot(bank, index);
        if (BankImage::isInstrumentSlot(bank, index) && p && p->isUsable()) {
            Program renamed;
            renamed.copyFrom(*p);
            rename(renamed, true);
            ProgramTransfer::writeToSlot(session_, renamed, bank, index);
        }
    } else if (listKind_ == ListKind::Library) {
        // Only the bank manager renames a library program, so the library is the one it shows.
        auto* w = dynamic_cast<BankManagerWindow*>(asker_.data());
        const ProgramPtr p = w ? w->library().programAt(w->library().shownCategory(), index) : nullptr;
        if (p) {
            rename(*p, false);
            // The row shows the name as stored.
            if (w->isOpen()) {
                BankManagerGrid* grid = w->libraryPane().grid();
                const int row = grid->firstSelectedRow();
                if (row >= 0)
                    grid->setCellText(row, 1, QString::fromLatin1(p->nameBytes()));
            }
        }
    } else if (listKind_ == ListKind::PhantomSlot) {
        // A phantom-bank program changes in memory only; its row is rewritten while shown.
        // Only the phantom-bank window renames a phantom-bank program, so the banks are the ones
        // it shows.
        auto* w = dynamic_cast<PhantomBankWindow*>(asker_.data());
        const ProgramPtr p = w ? w->phantoms().programAt(bank, index) : nullptr;
        if (p && p->isUsable()) {
            rename(*p, true);
            if (w->phantoms().shownRow() == bank)
                w->showSlotRow(bank, index);
        }
    } else if (listKind_ == ListKind::Snapshot) {
        // A snapshot changes in memory only; its row is rewritten once the window exists.
        // Only the snapshot window renames a snapshot, so the list is the one it shows.
        if (auto* w = dynamic_cast<SnapshotWindow*>(asker_.data())) {
            const Snapshots& snapshots = w->snapshots();
            if (index < snapshots.count()) {
                if (const ProgramPtr p = snapshots.program(index); p && p->isUsable()) {
                    rename(*p, true);
                    w->showSnapshotRow(index);
                }
            }
        }
    } else if (listKind_ == ListKind::EditBuffer) {
        Program& edit = session_.buffer();
        rename(edit, true);
        ProgramTransfer::sendToEditBuffer(session_, edit, true);
    }
    accept();
}
