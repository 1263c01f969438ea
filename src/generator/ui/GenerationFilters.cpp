/*
 * Builds a panel of LED group switches and a three-column row list (number, exclusion check box,
 * description) over a BreedingTable, and keeps the table's row and group exclusions in step with
 * what the widgets show. The constructor lays out one switch per entry of switchGroups() in key
 * order, fills the list from the table's rows, then binds a picture scroll bar to the list. Switch
 * clicks, check-box changes and clicks on a row's other cells write into table_ first, then set
 * the shown check box with the list's signals blocked, so a programmatic tick never re-enters
 * rowCheckChanged. showSettings copies the table's stored state back into the widgets, and
 * resetAll clears both.
 */
#include "generator/ui/GenerationFilters.h"

#include "commands/CommandRegistry.h"
#include "controls/ui/LedSwitch.h"
#include "controls/ui/ListViewBar.h"
#include "controls/ui/PictureScrollBar.h"
#include "controls/PanelLook.h"
#include "controls/ui/PictureButton.h"
#include "midi/ControllerNames.h"
#include "model/EditSession.h"
#include "params/ParameterMap.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTableWidget>

namespace {

constexpr PictureButton::Face Style = PictureButton::Face::TallKey;
// Vertical pixels from one switch's top to the next.
constexpr int SwitchStep = 19;
// Key of the program-name switch; it sits 4 pixels below the group switches and comes last in the
// ordered map.
constexpr int NameSwitch = 100;
// showSettings applies stored switch states only to indexes up to this; every key in switchGroups
// (0-25 and 100) is below it.
constexpr int LastSwitchIndex = 120;
const QColor TextColour(0xF7, 0xF7, 0xF7);

PictureButton* makeButton(QWidget* parent, const QString& caption, int left, int top, int width, int height)
{
    auto* b = new PictureButton(parent);
    b->setGeometry(left, top, width, height);
    b->setUp(caption, Style);
    return b;
}

QFont captionFont(bool bold) { return PanelLook::font(QStringLiteral("Helvetica"), 11, bold); }

// The row list: its columns are wider together than the list, and stay where the panel's
// headings stand above them, whatever brings a cell into view (a click on a description, a
// drag along a row); the description is cut at the list's edge. Only the rows scroll.
class RowList : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

protected:
    // The columns total 30 + 18 + 170 = 218 pixels against a 194-pixel list, so the view would
    // otherwise scroll sideways to reveal a cell; pinning the range to zero after each geometry
    // pass keeps column 0 at the left edge.
    void updateGeometries() override
    {
        QTableWidget::updateGeometries();
        horizontalScrollBar()->setRange(0, 0);
    }
};

} // namespace

const std::map<int, ParameterMap::ParamGroup>& GenerationFilters::switchGroups()
{
    using namespace ParameterMap;
    // Built once on first call; keys 23 and 25 both map to GroupMiscellaneous, so two switches act
    // on the same rows.
    static const std::map<int, ParamGroup> groups{
        {0, GroupMixer},             {1, GroupOscillator1},       {2, GroupOscillator2},       {3, GroupOscillator3},
        {4, GroupOscillator4},       {5, GroupGlide},             {6, GroupAmplifier},         {7, GroupFilter1},
        {8, GroupFilter2},           {9, GroupFilterRoute},       {10, GroupEnvelope4},        {11, GroupEnvelope5},
        {12, GroupCharacter},        {13, GroupDelay},            {14, GroupFeedback},         {15, GroupLfo1},
        {16, GroupLfo2},             {17, GroupLfo3},             {18, GroupLfo4},             {19, GroupModulation},
        {20, GroupArpeggiator},      {21, GroupClock},            {22, GroupSeqSettings},      {23, GroupMiscellaneous},
        {24, GroupExternalIn},       {25, GroupMiscellaneous},    {NameSwitch, GroupNameChar},
    };
    return groups;
}

