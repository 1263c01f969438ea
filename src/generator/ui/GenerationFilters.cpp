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
#include <QTableWidget>

namespace {

constexpr PictureButton::Face Style = PictureButton::Face::TallKey;
constexpr int SwitchStep = 19;
constexpr int NameSwitch = 100;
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

} // namespace

const std::map<int, ParameterMap::ParamGroup>& GenerationFilters::switchGroups()
{
    using namespace ParameterMap;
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

    rowList = new QTableWidget(this);
    rowList->setGeometry(160, 57, 194, 288);
    rowList->setColumnCount(3);
    rowList->setColumnWidth(0, 30);
    rowList->setColumnWidth(1, 18);
    rowList->setColumnWidth(2, 170);
    rowList->horizontalHeader()->hide();
    rowList->verticalHeader()->hide();
    rowList->verticalHeader()->setDefaultSectionSize(18);
    rowList->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    rowList->setSelectionMode(QAbstractItemView::SingleSelection);
    rowList->setSelectionBehavior(QAbstractItemView::SelectRows);
    rowList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rowList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rowList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rowList->setFocusPolicy(Qt::NoFocus);
    rowList->setStyleSheet(QStringLiteral("QTableWidget { background: #21333D; color: white; gridline-color: #40505a; }"
                                         "QTableWidget::item:selected { color: black; }"));
    rowList->setFont(PanelLook::font(QStringLiteral("System"), 12));

    resetButton = makeButton(this, QStringLiteral("Reset All"), 35, 0, 80, 15);
    addToLibraryButton = makeButton(this, QStringLiteral("Add to Lib"), 160, 2, 92, 18);
    writeButton = makeButton(this, QStringLiteral("Write"), 255, 2, 92, 18);
    connect(resetButton, &PictureButton::changed, this, &GenerationFilters::resetAll);
    connect(addToLibraryButton, &PictureButton::changed, this, [this] {
        if (addToLibrary_)
            addToLibrary_(session_.buffer());
    });
    connect(writeButton, &PictureButton::changed, this,
            [this] { commands_.writeDialog(); });

    // Opening: the generator, the switches in their column, the list.
    table = std::make_shared<BreedingTable>();
    int t = rowList->y();
    for (const auto& [index, group] : switchGroups()) {
        auto* led = new LedSwitch(this);
        if (index == NameSwitch)
            t += 4;
        led->setGeometry(2, t, 146, 12);
        led->setHostTag(group);
        connect(led, &LedSwitch::opened, led, [led] { led->resize(146, 12); });
        connect(led, &LedSwitch::clicked, this, [this, i = index] { groupSwitchClicked(i); });
        groupSwitches[index] = led;
        t += index == NameSwitch ? 0 : SwitchStep;
    }
    resetButton->move(resetButton->x(), rowList->y() + 524);
    rowList->setRowCount(0);
    fillRowList();
    emit opened();
    rowListBar = new PictureScrollBar(this);
    rowListBar->setGeometry(358, rowList->y(), 16, 100);
    rowListBar->setLargeStep(10);
    listBar_ = std::make_unique<ListViewBar>(rowList, rowListBar);

    connect(rowList, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { rowCheckChanged(item->row(), item->column()); });
    connect(rowList, &QTableWidget::cellClicked, this, &GenerationFilters::rowCellClicked);
}

GenerationFilters::~GenerationFilters() = default;

void GenerationFilters::fillRowList()
{
    const QSignalBlocker quiet(rowList);
    for (qint64 r = 0; r <= table->lastRow; ++r) {
        const int row = rowList->rowCount();
        rowList->insertRow(row);
        rowList->setItem(row, 0, new QTableWidgetItem(QStringLiteral("%1").arg(r, 3, 10, QLatin1Char('0'))));
        auto* box = new QTableWidgetItem;
        box->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        box->setCheckState(Qt::Unchecked);
        rowList->setItem(row, 1, box);
        rowList->setItem(row, 2, new QTableWidgetItem(table->rowDescription[size_t(r)]));
    }
}

