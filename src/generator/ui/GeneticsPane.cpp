/*
 * Builds the genetics panel's widgets at fixed pixel places and wires them together. Selector
 * buttons refill the mother or father grid, choosing a grid row auditions that slot, and each mode
 * button calls breed. breed hands the two chosen rows to the filter panel's breeding table and
 * then refills the offspring list. The slot watch passes each changed bank slot to both grids.
 * prepare opens the grids, shows bank 0 in both, sets the list column widths and binds each
 * picture scroll bar to its list, and the destructor unbinds them again. fitHeight stretches the
 * lists, bars and filters to a new panel height.
 */
#include "generator/ui/GeneticsPane.h"

#include "banks/BankBrowser.h"
#include "commands/CommandRegistry.h"
#include "controls/ui/ArrowButton.h"
#include "controls/ui/DrawHelpers.h"
#include "controls/ui/PictureScrollBar.h"
#include "controls/PanelLook.h"
#include "controls/ui/PictureButton.h"
#include "controls/ui/ProgramGrid.h"
#include "generator/Generator.h"
#include "generator/ui/GenerationFilters.h"
#include "generator/ui/PadControl.h"
#include "generator/ui/GeneticsList.h"
#include "midi/ControllerNames.h"
#include "model/EditSession.h"
#include "model/DragList.h"
#include "model/ProgramTransfer.h"
#include "platform/UserNotice.h"

#include <QCheckBox>
#include <QPainter>
#include <QScrollBar>