GenerationFilters::GenerationFilters(const GeneratorPaneContext& context, QWidget* parent)
    : QWidget(parent), session_(context.session), commands_(context.commands), addToLibrary_(context.addToLibrary)
{
    resize(387, 610);
    setAttribute(Qt::WA_TranslucentBackground);

    // Single-row selection, no editing and no visible scroll bars; the rows are scrolled through
    // rowListBar_ instead.
    rowList_ = new RowList(this);
    rowList_->setGeometry(160, 57, 194, 288);
    rowList_->setColumnCount(3);
    rowList_->setColumnWidth(0, 30);
    rowList_->setColumnWidth(1, 18);
    rowList_->setColumnWidth(2, 170);
    rowList_->horizontalHeader()->hide();
    rowList_->verticalHeader()->hide();
    rowList_->verticalHeader()->setDefaultSectionSize(18);
    rowList_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    rowList_->setSelectionMode(QAbstractItemView::SingleSelection);
    rowList_->setSelectionBehavior(QAbstractItemView::SelectRows);
    rowList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rowList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rowList_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rowList_->setFocusPolicy(Qt::NoFocus);
    rowList_->setStyleSheet(QStringLiteral("QTableWidget { background: #21333D; color: white; gridline-color: #40505a; }"
                                         "QTableWidget::item:selected { color: black; }"));
    rowList_->setFont(PanelLook::font(QStringLiteral("System"), 12));

    resetButton_ = makeButton(this, QStringLiteral("Reset All"), 35, 0, 80, 15);
    addToLibraryButton_ = makeButton(this, QStringLiteral("Add to Lib"), 160, 2, 92, 18);
    writeButton_ = makeButton(this, QStringLiteral("Write"), 255, 2, 92, 18);
    connect(resetButton_, &PictureButton::changed, this, &GenerationFilters::resetAll);
    // With no library callback set, the button does nothing.
    connect(addToLibraryButton_, &PictureButton::changed, this, [this] {
        if (addToLibrary_)
            addToLibrary_(session_.buffer());
    });
    connect(writeButton_, &PictureButton::changed, this,
            [this] { commands_.writeDialog(); });

    // Opening: the switches in their column, the list.
    int t = rowList_->y();
    // Layout trace: t starts at the list's top (57), so switch 0 is at 57, switch 1 at 76, and
    // switch 25 at 57 + 25 * 19 = 532; t is then 551, and the name switch gets 4 more, landing at
    // 555.
    for (const auto& [index, group] : switchGroups()) {
        auto* led = new LedSwitch(this);
        if (index == NameSwitch)
            t += 4;
        led->setGeometry(2, t, 146, 12);
        led->setHostTag(group);
        // Puts the switch back to 146 by 12 whenever it reports opened.
        connect(led, &LedSwitch::opened, led, [led] { led->resize(146, 12); });
        // The key is captured by value, so each switch reports its own index.
        connect(led, &LedSwitch::clicked, this, [this, i = index] { groupSwitchClicked(i); });
        groupSwitches_[index] = led;
        // The name switch is the last key, so no step follows it.
        t += index == NameSwitch ? 0 : SwitchStep;
    }
    // Places Reset All 524 pixels below the list's top, at 581, below the last switch.
    resetButton_->move(resetButton_->x(), rowList_->y() + 524);
    // fillRowList appends after the existing rows, so the list is emptied first to keep list row r
    // equal to table row r.
    rowList_->setRowCount(0);
    fillRowList();
    emit opened();
    rowListBar_ = new PictureScrollBar(this);
    rowListBar_->setGeometry(358, rowList_->y(), 16, 100);
    rowListBar_->setLargeStep(10);
    // The unique_ptr owns the binding between the picture bar and the list; both widgets are
    // children of this panel.
    listBar_ = std::make_unique<ListViewBar>(rowList_, rowListBar_);

    // itemChanged fires for every cell; rowCheckChanged keeps only column 1.
    connect(rowList_, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { rowCheckChanged(item->row(), item->column()); });
    connect(rowList_, &QTableWidget::cellClicked, this, &GenerationFilters::rowCellClicked);
}

GenerationFilters::~GenerationFilters() = default;

void GenerationFilters::fillRowList()
{
    // Blocked so that inserting checkable items does not fire itemChanged into rowCheckChanged.
    const QSignalBlocker quiet(rowList_);
    for (int r = 0; r <= table_.lastRow(); ++r) {
        const int row = rowList_->rowCount();
        rowList_->insertRow(row);
        // Row numbers are zero-padded to three digits, e.g. 7 becomes "007".
        rowList_->setItem(row, 0, new QTableWidgetItem(QStringLiteral("%1").arg(r, 3, 10, QLatin1Char('0'))));
        auto* box = new QTableWidgetItem;
        // Checkable and selectable but not editable; every box starts unchecked, whatever the
        // table holds, until showSettings runs.
        box->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        box->setCheckState(Qt::Unchecked);
        rowList_->setItem(row, 1, box);
        rowList_->setItem(row, 2, new QTableWidgetItem(table_.rowDescription(r)));
    }
}

bool GenerationFilters::rowChecked(int row) const
{
    const QTableWidgetItem* box = rowList_->item(row, 1);
    // A row with no item, such as one past the end, reads as unchecked.
    return box && box->checkState() == Qt::Checked;
}