bool GenerationFilters::rowChecked(int row) const
{
    const QTableWidgetItem* box = rowList->item(row, 1);
    return box && box->checkState() == Qt::Checked;
}

void GenerationFilters::setRowChecked(int row, bool on)
{
    if (QTableWidgetItem* box = rowList->item(row, 1)) {
        const QSignalBlocker quiet(rowList); // the list's own tick is no click
        box->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
}

void GenerationFilters::fitHeight(int height)
{
    if (height < 10)
        return;
    resize(width(), height);
    const int listHeight = this->height() - rowList->y() - 10;
    if (listHeight >= 10) {
        rowList->resize(rowList->width(), listHeight);
        rowListBar->fitToList();
    }
}

void GenerationFilters::setGroupExcluded(int index, int group, bool on)
{
    table->setGroupSwitch(index, on);
    for (qint64 r = 0; r <= table->lastRow; ++r) {
        if (table->rowGroup[size_t(r)] == group) {
            table->setRowExcluded(int(r), on);
            setRowChecked(int(r), on);
        }
    }
}

void GenerationFilters::groupSwitchClicked(int index)
{
    const LedSwitch* led = groupSwitches.at(index);
    setGroupExcluded(index, int(led->hostTag()), led->isOn());
    emit changed();
}

void GenerationFilters::rowCheckChanged(int row, int column)
{
    if (row < 0 || column != 1 || session_.applying())
        return;
    table->setRowExcluded(row, rowChecked(row));
    emit changed();
}

void GenerationFilters::rowCellClicked(int row, int column)
{
    if (row < 0 || column == 1 || !table->isRow(row))
        return;
    const bool excluded = table->rowExclusions.at(row) != 0;
    table->rowExclusions[row] = excluded ? 0 : 1;
    setRowChecked(row, !excluded);
}

void GenerationFilters::resetAll()
{
    for (int r = 0; r < rowList->rowCount(); ++r) {
        if (r < table->rowExclusions.size())
            table->rowExclusions[r] = 0;
        setRowChecked(r, false);
    }
    {
        const EditSession::Applying guard(session_, Origin::Stored);
        for (auto& [index, led] : groupSwitches) {
            led->setOn(false);
            table->groupSwitches[index] = 0;
        }
    }
    emit changed();
}

void GenerationFilters::showSettings()
{
    for (qint64 r = 0; r <= table->lastRow; ++r)
        setRowChecked(int(r), table->rowExclusions.at(r) != 0);
    for (auto& [index, led] : groupSwitches) {
        if (index <= LastSwitchIndex)
            led->setOn(table->groupSwitches.at(index) != 0);
    }
}

QString GenerationFilters::switchCaption(int index) const
{
    switch (index) {
    case 6: return QStringLiteral("VOLTAGE CONT AMP");
    case 8: return QStringLiteral("FILTER 2 : STATE VAR.");
    case NameSwitch: return QStringLiteral("PROGRAM NAME");
    default: return ParameterMap::groupTitle(int(groupSwitches.at(index)->hostTag()));
    }
}

void GenerationFilters::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(TextColour);
    p.setFont(captionFont(true));
    p.drawText(6, rowList->y() - 20, QStringLiteral("Exclude Program Parameters:"));
    p.setFont(captionFont(false));
    const int base = rowList->y() - 5;
    p.drawText(rowList->x() + 8, base, QStringLiteral("No."));
    p.drawText(rowList->x() + 40, base, QStringLiteral("E"));
    p.drawText(rowList->x() + 70, base, QStringLiteral("Parameters"));
    const int captionX = groupSwitches.at(1)->x() + 23;
    for (const auto& [index, led] : groupSwitches)
        p.drawText(captionX, led->y() + 12, switchCaption(index));
}