namespace {

// The face that every panel button is given when it opens (see whenOpened).
constexpr PictureButton::Face ButtonStyle = PictureButton::Face::TallKey;
const QColor LabelColour(247, 247, 247);
const QString ColumnWidths = QStringLiteral("45,170");

// All buttons are 18 pixels tall and take no focus, so keyboard focus stays with the grids and
// lists.
PictureButton* makeButton(QWidget* parent, int left, int top, int width)
{
    auto* b = new PictureButton(parent);
    b->setGeometry(left, top, width, 18);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Every button of the panel reports its click to the panel (it has no command of its own) and
// takes its caption when it opens.
void whenOpened(PictureButton* b, const QString& caption)
{
    // The button itself is the connection's context, so the connection ends when the button is
    // destroyed.
    QObject::connect(b, &PictureButton::opened, b, [b, caption] {
        b->setUp(QString(), ButtonStyle);
        b->setCaption(caption);
    });
}

// Top 291 is also the top of both lists, so each bar sits level with its list. The bar starts
// hidden, and fitHeight later sets its height.
PictureScrollBar* makeBar(QWidget* parent, int left)
{
    auto* bar = new PictureScrollBar(parent);
    bar->setGeometry(left, 291, 16, 131);
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setVisible(false);
    return bar;
}

} // namespace

GeneticsPane::GeneticsPane(const GeneratorPaneContext& context, QWidget* parent)
    : FiltersPadPane(parent), generator_(context.generator), session_(context.session), notices_(context.notices),
      menus_(context.commands.menuPresenter()),
      slotWatch_(session_.bankImage(), [this](int bank, int program) {
          // Each changed (bank, program) goes to both grids, so a parent shown in either one is
          // redrawn.
          motherGrid_->slotsChanged(bank, program);
          fatherGrid_->slotsChanged(bank, program);
      })
{
    // The design size. fitHeight later changes only the height.
    resize(1147, 600);
    setFocusPolicy(Qt::NoFocus);

    // First batch.
    autoAudition_ = new QCheckBox(this);
    autoAudition_->setGeometry(420, 3, 15, 15);
    // Starts ticked, so a row chosen in a grid or list is heard at once.
    autoAudition_->setChecked(true);
    autoAudition_->setToolTip(QStringLiteral("A program chosen in these lists is sent at once to the instrument's edit buffer"));
    autoAudition_->setFont(PanelLook::font(QStringLiteral("System"), 11));

    topOffspringList_ = new GeneticsList(DrawHelpers::CellList::Top, this);
    topOffspringList_->setGeometry(289, 291, 210, 272);
    offspringList_ = new GeneticsList(DrawHelpers::CellList::Kid, this);
    offspringList_->setGeometry(4, 291, 210, 272);

    auto* filters = new GenerationFilters(context, this);
    filters->setGeometry(541, 0, 381, 556);
    setFilters(filters);

    topOffspringBar_ = makeBar(this, 503);
    offspringBar_ = makeBar(this, 219);

    static constexpr int SelectorLefts[] = {7, 60, 113, 166};
    // Mother selectors sit at offset 0 and father selectors 284 pixels to the right. Indexes 0-3
    // form the top row at 28 and 4-7 the row at 49. For example, father index 5 lands at left 60 +
    // 284 = 344, top 49. The category button's left is 59 for the mother and 60 + 284 for the
    // father.
    for (auto [buttons, offset] : {std::pair{&motherSelectors_, 0}, std::pair{&fatherSelectors_, 284}}) {
        for (int i = 0; i < 8; ++i)
            (*buttons)[i] = makeButton(this, SelectorLefts[i % 4] + offset, i < 4 ? 28 : 49, 50);
        (*buttons)[ArpsSelector] = makeButton(this, 7 + offset, 70, 50);
        (*buttons)[CategorySelector] = makeButton(this, (offset ? 60 : 59) + offset, 70, 76);
    }
    static const char* const Modes[] = {"Mix", "Morph", "Mutate", "Random"};
    // Button i breeds in BreedingTable::Mode(i), so Modes must follow that enumeration's order.
    // Lefts step by 103 pixels, so i = 3 ("Random") sits at 315.
    for (int i = 0; i < BreedingTable::ModeCount; ++i) {
        PictureButton* b = modeButtons_[std::size_t(i)] = makeButton(this, 6 + 103 * i, 2, 100);
        whenOpened(b, QString::fromLatin1(Modes[i]));
        connect(b, &PictureButton::changed, this, [this, mode = BreedingTable::Mode(i)] { breed(mode); });
    }

    // Second batch.
    for (ProgramGrid** grid : {&motherGrid_, &fatherGrid_}) {
        *grid = new ProgramGrid(context.clicks, this);
        (*grid)->setGridStyle(ProgramGridModel::RowStyle::OneLine);
        (*grid)->setSlotDrag(BankBrowser::exchangeDrag(session_));
        (*grid)->setFocusPolicy(Qt::StrongFocus);
        (*grid)->setAttribute(Qt::WA_MacShowFocusRect, false);
        ProgramGrid* g = *grid;
        // The text is looked up afresh from the grid's model. A row past the end of either the
        // bank vector or the program vector gives empty text.
        g->setCellText([this, g](int row, int column) {
            const ProgramGridModel& m = g->model();
            if (row < 0 || row >= int(m.rowBanks().size()) || row >= int(m.rowPrograms().size()))
                return QString();
            return parentRowText(m.rowBanks()[std::size_t(row)], m.rowPrograms()[std::size_t(row)], column);
        });
    }
    motherGrid_->setGeometry(4, 110, 212, 154);
    fatherGrid_->setGeometry(289, 110, 212, 154);
    // A chosen row only auditions the slot (parentChosen). breed reads the selected rows itself.
    connect(motherGrid_, &ProgramGrid::rowChosen, this, &GeneticsPane::motherChosen);
    connect(fatherGrid_, &ProgramGrid::rowChosen, this, &GeneticsPane::fatherChosen);

    clearTopButton_ = makeButton(this, 448, 270, 49);
    clearTopButton_->setToolTip(QStringLiteral("Clear Top Offspring"));
    whenOpened(clearTopButton_, QStringLiteral("Clear"));
    connect(clearTopButton_, &PictureButton::changed, this, &GeneticsPane::clearTopOffspring);

    toTopButton_ = new ArrowButton(this);
    toTopButton_->setGeometry(247, 318, 28, 84);
    toTopButton_->setFacing(1);
    toTopButton_->setFocusPolicy(Qt::NoFocus);
    // The arrow stays hidden until the first successful breed shows it.
    toTopButton_->setVisible(false);
    connect(toTopButton_, &ArrowButton::clicked, this, &GeneticsPane::addChosenToTop);

    // The Kids selectors are added here, before the two loops below. As a result, those loops
    // caption and connect all eleven buttons of each map (banks 0-7, Arps, Category, Kids).
    motherSelectors_[KidsSelector] = makeButton(this, 138, 70, 76);
    fatherSelectors_[KidsSelector] = makeButton(this, 423, 70, 76);
    for (auto& [index, b] : motherSelectors_) {
        whenOpened(b, selectorCaption(index));
        connect(b, &PictureButton::changed, this, [this, i = index] { motherSelectorPressed(i); });
    }
    for (auto& [index, b] : fatherSelectors_) {
        whenOpened(b, selectorCaption(index));
        connect(b, &PictureButton::changed, this, [this, i = index] { fatherSelectorPressed(i); });
    }

    auto* pad = new PadControl(context.entries, menus_, this);
    pad->setGeometry(931, 30, 184, 370);
    setPadControl(pad);

    // The lists.
    offspringList_->pressed = topOffspringList_->pressed = [this] { session_.clipboards().draggedCount = 0; };
    offspringList_->dragRow = [this](int row) { return offspringDragText(row); };
    topOffspringList_->dragRow = [this](int row) { return topOffspringDragText(row); };
    // Only the Top Offspring list takes drops.
    topOffspringList_->setTakesDrops(true);
    topOffspringList_->dropped = [this](const QString& text) { dropOnTopOffspring(text); };
    // Selection changes audition the chosen entry. breed blocks these signals while it fills the
    // list.
    connect(offspringList_, &QTableWidget::itemSelectionChanged, this, &GeneticsPane::offspringChosen);
    connect(topOffspringList_, &QTableWidget::itemSelectionChanged, this, &GeneticsPane::topOffspringChosen);
    // The bars follow their lists however these scroll (wheel, keys, selection).
    for (const auto& follow : {std::pair{offspringList_, offspringBar_}, std::pair{topOffspringList_, topOffspringBar_}}) {
        PictureScrollBar* bar = follow.second;
        // Follows the list's own Qt scroll bar. The picture bar moves only while it is bound, that
        // is, between prepare and the destructor.
        connect(follow.first->verticalScrollBar(), &QScrollBar::valueChanged, bar, [bar](int top) {
            if (bar->boundList())
                bar->setPosition(top);
        });
    }
}

GeneticsPane::~GeneticsPane()
{
    // The bars outlive nothing they point at.
    topOffspringBar_->bindList(nullptr);
    offspringBar_->bindList(nullptr);
}

QString GeneticsPane::selectorCaption(int index)
{
    // Bank indexes map to captions: 2 gives "U - 3" and 5 gives "F - 2". Indexes 8, 9 and any
    // others not listed give empty text.
    if (index >= 0 && index <= 3)
        return QStringLiteral("U - %1").arg(index + 1);
    if (index >= 4 && index <= 7)
        return QStringLiteral("F - %1").arg(index - 3);
    switch (index) {
    case ArpsSelector: return QStringLiteral("Arps");
    case CategorySelector: return QStringLiteral("By Category");
    case KidsSelector: return QStringLiteral("From Kids");
    default: return QString();
    }
}

QString GeneticsPane::parentRowText(int bank, int program, int column) const
{
    // The bank browser's texts of a slot: label (none for the holding bank), name, category.
    return column >= 0 && column <= 2 ? BankBrowser::slotRowText(session_, bank, program, column) : QString();
}

// --- the pane ---

void GeneticsPane::prepare()
{
    markPrepared();
    generator_.markGeneticsOpened();
    for (ProgramGrid* grid : {motherGrid_, fatherGrid_}) {
        // Each grid is opened before it is filled with bank 0.
        grid->openNow();
        BankBrowser::fillWithBank(0, grid->model());
    }
    topOffspringList_->setColumnWidths(ColumnWidths);
    offspringList_->setColumnWidths(ColumnWidths);
    topOffspringBar_->bindList(topOffspringList_);
    offspringBar_->bindList(offspringList_);
}

void GeneticsPane::fitHeight(int h)
{
    // Heights below 10 are ignored, and so is a list height below 10 further down. Either way, the
    // rest of the panel keeps its old size.
    if (h < 10)
        return;
    resize(width(), h);
    // The list height is the panel height minus the lists' top (291) minus a 20-pixel margin. For
    // example, h = 600 gives 289, and all four lists and bars take that height.
    const int L = height() - offspringList_->y() - 20;
    if (L < 10)
        return;
    for (QWidget* w : std::initializer_list<QWidget*>{offspringList_, offspringBar_, topOffspringList_, topOffspringBar_})
        w->resize(w->width(), L);
    // Runs after the resize, so each bar fits its list's new height.
    topOffspringBar_->fitToList();
    offspringBar_->fitToList();
    // The filters start at top 0, so h = 600 gives them 580 pixels.
    const int G = h - filters()->y() - 20;
    if (G < 10)
        return;
    filters()->fitHeight(G);
}

void GeneticsPane::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    DrawHelpers::paintPanelBackground(g, width(), height());
    g.setPen(LabelColour);
    g.setFont(PanelLook::font(QStringLiteral("Helvetica"), 11));
    const std::pair<QWidget*, const char*> labels[] = {
        {motherGrid_, "Mommy"}, {fatherGrid_, "Daddy"}, {offspringList_, "The Kids"}, {topOffspringList_, "Top Offspring"}};
    // Each caption is drawn 8 pixels in from its control's left edge and 5 pixels above its top.
    for (const auto& [control, text] : labels)
        g.drawText(control->x() + 8, control->y() - 5, QString::fromLatin1(text));
    g.drawText(autoAudition_->x() + 23, autoAudition_->y() + 12, QStringLiteral("Auto Audition"));
}