void GenerationFilters::setRowChecked(int row, bool on)
{
    // Rows without a check box item are silently skipped.
    if (QTableWidgetItem* box = rowList_->item(row, 1)) {
        const QSignalBlocker quiet(rowList_); // the list's own tick is no click
        box->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
}

void GenerationFilters::fitHeight(int height)
{
    // Heights under 10 are ignored.
    if (height < 10)
        return;
    resize(width(), height);
    // The list gets what remains below its top less a 10-pixel margin, e.g. 610 - 57 - 10 = 543;
    // under 10 the list and its bar are left as they are.
    const int listHeight = this->height() - rowList_->y() - 10;
    if (listHeight >= 10) {
        rowList_->resize(rowList_->width(), listHeight);
        rowListBar_->fitToList();
    }
}

void GenerationFilters::setGroupExcluded(int index, int group, bool on)
{
    // Stores the switch state under its index, then marks only the rows whose table group equals
    // `group`, setting flag and check box alike; rows of other groups are untouched.
    table_.setGroupSwitch(index, on);
    for (int r = 0; r <= table_.lastRow(); ++r) {
        if (table_.rowGroup(r) == group) {
            table_.setRowExcluded(r, on);
            setRowChecked(r, on);
        }
    }
}

void GenerationFilters::groupSwitchClicked(int index)
{
    // index must be a key of groupSwitches_; at() throws otherwise.
    const LedSwitch* led = groupSwitches_.at(index);
    // The group comes from the switch's host tag, set from switchGroups() at construction, and the
    // switch's new on state decides exclusion.
    setGroupExcluded(index, int(led->hostTag()), led->isOn());
    emit changed();
}

void GenerationFilters::rowCheckChanged(int row, int column)
{
    // Skips other columns, invalid rows, and changes made while the session reports applying; the
    // table takes the box's shown state.
    if (row < 0 || column != 1 || session_.applying())
        return;
    table_.setRowExcluded(row, rowChecked(row));
    emit changed();
}

void GenerationFilters::rowCellClicked(int row, int column)
{
    // Column 1 is left to the check box itself, which reaches the table through itemChanged.
    if (row < 0 || column == 1 || !table_.isRow(row))
        return;
    // The current exclusion is read from the table, not from the check box, and flipped in both;
    // no changed is emitted here.
    const bool excluded = table_.rowExclusions().at(row) != 0;
    table_.setRowExcluded(row, !excluded);
    setRowChecked(row, !excluded);
}

void GenerationFilters::resetAll()
{
    // Clears every row the list shows, flag and check box together.
    for (int r = 0; r < rowList_->rowCount(); ++r) {
        table_.setRowExcluded(r, false);
        setRowChecked(r, false);
    }
    {
        // The switch resets run while the session reports applying; the guard ends at the closing
        // brace, before changed is emitted once for the whole reset.
        const EditSession::Applying guard(session_, Origin::Stored);
        for (auto& [index, led] : groupSwitches_) {
            led->setOn(false);
            table_.setGroupSwitch(index, false);
        }
    }
    emit changed();
}

void GenerationFilters::showSettings()
{
    for (int r = 0; r <= table_.lastRow(); ++r)
        setRowChecked(r, table_.rowExclusions().at(r) != 0);
    for (auto& [index, led] : groupSwitches_) {
        if (index <= LastSwitchIndex)
            led->setOn(table_.groupSwitches().at(index) != 0);
    }
}

QString GenerationFilters::switchCaption(int index) const
{
    // Switches 6 and 8 and the name switch have fixed captions; every other switch is titled from
    // its host tag's group.
    switch (index) {
    case 6: return QStringLiteral("VOLTAGE CONT AMP");
    case 8: return QStringLiteral("FILTER 2 : STATE VAR.");
    case NameSwitch: return QStringLiteral("PROGRAM NAME");
    default: return ParameterMap::groupTitle(int(groupSwitches_.at(index)->hostTag()));
    }
}

void GenerationFilters::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(TextColour);
    p.setFont(captionFont(true));
    // The panel heading sits 20 pixels above the list; the column headings sit on a baseline 5
    // pixels above it, at 8, 40 and 70 pixels from its left edge.
    p.drawText(6, rowList_->y() - 20, QStringLiteral("Exclude Program Parameters:"));
    p.setFont(captionFont(false));
    const int base = rowList_->y() - 5;
    p.drawText(rowList_->x() + 8, base, QStringLiteral("No."));
    p.drawText(rowList_->x() + 40, base, QStringLiteral("E"));
    p.drawText(rowList_->x() + 70, base, QStringLiteral("Parameters"));
    // Captions share one x, 23 pixels right of switch 1, each drawn on a baseline 12 pixels below
    // its switch's top.
    const int captionX = groupSwitches_.at(1)->x() + 23;
    for (const auto& [index, led] : groupSwitches_)
        p.drawText(captionX, led->y() + 12, switchCaption(index));
}
