/*
 * The bank loader dialog. loadSysexFile checks and splits a file's content and, when that content
 * holds a program dump the loader can take, passes it to showFile. showFile reads it into data_,
 * shows the summary and shows a list button only for banks with dumps. A list button fills the
 * list with that bank's 99 slots, and a "Load to:" button then loads the listed bank. "Load All"
 * and "Play List" load the user banks and the play list. Each load asks through replaceAllowed
 * first, and a load that moved programs chooses the all-user-banks transfer and opens the transmit
 * window.
 */
#include "transfer/ui/BankLoaderWindow.h"

#include "controls/PanelLook.h"
#include "files/DataFiles.h"
#include "files/FileDialogs.h"
#include "midi/MidiTraffic.h"
#include "midi/InstrumentSysex.h"
#include "platform/UserNotice.h"
#include "transfer/ui/BankTransmitWindow.h"
#include "transfer/ui/TransferDialog.h"
#include "midi/MidiSession.h"
#include "model/EditSession.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <algorithm>

namespace {

// Every cell on black; rows that are neither current nor selected coloured by column. Rows are
// 18 pixels high, or as high as the list's font needs where that is more.
class LoaderRowDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static constexpr int RowHeight = 18;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Only the height is overridden; the width stays what the base delegate asks.
        size.setHeight(std::max(RowHeight, option.fontMetrics.height()));
        return size;
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The black fill is the whole background, because the background brush is cleared before
        // the base paint runs.
        painter->fillRect(option.rect, Qt::black);
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        static const QColor columns[] = {QColor(0xB5, 0x8B, 0x0F), QColor(0x0A, 0xD2, 0xF5),
                                         QColor(0x60, 0x98, 0xD7)};
        const bool marked = (option.state & QStyle::State_Selected) || (option.state & QStyle::State_HasFocus);
        // Selected or focused rows get black text, and the others get their column's colour. A
        // column index above 2 takes the third colour.
        o.palette.setColor(QPalette::Text, marked ? Qt::black : columns[std::clamp(index.column(), 0, 2)]);
        o.palette.setColor(QPalette::HighlightedText, Qt::black);
        o.backgroundBrush = Qt::NoBrush;
        QStyledItemDelegate::paint(painter, o, index);
    }
};

} // namespace

BankLoaderWindow::BankLoaderWindow(MidiSession& midi, EditSession& session, platform::UserNotice& notices,
                                   OwnedWindow<BankTransmitWindow>& transmit)
    : midi_(midi), session_(session), notices_(notices), transmit_(transmit)
{
    using namespace TransferDialog;
    frame(this, QStringLiteral("Bank Loader"), 505, 254, false, true);
    const QFont small = PanelLook::font(QStringLiteral("System"), 11);
    label(this, QStringLiteral("Bank data:"), {17, 3, 75, 12}, small);
    label(this, QStringLiteral("Bank contents:"), {84, 3, 84, 12}, small); // wide enough to show whole
    label(this, QStringLiteral("Load to:"), {425, 3, 75, 12}, small);

    // listButtons_ and loadButtons_ are indexed by bank number, which showFile and listFileBank
    // rely on. The list buttons of banks 4-7 appear only when showFile finds dumps for them.
    for (int i = 0; i < BankLoaderData::Banks; ++i) {
        const QString name = QStringLiteral("Bank %1").arg(BankLoaderData::shortBankName(i));
        QPushButton* l = button(this, name, {11, 23 + 24 * i, 61, 18});
        l->setCheckable(true);
        // Load buttons of banks 4-7 stay hidden, matching loadIntoUserBank, which takes only user
        // banks 0-3.
        l->setVisible(i < 4);
        connect(l, &QPushButton::clicked, this, [this, i] { listFileBank(i); });
        listButtons_.push_back(l);
        QPushButton* a = button(this, name, {425, 23 + 24 * i, 60, 18});
        a->setVisible(i < 4);
        connect(a, &QPushButton::clicked, this, [this, i] { loadIntoUserBank(i); });
        loadButtons_.push_back(a);
    }
    programList_ = new QTreeWidget(this);
    programList_->setGeometry(84, 23, 330, 186);
    programList_->setRootIsDecorated(false);
    programList_->setUniformRowHeights(true);
    programList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    programList_->setSortingEnabled(false);
    programList_->header()->setSectionsClickable(false);
    programList_->setFont(PanelLook::font(QStringLiteral("Arial"), 12));
    programList_->setItemDelegate(new LoaderRowDelegate(programList_));
    programList_->setStyleSheet(QStringLiteral("QTreeWidget { background: black; }"));
    // resetList sets the three columns and their headers, which clear() has just removed.
    resetList();

    playListButton_ = button(this, QStringLiteral("Play List"), {425, 131, 60, 18});
    playListButton_->hide();
    connect(playListButton_, &QPushButton::clicked, this, [this] { playListPressed(); });
    loadAllButton_ = button(this, QStringLiteral("Load All"), {353, 225, 60, 20});
    loadAllButton_->hide();
    connect(loadAllButton_, &QPushButton::clicked, this, [this] { loadAllPressed(); });
    closeButton_ = button(this, QStringLiteral("Close"), {425, 225, 60, 20}, true);
    connect(closeButton_, &QPushButton::clicked, this, [this] { close(); });
}

