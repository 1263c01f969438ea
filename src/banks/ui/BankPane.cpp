/*
 * Builds and runs the bank half of the bank manager on a surface widget that owns the pane. The
 * pane holds a grid of the 99 slots of the bank on show, eight bank buttons, a Use Loaded Data
 * switch, and file, transfer and edit buttons. The shared state is bankOnShow_: the bank buttons
 * set it, showBank fills the grid for it from the session's bank image, and the ShownBankRows
 * helper reads it. Selecting a row either asks the instrument to select that slot or sends the
 * stored program to the edit buffer. The helper exists only from opened until closedForGood, which
 * the destructor also runs.
 */
#include "banks/ui/BankPane.h"

#include "banks/ui/BankManagerGrid.h"
#include "banks/ui/BankManagerLook.h"
#include "commands/CommandRegistry.h"
#include "commands/ProgramCommands.h"
#include "controls/ui/CaptionedLedSwitch.h"
#include "controls/ui/PictureButton.h"
#include "files/FileTypes.h"
#include "midi/ProgramDumps.h"
#include "model/EditSession.h"
#include "model/Library.h"
#include "model/ProgramTransfer.h"
#include "model/SlotNames.h"

#include <QLabel>

using namespace BankManagerLook;

// The surface becomes the QObject parent, so the pane is deleted along with it.
BankPane::BankPane(QWidget* surface, Library& library, EditSession& session, MidiSession& midi, FileSession& files,
                   CommandRegistry& commands, platform::UserNotice& notices, OwnedWindow<WriteProgressWindow>& progress)
    : QObject(surface), surface_(surface), library_(library), session_(session), midi_(midi), files_(files),
      commands_(commands), notices_(notices), progress_(progress)
{
    createControls();
}

BankPane::~BankPane() { closedForGood(); }

PictureButton* BankPane::bankButton(int bank) const
{
    // Banks outside the button array give nullptr instead of being indexed.
    return bank >= 0 && bank < int(bankButtons_.size()) ? bankButtons_[std::size_t(bank)] : nullptr;
}

void BankPane::createControls()
{
    grid_ = new BankManagerGrid(surface_);
    grid_->setObjectName(QStringLiteral("BankGrid"));
    grid_->setGeometry(6, BankManagerGrid::Top, 398, 484);
    // The fourth column has width 0 and no header; it holds the slot number that the selection
    // handlers read back.
    grid_->setColumns({70, 190, 200, 0}, {QStringLiteral("No."), QStringLiteral("Program"), QStringLiteral("Category")});
    grid_->setDragText([this](int) { return bankDragText(); });
    grid_->setDropHandler([this](const QString& text, int row) { dropOnBank(text, row); });
    // Any press on the bank grid clears the dragged count, so a later one-slot drop cannot use
    // programs left over from an earlier drag.
    grid_->setPressHandler([this] { session_.clipboards().draggedCount = 0; });
    grid_->setContextMenuHandler([this](QPoint at) { bankContextMenu(at); });
    grid_->setFileDrop(FileTypes::programBank(), [this](const FileDialogs::FileDrop& drop) { dropFileOnBank(drop); });
    connect(grid_, &QTreeWidget::itemDoubleClicked, this, [this] { renameBankSlot(); });
    // Selection changes made during an apply are dropped here, and bankSelectionChanged checks for
    // them again.
    connect(grid_, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!session_.applying())
            bankSelectionChanged(grid_->firstSelectedRow());
    });

    caption_ = new QLabel(QStringLiteral("Banks:"), surface_);
    caption_->setObjectName(QStringLiteral("BankCaption"));
    caption_->setGeometry(6, 25, 69, 15);
    setTextColour(caption_, LabelText);
    setLabelFont(caption_, 13, false);

    useLoadedData_ = captionedSwitch(surface_, QStringLiteral("UseLoadedData"), QRect(126, 26, 130, 14),
                                     QStringLiteral("Use Loaded Data"),
                                     QStringLiteral("If enabled, selected programs in the bank will be automatically sent to "
                                                    "Vir 2 edit buffer instead of changing programs in the bank."));

    // Buttons 0..3 are labelled U - 1..U - 4 and buttons 4..7 F - 1..F - 4, e.g. i = 5 gives "F -
    // 2"; each button sits 48 pixels right of the one before.
    for (int i = 0; i < 8; ++i) {
        PictureButton* b = pushButton(surface_, QStringLiteral("BankButton%1").arg(i), QRect(6 + 48 * i, 46, 46, 18),
                                      i < 4 ? QStringLiteral("U - %1").arg(i + 1) : QStringLiteral("F - %1").arg(i - 3));
        connect(b, &PictureButton::changed, this, [this, i] { bankButtonPressed(i); });
        bankButtons_[std::size_t(i)] = b;
    }
    commandButton(surface_, 1, QRect(6, 3, 56, 18), "Load", this, &BankPane::loadBankFromFile);
    commandButton(surface_, 2, QRect(66, 3, 56, 18), "Save", this, &BankPane::saveBankToFile);
    commandButton(surface_, 3, QRect(126, 3, 56, 18), "Receive", this, &BankPane::receiveBank);
    commandButton(surface_, 4, QRect(186, 3, 56, 18), "Transmit", this, &BankPane::transmitBank);
    editButton_ = pushButton(surface_, QStringLiteral("EditFromBankButton"), QRect(335, 3, 56, 18));
    editButton_->setToolTip(QStringLiteral("Edit Program from the Bank"));
    // The edit button's face is set up only when its opened signal fires.
    connect(editButton_, &PictureButton::opened, this, [b = editButton_] { b->setUp(QStringLiteral("Edit"), PictureButton::Face::TallKey); });
    connect(editButton_, &PictureButton::changed, this, [this] { editFromBankPressed(); });
}

