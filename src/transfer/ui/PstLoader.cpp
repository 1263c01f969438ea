/*
 * Shows the banks found in a SysEx file and loads them into the instrument. LoadSysexFileToBanks
 * checks the file's size, sorts it into messages and requires at least one loadable dump before it
 * hands the messages to the loader window. LoadSysexToBanks reads them into data_, shows a source
 * button for each bank that holds programs, and lists a summary. Picking a source bank sets
 * selPBN_ and lists its programs. A destination button then loads that bank, while Load All loads
 * everything after sending the play list; a load that returns non-zero sets Receive_TYPE to 10 and
 * shows M_TRN.
 */
#include "transfer/ui/PstLoader.h"

#include "controls/PanelLook.h"
#include "files/VUD_FileL_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/VUD_MIDI_Module.h"
#include "platform/UserNotice.h"
#include "transfer/ui/M_TRN.h"
#include "transfer/ui/TransferDialog.h"
#include "midi/MidiSession.h"
#include "model/Declaration_Module.h"
#include "model/EditSession.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <algorithm>

namespace {

// Every cell on black; rows that are neither current nor selected coloured by column.
class LoaderRowDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Each cell is painted on black; marked cells get black text, and all other text gets its
        // column's colour.
        painter->fillRect(option.rect, Qt::black);
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        static const QColor columns[] = {QColor(0xB5, 0x8B, 0x0F), QColor(0x0A, 0xD2, 0xF5),
                                         QColor(0x60, 0x98, 0xD7)};
        const bool marked = (option.state & QStyle::State_Selected) || (option.state & QStyle::State_HasFocus);
        // The clamp makes any column past the third use the third colour.
        o.palette.setColor(QPalette::Text, marked ? Qt::black : columns[std::clamp(index.column(), 0, 2)]);
        o.palette.setColor(QPalette::HighlightedText, Qt::black);
        o.backgroundBrush = Qt::NoBrush;
        QStyledItemDelegate::paint(painter, o, index);
    }
};

} // namespace

PstLoader::PstLoader(MidiSession& midi, EditSession& session) : midi_(midi), session_(session)
{
    using namespace TransferDialog;
    frame(this, QStringLiteral("Bank Loader"), 505, 254, false, true);
    const QFont small = PanelLook::font(QStringLiteral("System"), 11);
    label(this, QStringLiteral("Bank data:"), {17, 3, 75, 12}, small);
    label(this, QStringLiteral("Bank contents:"), {84, 3, 84, 12}, small); // wider than designed: whole
    label(this, QStringLiteral("Load to:"), {425, 3, 75, 12}, small);

    // Each bank gets a checkable source button on the left and a destination button on the right,
    // 24 px apart; at first only the first four of each are visible.
    for (int i = 0; i < BankLoaderData::Banks; ++i) {
        const QString name = QStringLiteral("Bank %1").arg(BankLoaderData::BankNameShort(i));
        QPushButton* l = button(this, name, {11, 23 + 24 * i, 61, 18});
        l->setCheckable(true);
        l->setVisible(i < 4);
        connect(l, &QPushButton::clicked, this, [this, i] { PushL_Action(i); });
        pushL_.push_back(l);
        QPushButton* a = button(this, name, {425, 23 + 24 * i, 60, 18});
        // The visibility of destination buttons is never changed later, and PushA_Action refuses
        // any destination above 3.
        a->setVisible(i < 4);
        connect(a, &QPushButton::clicked, this, [this, i] { PushA_Action(i); });
        pushA_.push_back(a);
    }
    ldBank_ = new QTreeWidget(this);
    ldBank_->setGeometry(84, 23, 330, 186);
    ldBank_->setRootIsDecorated(false);
    ldBank_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ldBank_->setSortingEnabled(false);
    ldBank_->header()->setSectionsClickable(false);
    ldBank_->setFont(PanelLook::font(QStringLiteral("Arial"), 12));
    ldBank_->setItemDelegate(new LoaderRowDelegate(ldBank_));
    ldBank_->setStyleSheet(QStringLiteral("QTreeWidget { background: black; }"));
    resetList();

    pushPL_ = button(this, QStringLiteral("Play List"), {425, 131, 60, 18});
    pushPL_->hide();
    connect(pushPL_, &QPushButton::clicked, this, [this] { PushPL_Action(); });
    butApp_ = button(this, QStringLiteral("Load All"), {353, 225, 60, 20});
    butApp_->hide();
    connect(butApp_, &QPushButton::clicked, this, [this] { ButApp_Action(); });
    butClose_ = button(this, QStringLiteral("Close"), {425, 225, 60, 20}, true);
    connect(butClose_, &QPushButton::clicked, this, [this] { close(); });
}

