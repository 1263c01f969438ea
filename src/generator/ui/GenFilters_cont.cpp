/*
 * Builds the exclusion panel of a generator pane: a three-column table with one line per generator
 * row (number, exclude check box, description), a column of group switches, and Reset All, library
 * and write buttons. The exclusion state lives in GEN_OBJ, with GF_FILTER per row and GF_BUTSET
 * per switch; the boxes and switches mirror it, LoadPref copies it into them, and ResetBut_Changed
 * clears both. A switch sets its whole group, while a box or a row click changes one row.
 * setRowChecked raises settingBoxes_ so that box changes made by code do not come back as user
 * actions.
 */
#include "generator/ui/GenFilters_cont.h"

#include "commands/CommandRegistry.h"
#include "controls/LedCheckClass.h"
#include "controls/ListViewBar.h"
#include "controls/LscrollClass.h"
#include "controls/PanelLook.h"
#include "controls/QrvBut.h"
#include "midi/Declarations.h"
#include "model/EditSession.h"
#include "params/Vir2Module.h"

#include <QHeaderView>
#include <QPainter>
#include <QTableWidget>

namespace {

// Look code passed to each button's SetMe.
constexpr int Style = 202;
// Vertical distance in pixels between the tops of successive switches.
constexpr int SwitchStep = 19;
// Index of the program-name switch, laid out 4 pixels below the others.
constexpr int NameSwitch = 100;
// Highest switch index that LoadPref reads from GF_BUTSET.
constexpr int LastSwitchIndex = 120;
const QColor TextColour(0xF7, 0xF7, 0xF7);
const QColor CellGround(0x21, 0x33, 0x3D);

QrvBut* makeButton(QWidget* parent, const QString& caption, int left, int top, int width, int height)
{
    auto* b = new QrvBut(parent);
    b->setGeometry(left, top, width, height);
    b->SetMe(caption, Style);
    return b;
}

QFont captionFont(bool bold) { return PanelLook::font(QStringLiteral("Helvetica"), 11, bold); }

} // namespace

const std::map<int, int>& GenFilters_cont::switchGroups()
{
    // Maps each switch index to the group code it excludes; std::map visits keys in order, so the
    // switches are laid out 0 to 25 and then 100. Switches 23 and 25 both carry group 18.
    static const std::map<int, int> groups{
        {0, 67},  {1, 51},  {2, 52},  {3, 53},  {4, 54},  {5, 66},  {6, 2},   {7, 5},   {8, 6},
        {9, 4},   {10, 10}, {11, 11}, {12, 3},  {13, 8},  {14, 7},  {15, 61}, {16, 62}, {17, 63},
        {18, 64}, {19, 12}, {20, 14}, {21, 77}, {22, 17}, {23, 18}, {24, 16}, {25, 18}, {100, 100},
    };
    return groups;
}