// --- parents and breeding ---

void GeneticsPane::motherSelectorPressed(int index) { selectorClicked(index, motherGrid_); }

void GeneticsPane::fatherSelectorPressed(int index) { selectorClicked(index, fatherGrid_); }

void GeneticsPane::selectorClicked(int index, ProgramGrid* grid)
{
    ProgramGridModel& m = grid->model();
    // Indexes 0-7 load a bank. Any index not listed here (8, 9 or others) leaves the grid as it
    // is.
    if (index >= 0 && index <= 7)
        BankBrowser::fillWithBank(index, m);
    else if (index == ArpsSelector)
        BankBrowser::fillWithArpeggiated(session_.bankImage(), m);
    else if (index == CategorySelector)
        BankBrowser::fillFromCategoryMenu(session_, menus_, m);
    else if (index == KidsSelector)
        BankBrowser::fillWithOffspring(session_.bankImage(), generator_.offspring(), m);
}

void GeneticsPane::motherChosen(int row) { parentChosen(motherGrid_, row); }

void GeneticsPane::fatherChosen(int row) { parentChosen(fatherGrid_, row); }

void GeneticsPane::parentChosen(ProgramGrid* grid, int row)
{
    const ProgramGridModel& m = grid->model();
    // Nothing is heard when auto audition is off or the row is outside the model's rows.
    if (row < 0 || row >= int(m.rowBanks().size()) || row >= int(m.rowPrograms().size()) || !autoAudition_->isChecked())
        return;
    // An empty slot is skipped; only a slot that holds a program is auditioned.
    if (const ConstProgramPtr program = session_.bankImage().slot(m.rowBanks()[std::size_t(row)], m.rowPrograms()[std::size_t(row)]))
        audition(*program);
}