void PstLoader::reject() { close(); }

// The dialog's own close handling would reject, and rejecting closes: the window closes here.
void PstLoader::closeEvent(QCloseEvent* event) { QWidget::closeEvent(event); }

void PstLoader::resetList()
{
    ldBank_->clear();
    ldBank_->setColumnCount(3);
    ldBank_->setHeaderLabels({QStringLiteral("No."), QStringLiteral("Program"), QStringLiteral("Category")});
    ldBank_->setColumnWidth(0, 50);
    ldBank_->setColumnWidth(1, 160);
    ldBank_->setColumnWidth(2, 150);
}

void PstLoader::LoadSysexToBanks(const SysexMessages& messages)
{
    // With no source selected, PushA_Action does nothing until a source button is clicked.
    selPBN_ = -1;
    data_.Read(messages);
    for (int b = 0; b < BankLoaderData::Banks; ++b) {
        // Only banks holding programs keep a source button, and every button starts unchecked.
        pushL_[b]->setVisible(data_.Count(b) > 0);
        pushL_[b]->setChecked(false);
    }
    butApp_->setVisible(data_.AnyPrograms());
    resetList();
    for (const QString& row : data_.Summary())
        new QTreeWidgetItem(ldBank_, {QString(), row, QString()});
    pushPL_->setVisible(!data_.PlyListData().isEmpty());
    // Raised and activated so a loader that is already open comes to the front with the new file.
    show();
    raise();
    activateWindow();
}

void PstLoader::Bank_Disp()
{
    const int s = selPBN_;
    ldBank_->hide();
    resetList();
    for (int p = 0; p < BankLoaderData::Programs; ++p) {
        // Programs are numbered from 1, so index 0 of bank s shows as its short name followed by
        // "-1".
        const QString number = QStringLiteral("%1-%2").arg(BankLoaderData::BankNameShort(s)).arg(p + 1);
        if (data_.Present(s, p)) {
            P2_program program = data_.Program(s, p);
            new QTreeWidgetItem(ldBank_, {number, QString::fromLatin1(program.Name()), program.Category(session_.categoryNames())});
        } else {
            // Missing programs still get a row, so the list always holds one row per program slot.
            new QTreeWidgetItem(ldBank_, {number, QString(), QStringLiteral("          empty")});
        }
    }
    ldBank_->show();
}

void PstLoader::PushL_Action(int bank)
{
    if (bank < 0 || bank >= BankLoaderData::Banks)
        return;
    // Keeps the source buttons exclusive: the clicked one ends up checked even when it was checked
    // before.
    for (int b = 0; b < BankLoaderData::Banks; ++b)
        pushL_[b]->setChecked(b == bank);
    selPBN_ = bank;
    Bank_Disp();
}

void PstLoader::PushA_Action(int dest)
{
    // A source bank must be selected, and the destination must be one of the four visible buttons.
    if (selPBN_ < 0 || dest < 0 || dest > 3)
        return;
    // Returning 0 from LoadBank ends the action without showing the transfer window.
    if (data_.LoadBank(midi_, session_, selPBN_, dest) == 0)
        return;
    midi_.Receive_TYPE = 10;
    M_TRN::ShowMe(midi_, session_);
}

void PstLoader::ButApp_Action()
{
    // The play list, if any, goes out before the programs.
    PushPL_Action();
    if (data_.LoadAll(midi_, session_) == 0)
        return;
    midi_.Receive_TYPE = 10;
    M_TRN::ShowMe(midi_, session_);
}

void PstLoader::PushPL_Action()
{
    const QByteArray& list = data_.PlyListData();
    if (list.isEmpty())
        return;
    // The play list goes first through PlyList_Dump with the session and is then sent raw as one
    // SysEx block.
    VUD_MIDI_Module::PlyList_Dump(session_, list);
    MIDI_Module::Send_sysex(midi_, list);
}

namespace VUD_FileL_Module {

bool LoadSysexFileToBanks(MidiSession& midi, EditSession& session, platform::UserNotice& notices,
                          const QByteArray& content)
{
    // Returns false when the file is too large or holds no loadable dump, telling the user in both
    // cases; it returns true once the loader window shows the file.
    if (!SysexFileFits(notices, content))
        return false;
    const SysexMessages messages = SortSysexFile(content);
    const bool any = std::any_of(messages.begin(), messages.end(), &BankLoaderData::IsLoadableDump);
    if (!any) {
        notices.Notice(QStringLiteral("No Vir 2 Programs Data found in this file!"));
        return false;
    }
    PstLoader::instance(midi, session)->LoadSysexToBanks(messages);
    return true;
}

} // namespace VUD_FileL_Module
