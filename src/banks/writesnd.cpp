/*
 * Builds the same write dialog by hand: its own OK and Cancel buttons, a name field capped in
 * length and filtered by NameValidator, and two category labels that open the category menu when
 * pressed. Open checks existing() and only raises a running dialog; otherwise it makes one on the
 * stack, calls claim(), loads it through Event_Activate and blocks in exec, and the destructor
 * calls leave(). Every window activation runs Event_Activate again, and a bank change runs
 * Combo2_Change, which refills the 99 rows with the slot names the bank image holds at that
 * moment. oks_Action writes name and category into the buffer, sends them through
 * ZZZZZ::Send_Write_Program, and only on success runs the follow-up calls and accepts.
 */
#include "banks/writesnd.h"

#include "commands/CommandRegistry.h"
#include "banks/NameValidator.h"
#include "controls/CellColourDelegate.h"
#include "controls/ContextualClickFilter.h"
#include "controls/DrawHelpers.h"
#include "controls/PanelLook.h"
#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "model/PROG_Lib_Module.h"
#include "model/Program_Module.h"
#include "model/ZZZZZ_programs.h"
#include "params/ui/CategoryMenu.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

constexpr int SlotCount = 99;
constexpr int UserBanks = 4;
constexpr int ListTop = 94;

} // namespace

void writesnd::registerCommand(EditSession& session, CommandRegistry& commands)
{
    // The session is kept by reference; the call's argument is not used.
    commands.setHandler(CommandTargets::Target::WriteDialog, [&session](CommandTargets::Call&) { Open(session); });
}

void writesnd::Open(EditSession& session)
{
    if (writesnd* open = existing()) {
        open->raise();
        open->activateWindow();
        return;
    }
    // Lives on the stack: when exec returns, the destructor runs leave().
    writesnd dialog(session);
    dialog.claim();
    // Loaded once before exec; event() reloads again on each WindowActivate.
    dialog.Event_Activate();
    dialog.exec();
}

writesnd::writesnd(EditSession& session)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), session_(session)
{
    setWindowTitle(QStringLiteral("Write Program to Vir 2"));
    setModal(true);
    setMinimumSize(500, 290);
    setMaximumSize(500, 32000);
    resize(500, 290);
    const QFont arial = PanelLook::font(QStringLiteral("Arial"), 12);
    oks = new QPushButton(QStringLiteral("OK"), this);
    oks->setGeometry(402, 244, 86, 22);
    oks->setFont(arial);
    // Enter in the dialog presses OK.
    oks->setDefault(true);
    scl = new QPushButton(QStringLiteral("Cancel"), this);
    scl->setGeometry(402, 210, 85, 22);
    scl->setFont(arial);
    // Focus on Cancel does not make it the button that Enter presses.
    scl->setAutoDefault(false);
    Combo2 = new QComboBox(this);
    Combo2->setGeometry(20, 32, 86, 24);
    Combo2->setToolTip(QStringLiteral("Select destination sound bank"));
    for (int b = 0; b < UserBanks; ++b)
        Combo2->addItem(QStringLiteral("BANK U%1").arg(b + 1));
    // Connected below only after this, so building the dialog fills no slot list; the first
    // Event_Activate does.
    Combo2->setCurrentIndex(-1);
    sper = new QLineEdit(this);
    sper->setGeometry(195, 33, 212, 24); // wider than designed: a name of 20 capitals shows whole
    sper->setFont(PanelLook::font(QStringLiteral("System"), 14, true));
    // Length capped at P2_program::NameLength, characters filtered by NameValidator.
    sper->setMaxLength(P2_program::NameLength);
    sper->setValidator(new NameValidator(sper));
    sper->setToolTip(QStringLiteral("Enter new patch name here"));
    (new QLabel(QStringLiteral("New Name:"), this))->setGeometry(120, 37, 70, 16);
    (new QLabel(QStringLiteral("Destination:"), this))->setGeometry(20, 10, 82, 15);
    BankCombo = new QTreeWidget(this);
    BankCombo->setGeometry(20, ListTop, 368, 180);
    BankCombo->setColumnCount(3);
    BankCombo->setColumnWidth(0, 60);
    BankCombo->setColumnWidth(1, 170);
    BankCombo->setHeaderHidden(true);
    BankCombo->setRootIsDecorated(false);
    BankCombo->setSelectionMode(QAbstractItemView::SingleSelection);
    BankCombo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    BankCombo->setStyleSheet(QStringLiteral("QTreeWidget { background: #0D1317; color: #FFFFFF; }"));
    // The library's cell colours: the selected row black on the list's own highlight.
    BankCombo->setItemDelegate(new CellColourDelegate(
        [](int row, int column, bool selected) {
            return Additions_Module::cellTextColour(Additions_Module::CellList::Library, row, selected ? row : -1,
                                                    column, Additions_Module::darkMode());
        },
        BankCombo));
    // A contextual click never chooses the slot that OK writes into.
    ContextualClickFilter::install(BankCombo);
    Categ = new QLabel(QStringLiteral("Category"), this);
    Categ->setGeometry(155, 66, 155, 22);
    Categ->setFont(PanelLook::font(QStringLiteral("System"), PanelLook::SystemTextSize, true));
    Categ11 = new QLabel(QStringLiteral("Program Category:"), this);
    Categ11->setGeometry(20, 66, 115, 22);
    // A press on either the category text or its caption opens the category menu, through
    // eventFilter.
    Categ->installEventFilter(this);
    Categ11->installEventFilter(this);
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] { Combo2_Change(); });
    connect(BankCombo, &QTreeWidget::itemSelectionChanged, this, [this] { updateOk(); });
    connect(scl, &QPushButton::clicked, this, &QDialog::reject);
    connect(oks, &QPushButton::clicked, this, [this] { oks_Action(); });
    updateOk();
}