GenFilters_cont::GenFilters_cont(const GeneratorPaneContext& context, QWidget* parent)
    : QWidget(parent), session_(context.session), commands_(context.commands), addToLibrary_(context.addToLibrary)
{
    resize(387, 610);
    setAttribute(Qt::WA_TranslucentBackground);

    PPGrid = new QTableWidget(this);
    PPGrid->setGeometry(160, 57, 194, 288);
    PPGrid->setColumnCount(3);
    PPGrid->setColumnWidth(0, 30);
    PPGrid->setColumnWidth(1, 18);
    PPGrid->setColumnWidth(2, 170);
    PPGrid->horizontalHeader()->hide();
    PPGrid->verticalHeader()->hide();
    PPGrid->verticalHeader()->setDefaultSectionSize(18);
    PPGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    PPGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    PPGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    PPGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PPGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PPGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PPGrid->setFocusPolicy(Qt::NoFocus);
    PPGrid->setStyleSheet(QStringLiteral("QTableWidget { background: #21333D; color: white; gridline-color: #40505a; }"
                                         "QTableWidget::item:selected { color: black; }"));
    PPGrid->setFont(PanelLook::font(QStringLiteral("System"), 12));

    ResetBut = makeButton(this, QStringLiteral("Reset All"), 35, 0, 80, 15);
    BUT_ADD = makeButton(this, QStringLiteral("Add to Lib"), 160, 2, 92, 18);
    BUT_WRITE = makeButton(this, QStringLiteral("Write"), 255, 2, 92, 18);
    connect(ResetBut, &QrvBut::Changed, this, &GenFilters_cont::ResetBut_Changed);
    // Hands the session's edit buffer to the library callback when one was given.
    connect(BUT_ADD, &QrvBut::Changed, this, [this] {
        if (addToLibrary_)
            addToLibrary_(session_.buffer());
    });
    connect(BUT_WRITE, &QrvBut::Changed, this,
            [this] { commands_.invoke(CommandTargets::Target::WriteDialog); });

    // Opening: the generator, the switches in their column, the list.
    GEN_OBJ = std::make_shared<GeneratParClass>();
    // Switches start level with the table: with its top at 57, switch 0 sits at 57, switch 25 at
    // 532, and switch 100 at 555 after the extra 4 pixels.
    int t = PPGrid->y();
    for (const auto& [index, group] : switchGroups()) {
        auto* led = new LedCheckClass(this);
        if (index == NameSwitch)
            t += 4;
        led->setGeometry(2, t, 146, 12);
        led->GroupType = group;
        connect(led, &LedCheckClass::OpenMe, led, [led] { led->resize(146, 12); });
        // Each switch's index is captured by value so the handler knows which switch fired.
        connect(led, &LedCheckClass::Clicked, this, [this, i = index] { EXCLF_Clicked(i); });
        EXCLF[index] = led;
        t += index == NameSwitch ? 0 : SwitchStep;
    }
    // Puts Reset All 524 pixels below the table's top, which is 581 here.
    ResetBut->move(ResetBut->x(), PPGrid->y() + 524);
    // The table is emptied before SetParGrid, which appends rows after any existing ones.
    PPGrid->setRowCount(0);
    SetParGrid();
    emit OpenMe();
    LS = new LscrollClass(this);
    LS->setGeometry(358, PPGrid->y(), 16, 100);
    LS->LargeChange = 10;
    listBar_ = std::make_unique<ListViewBar>(PPGrid, LS);

    // Box toggles made by setRowChecked are skipped, so only user toggles reach PPGrid_CellAction.
    connect(PPGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!settingBoxes_)
            PPGrid_CellAction(item->row(), item->column());
    });
    connect(PPGrid, &QTableWidget::cellClicked, this, &GenFilters_cont::PPGrid_CellClick);
}

GenFilters_cont::~GenFilters_cont() = default;

void GenFilters_cont::SetParGrid()
{
    // Signals are blocked while rows are built, so filling the boxes raises no itemChanged.
    const QSignalBlocker quiet(PPGrid);
    for (qint64 r = 0; r <= GEN_OBJ->GenPar_Count; ++r) {
        const int row = PPGrid->rowCount();
        PPGrid->insertRow(row);
        // Numbers are three digits with leading zeros, so row 7 shows 007.
        PPGrid->setItem(row, 0, new QTableWidgetItem(QStringLiteral("%1").arg(r, 3, 10, QLatin1Char('0'))));
        auto* box = new QTableWidgetItem;
        // The box is checkable and selectable, but without ItemIsEditable it has no text editing.
        box->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        box->setCheckState(Qt::Unchecked);
        PPGrid->setItem(row, 1, box);
        PPGrid->setItem(row, 2, new QTableWidgetItem(GEN_OBJ->GenPar_Desc[size_t(r)]));
    }
}

bool GenFilters_cont::rowChecked(int row) const
{
    const QTableWidgetItem* box = PPGrid->item(row, 1);
    // A missing cell counts as unchecked.
    return box && box->checkState() == Qt::Checked;
}

void GenFilters_cont::setRowChecked(int row, bool on)
{
    if (QTableWidgetItem* box = PPGrid->item(row, 1)) {
        // setCheckState emits itemChanged, and this flag makes that handler ignore it.
        settingBoxes_ = true;
        box->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        settingBoxes_ = false;
    }
}

void GenFilters_cont::ResizeMe(int height)
{
    // Heights under 10 are ignored.
    if (height < 10)
        return;
    resize(width(), height);
    // The table fills the panel below its top, less a 10-pixel margin, so a height of 610 with the
    // table at 57 gives 543; a result under 10 leaves the table as it is and the scroll bar
    // unrefreshed.
    const int listHeight = this->height() - PPGrid->y() - 10;
    if (listHeight >= 10) {
        PPGrid->resize(PPGrid->width(), listHeight);
        LS->SetMax();
    }
}

void GenFilters_cont::ExcludeParameters(int index, int group, bool on)
{
    // The switch's own flag is stored first, then every row of the group follows it, both in
    // GEN_OBJ and in its box; rows of other groups keep their state.
    GEN_OBJ->set_ButFilter(index, on);
    for (qint64 r = 0; r <= GEN_OBJ->GenPar_Count; ++r) {
        if (GEN_OBJ->GenPar_Group[size_t(r)] == group) {
            GEN_OBJ->set_ParFilter(int(r), on);
            setRowChecked(int(r), on);
        }
    }
}