void GeneticsPane::audition(const Program& program)
{
    // For the duration of the send, the session reports that it is applying stored data.
    // offspringChosen and topOffspringChosen return early while that is so.
    EditSession::Applying guard(session_, Origin::Stored);
    ProgramTransfer::sendToEditBuffer(session_, program, session_.flags().liveEdit());
}

void GeneticsPane::breed(BreedingTable::Mode mode)
{
    // A negative row means the grid has no selection.
    const int mom = motherGrid_->selectedRow();
    const int dad = fatherGrid_->selectedRow();
    if (mom < 0 || dad < 0) {
        notices_.tell(ParentsMissing);
        return;
    }
    const ProgramGridModel& m = motherGrid_->model();
    const ProgramGridModel& d = fatherGrid_->model();
    // An unusable parent is told by the generator, and the offspring stay as they were.
    if (!filters()->table().breed(generator_, session_.bankImage(), notices_, mode, m.rowBanks()[std::size_t(mom)],
                                   m.rowPrograms()[std::size_t(mom)], d.rowBanks()[std::size_t(dad)], d.rowPrograms()[std::size_t(dad)]))
        return;
    {
        const QSignalBlocker quiet(offspringList_); // filling the list chooses nothing
        // The count drops to zero first, so every old cell is discarded before the fresh rows are
        // made.
        offspringList_->setRowCount(0);
        offspringList_->setRowCount(BreedingTable::OffspringCount);
        for (int i = 0; i < BreedingTable::OffspringCount; ++i) {
            // Numbers are two digits with zero padding: row 0 shows "01" and row 8 shows "09".
            // chosenProgram parses this text and subtracts 1 to find the offspring again.
            offspringList_->setCell(i, 0, QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')));
            const ProgramPtr kid = generator_.offspringAt(i);
            // A missing offspring leaves its name cell empty.
            offspringList_->setCell(i, 1, kid ? QString::fromLatin1(kid->nameBytes()) : QString());
        }
    }
    // A new generation is shown from its first offspring, which is the current row and the one
    // the arrow adds until another is chosen; nothing is selected or heard.
    offspringRow_ = 0;
    // NoUpdate makes row 0 current without selecting it, so itemSelectionChanged does not fire and
    // nothing is auditioned.
    offspringList_->setCurrentCell(0, 0, QItemSelectionModel::NoUpdate);
    offspringList_->setScrollPosition(0);
    offspringList_->setVisible(true);
    offspringList_->setFocus();
    toTopButton_->setVisible(true);
    // Fits the bar to the new row count.
    offspringBar_->fitToList();
}