writesnd::~writesnd() { leave(); }

bool writesnd::event(QEvent* e)
{
    // Every activation reloads before normal event handling.
    if (e->type() == QEvent::WindowActivate)
        Event_Activate();
    return QDialog::event(e);
}

bool writesnd::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == Categ || watched == Categ11) && event->type() == QEvent::MouseButtonPress) {
        Categ_MouseDown();
        // Returns false, so the label still receives the press.
        return false;
    }
    return QDialog::eventFilter(watched, event);
}

void writesnd::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    const int listHeight = height() - ListTop - 20;
    if (listHeight > 20) {
        BankCombo->resize(BankCombo->width(), listHeight);
        scl->move(scl->x(), height() - 80);
        oks->move(oks->x(), height() - 46);
    }
}

void writesnd::Event_Activate()
{
    P2_program& edit = session_.buffer();
    // Shown without its padding blanks, so that typing after the name is not cut off at OK.
    sper->setText(QString::fromLatin1(edit.Name()).trimmed());
    // categX keeps the category until OK stores it into the buffer.
    categX = edit.Cat();
    Categ->setText(edit.Category(session_.categoryNames()));
    // A factory bank cannot be written: its slot number is offered in U1.
    const int bank = session_.flags().currentBank >= 0 && session_.flags().currentBank < UserBanks ? session_.flags().currentBank : 0;
    // Setting the index it already has emits no signal, so the refill is called directly.
    if (Combo2->currentIndex() == bank)
        Combo2_Change();
    else
        Combo2->setCurrentIndex(bank);
}

void writesnd::Combo2_Change()
{
    const int bank = Combo2->currentIndex();
    BankCombo->clear();
    if (bank < 0) {
        updateOk();
        return;
    }
    for (int i = 0; i < SlotCount; ++i) {
        auto* row = new QTreeWidgetItem(BankCombo);
        row->setText(0, Declaration_Module::FormatPrg(bank, i));
        const P2_programPtr p = session_.bankImage().slot(bank, i);
        // Names are read only when the list is refilled; a slot that changes later keeps its old
        // name here until the next refill.
        row->setText(1, p ? QString::fromLatin1(p->Name()) : QString());
    }
    const int slot = session_.flags().currentProgram;
    // A current program outside 0 to 98 leaves no row selected, so OK stays disabled.
    if (slot >= 0 && slot < SlotCount) {
        BankCombo->setCurrentItem(BankCombo->topLevelItem(slot));
        BankCombo->scrollToItem(BankCombo->topLevelItem(slot));
    }
    updateOk();
}

int writesnd::currentSlot() const
{
    const QList<QTreeWidgetItem*> chosen = BankCombo->selectedItems();
    return chosen.isEmpty() ? -1 : BankCombo->indexOfTopLevelItem(chosen.first());
}

void writesnd::updateOk() { oks->setEnabled(Combo2->currentIndex() >= 0 && currentSlot() >= 0); }

void writesnd::Categ_MouseDown()
{
    const int chosen = Declaration_Module::PopCatMenu(session_, QStringLiteral("WR"), 0, 0);
    // A negative or out-of-range answer keeps categX and the label as they were.
    if (chosen < 0 || chosen >= P2_program::CategoryCount)
        return;
    categX = chosen;
    Categ->setText(session_.categoryNames()[std::size_t(chosen)]);
}

void writesnd::oks_Action()
{
    const int bank = Combo2->currentIndex();
    const int slot = currentSlot();
    // Guards the same conditions updateOk checks, plus the user-bank range.
    if (bank < 0 || bank >= UserBanks || slot < 0)
        return;
    P2_program& edit = session_.buffer();
    // Name and category are set before sending; on a failed send the buffer keeps them and the
    // dialog stays open.
    edit.SetNameA(sper->text());
    edit.SetCat(int(categX));
    if (!ZZZZZ::Send_Write_Program(session_, edit, bank, slot))
        return;
    // Runs only after a successful send, before Display_Sound and accept.
    Program_Module::BankList(session_, bank, slot);
    edit.Display_Sound(session_);
    accept();
}