void BankPane::opened()
{
    // The row helper is rebuilt on each opening, and the columns are set again.
    rows_.emplace(*this);
    grid_->setColumns({70, 190, 200, 0}, {QStringLiteral("No."), QStringLiteral("Program"), QStringLiteral("Category")});
}

void BankPane::closedForGood()
{
    rows_.reset();
}

void BankPane::activated()
{
    showBank();
    const int slot = session_.flags().currentProgram();
    if (slot >= 0 && slot < grid_->rowCount()) {
        const QSignalBlocker quiet(grid_); // showing the current slot auditions nothing
        grid_->setCurrentItem(grid_->topLevelItem(slot));
    }
}

void BankPane::fitBankGrid()
{
    // The grid keeps its width and fills the surface below its top, less the bottom margin; the
    // height never goes below 0.
    grid_->resize(grid_->width(), std::max(0, surface_->height() - grid_->y() - BankManagerGrid::BottomMargin));
}

BankPane::ShownBankRows::ShownBankRows(BankPane& pane)
    : BankProgramRows(pane.session_.bankImage(), pane.session_.categoryNames()), pane_(pane)
{
}

// The bank is read from the pane at call time, so it follows bank button changes.
int BankPane::ShownBankRows::shownBank() const { return pane_.bankOnShow_; }

void BankPane::ShownBankRows::setRow(int program, const QString& name, const QString& category)
{
    // Only the name and category columns are rewritten; the label and slot number stay as they
    // are.
    pane_.grid_->setCellText(program, 1, name);
    pane_.grid_->setCellText(program, 2, category);
}

void BankPane::showBank()
{
    const int bank = bankOnShow_;
    QList<QStringList> rows;
    rows.reserve(99);
    // All 99 slots get a row; an empty or unusable slot keeps its label and number, with a blank
    // name and category.
    for (int slot = 0; slot < 99; ++slot) {
        const ConstProgramPtr p = session_.bankImage().slot(bank, slot);
        const bool ok = p && p->isUsable();
        rows << QStringList{SlotNames::slotLabel(bank, slot), ok ? QString::fromLatin1(p->nameBytes()) : QString(),
                            ok ? p->categoryName(library_.categoryNames()) : QString(), QString::number(slot)};
    }
    grid_->setRows(rows);
    // bankShown is emitted only after the grid has been filled.
    emit bankShown(bank);
}

// --- control handlers ---

void BankPane::bankButtonPressed(int index)
{
    if (index < 0 || index > 7)
        return;
    // The session's current bank is updated before the grid is rebuilt for the new bank.
    session_.flags().setCurrentBank(index);
    bankOnShow_ = index;
    showBank();
}

void BankPane::bankSelectionChanged(int row)
{
    if (row < 0 || grid_->rowCount() == 0 || session_.applying())
        return;
    const int slot = grid_->cellText(row, 3).toInt();
    // The slot read from column 3 must be an instrument slot of the shown bank.
    if (!BankImage::isInstrumentSlot(bankOnShow_, slot))
        return;
    session_.flags().setCurrentProgram(slot);
    library_.setSelectedBankSlot(slot);
    // With the switch off, the instrument selects the slot; with it on, a usable stored program is
    // sent to the edit buffer under an Applying guard.
    if (!useLoadedData_->isOn()) {
        ProgramDumps::selectProgram(midi_, session_, bankOnShow_, slot);
        return;
    }
    const ConstProgramPtr p = session_.bankImage().slot(bankOnShow_, slot);
    if (p && p->isUsable()) {
        const EditSession::Applying guard(session_, Origin::Stored);
        ProgramTransfer::sendToEditBuffer(session_, *p, false);
    }
}

void BankPane::editFromBank() { ProgramCommands::editCurrentSlot(session_); }

void BankPane::editFromBankPressed()
{
    editFromBank();
    // The whole window that holds the surface is hidden, and then the main window is shown.
    surface_->window()->hide();
    commands_.showMainWindow();
}