void BankLoaderWindow::reject() { close(); }

// The dialog's own close handling would reject, and rejecting closes: the window closes here.
void BankLoaderWindow::closeEvent(QCloseEvent* event) { QWidget::closeEvent(event); }

void BankLoaderWindow::resetList()
{
    programList_->clear();
    programList_->setColumnCount(3);
    programList_->setHeaderLabels({QStringLiteral("No."), QStringLiteral("Program"), QStringLiteral("Category")});
    programList_->setColumnWidth(0, 50);
    programList_->setColumnWidth(1, 160);
    programList_->setColumnWidth(2, 150);
}

void BankLoaderWindow::showFile(const QString& path, const SysexMessages& messages)
{
    path_ = path;
    // A new file lists no bank, so loadIntoUserBank refuses until a bank button is pressed.
    listedBank_ = -1;
    data_.read(messages);
    for (int b = 0; b < BankLoaderData::Banks; ++b) {
        listButtons_[b]->setVisible(data_.count(b) > 0);
        listButtons_[b]->setChecked(false);
    }
    loadAllButton_->setVisible(data_.anyPrograms());
    resetList();
    // The summary rows go into the Program column, with the number and category cells left empty.
    for (const QString& row : data_.summary())
        new QTreeWidgetItem(programList_, {QString(), row, QString()});
    // playListData is empty for a damaged play list as well, so the button appears only for a
    // whole one.
    playListButton_->setVisible(!data_.playListData().isEmpty());
    show();
    raise();
    activateWindow();
}

void BankLoaderWindow::showListedBank()
{
    const int s = listedBank_;
    programList_->hide();
    // Each listing starts from fresh columns, so rows of the summary or of another bank never
    // remain.
    resetList();
    for (int p = 0; p < BankLoaderData::Programs; ++p) {
        // Example: bank 0, slot 0 gives "U-1-1", and bank 7, slot 98 gives "F-4-99".
        const QString number = QStringLiteral("%1-%2").arg(BankLoaderData::shortBankName(s)).arg(p + 1);
        if (data_.present(s, p)) {
            Program program = data_.programAt(s, p);
            new QTreeWidgetItem(programList_, {number, QString::fromLatin1(program.nameBytes()), program.categoryName(session_.categoryNames())});
        } else {
            // Empty slots also get a row, so the list always has 99 rows and a row's position is
            // its slot.
            new QTreeWidgetItem(programList_, {number, QString(), QStringLiteral("          empty")});
        }
    }
    programList_->show();
}

void BankLoaderWindow::listFileBank(int bank)
{
    if (bank < 0 || bank >= BankLoaderData::Banks)
        return;
    // The checkable buttons act as one group: only the listed bank's button stays checked.
    for (int b = 0; b < BankLoaderData::Banks; ++b)
        listButtons_[b]->setChecked(b == bank);
    listedBank_ = bank;
    showListedBank();
}

bool BankLoaderWindow::replaceAllowed(const QList<int>& banks, int programs, bool playLists)
{
    // The user banks and the play lists are the user's own, written into vir2k.dat at quit.
    return notices_.agrees(FileDialogs::userBanksReplaceQuestion(path_, banks, programs, playLists));
}