void GenFilters_cont::EXCLF_Clicked(int index)
{
    const LedCheckClass* led = EXCLF.at(index);
    // Value is the switch's state after the click.
    ExcludeParameters(index, int(led->GroupType), led->Value);
    emit Changed();
}

void GenFilters_cont::PPGrid_CellAction(int row, int column)
{
    // Only the exclude column counts, and nothing happens while the session is applying changes.
    if (row < 0 || column != 1 || session_.applying())
        return;
    // The box's new state is read back from the table and stored for that row.
    GEN_OBJ->set_ParFilter(row, rowChecked(row));
    emit Changed();
}

void GenFilters_cont::PPGrid_CellClick(int row, int column)
{
    // Clicks on the box itself are left to itemChanged; clicks on other columns toggle the row's
    // flag.
    if (row < 0 || column == 1 || !GEN_OBJ->isRow(row))
        return;
    const bool excluded = GEN_OBJ->GF_FILTER.at(row) != 0;
    GEN_OBJ->GF_FILTER[row] = excluded ? 0 : 1;
    // The box follows the new flag, and no Changed is emitted.
    setRowChecked(row, !excluded);
}

void GenFilters_cont::PPGrid_Click()
{
    const int row = PPGrid->currentRow();
    if (row < 0 || !GEN_OBJ->isRow(row))
        return;
    // Toggles the current row's flag only; the box is not updated.
    GEN_OBJ->GF_FILTER[row] = GEN_OBJ->GF_FILTER.at(row) == 0 ? 1 : 0;
}

void GenFilters_cont::ResetBut_Changed()
{
    for (int r = 0; r < PPGrid->rowCount(); ++r) {
        // Rows beyond GF_FILTER's size only have their box cleared.
        if (r < GEN_OBJ->GF_FILTER.size())
            GEN_OBJ->GF_FILTER[r] = 0;
        setRowChecked(r, false);
    }
    {
        // The switches are reset inside an Applying guard with Origin::Stored; while it lasts,
        // PPGrid_CellAction ignores cell changes.
        const EditSession::Applying guard(session_, Origin::Stored);
        for (auto& [index, led] : EXCLF) {
            led->SetValue(false);
            GEN_OBJ->GF_BUTSET[index] = 0;
        }
    }
    // One Changed is emitted for the whole reset.
    emit Changed();
}

void GenFilters_cont::LoadPref()
{
    // Boxes take their state from GF_FILTER, while switches get Value written directly rather than
    // through SetValue.
    for (qint64 r = 0; r <= GEN_OBJ->GenPar_Count; ++r)
        setRowChecked(int(r), GEN_OBJ->GF_FILTER.at(r) != 0);
    for (auto& [index, led] : EXCLF) {
        if (index <= LastSwitchIndex)
            led->Value = GEN_OBJ->GF_BUTSET.at(index) != 0;
    }
}

QString GenFilters_cont::switchCaption(int index) const
{
    // Switches 6 and 8 and the name switch have fixed captions; the rest use their group's name.
    switch (index) {
    case 6: return QStringLiteral("VOLTAGE CONT AMP");
    case 8: return QStringLiteral("FILTER 2 : STATE VAR.");
    case NameSwitch: return QStringLiteral("PROGRAM NAME");
    default: return Vir2Module::GrpName(int(EXCLF.at(index)->GroupType));
    }
}

void GenFilters_cont::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(TextColour);
    p.setFont(captionFont(true));
    p.drawText(6, PPGrid->y() - 20, QStringLiteral("Exclude Program Parameters:"));
    p.setFont(captionFont(false));
    // Column headings sit 5 pixels above the table.
    const int base = PPGrid->y() - 5;
    p.drawText(PPGrid->x() + 8, base, QStringLiteral("No."));
    p.drawText(PPGrid->x() + 40, base, QStringLiteral("E"));
    p.drawText(PPGrid->x() + 70, base, QStringLiteral("Parameters"));
    // Captions line up 23 pixels right of switch 1 and sit on a baseline 12 pixels below each
    // switch's top.
    const int captionX = EXCLF.at(1)->x() + 23;
    for (const auto& [index, led] : EXCLF)
        p.drawText(captionX, led->y() + 12, switchCaption(index));
}