void BankLoaderWindow::loadIntoUserBank(int dest)
{
    // It needs a listed file bank and a destination among the four user banks.
    if (listedBank_ < 0 || dest < 0 || dest > 3)
        return;
    const int programs = data_.presentCount(listedBank_);
    // A bank with no present slot asks nothing. Otherwise the question names just this one bank
    // and no play lists.
    if (programs == 0 || !replaceAllowed({dest}, programs, false))
        return;
    // A return of 0 means nothing was queued, so no transfer is chosen and no window opens.
    if (data_.loadBank(midi_, session_, listedBank_, dest) == 0)
        return;
    // The transfer kind is chosen before the transmit window opens, so the window shows the user
    // banks.
    midi_.transfer().choose(TransferKind::AllUserBanks);
    BankTransmitWindow::showWindow(transmit_);
}

void BankLoaderWindow::loadAllPressed()
{
    QList<int> banks;
    int programs = 0;
    // Only banks 0-3 are gathered; the factory banks 4-7 never take part in "Load All".
    for (int b = 0; b < 4; ++b) {
        if (const int held = data_.presentCount(b); held > 0) {
            banks << b;
            programs += held;
        }
    }
    const QString file = QFileInfo(path_).fileName();
    const bool playList = !data_.playListData().isEmpty();
    // Reaching here means there are no user-bank programs and no whole play list. The text differs
    // depending on whether a damaged play list or none was found.
    if (banks.isEmpty() && !playList) {
        const QString lists = data_.playListDamaged() ? QStringLiteral("only a damaged play list")
                                                      : QStringLiteral("no play list");
        const QString undamaged = data_.playListDamaged()
                                      ? QStringLiteral("To replace the play lists, load an undamaged copy of the file; "
                                                       "to load a factory bank of the file, choose it")
                                      : QStringLiteral("To load a factory bank of the file, choose it");
        notices_.tell(QStringLiteral("Nothing was loaded: \"%1\" holds no programs of the user banks and %2, and "
                                     "\"Load All\" never loads factory banks. %3 under \"Bank data:\", then the user "
                                     "bank it replaces under \"Load to:\".")
                          .arg(file, lists, undamaged));
        return;
    }
    // The play list goes with the banks: nothing at all once the user declines. A damaged one
    // is neither named nor taken.
    if (!replaceAllowed(banks, programs, playList))
        return;
    // The play list is applied before the programs load. For a damaged list, applyPlayList finds
    // no data and does nothing.
    applyPlayList();
    const int loaded = data_.loadAll(midi_, session_);
    // A damaged play list leaves playList false, so getting past the earlier return means the
    // banks held programs, and that notice follows their load.
    if (data_.playListDamaged())
        notices_.tell(QStringLiteral("\"%1\" holds a damaged play list: the play lists kept their entries, and only "
                                     "the programs were loaded. To replace the play lists too, load an undamaged copy "
                                     "of the file.")
                          .arg(file));
    // A "Load All" that took only a play list opens no transmit window.
    if (loaded == 0)
        return;
    midi_.transfer().choose(TransferKind::AllUserBanks);
    BankTransmitWindow::showWindow(transmit_);
}

void BankLoaderWindow::playListPressed()
{
    // An empty bank list and zero programs make the question about the play lists alone.
    if (!data_.playListData().isEmpty() && replaceAllowed({}, 0, true))
        applyPlayList();
}

void BankLoaderWindow::applyPlayList()
{
    const QByteArray& list = data_.playListData();
    if (list.isEmpty())
        return;
    // The list is first taken into the edit session's play lists and then sent unchanged to the
    // instrument.
    InstrumentSysex::takePlayListDump(session_, list);
    MidiTraffic::sendSysex(midi_, list);
}


bool BankLoaderWindow::loadSysexFile(OwnedWindow<BankLoaderWindow>& loader, platform::UserNotice& notices,
                                     const QString& path, const QByteArray& content)
{
    // A content too large is refused before any split, and the loader does not open.
    if (!DataFiles::sysexFileFits(notices, content))
        return false;
    const SysexMessages messages = DataFiles::splitSysexFile(content);
    // A file holding only a play list, or only dumps the loader rejects, is refused here.
    const bool any = std::any_of(messages.begin(), messages.end(), &BankLoaderData::isLoadableDump);
    if (!any) {
        notices.tell(QStringLiteral("No Vir 2 Programs Data found in this file!"));
        return false;
    }
    // instance() makes the window when there is none. showFile then replaces whatever file it
    // showed before.
    loader.instance().showFile(path, messages);
    return true;
}
