/*
 * Builds the genetics pane's controls and wires them together. The selector buttons fill the
 * mother and father grids (PrGM, PrGD). Choosing a row in either grid auditions that bank-image
 * slot while Auto Audition is ticked. A mode button breeds through GFT's generator into
 * generator_.MW_Kid, which then fills the Kids list. OpenMe has to run before the scroll bars
 * follow their lists, because it hands each bar its list through LSB and fills both grids with
 * bank 0; the destructor takes those pointers back.
 */
#include "generator/ui/SndMutCont.h"

#include "banks/Bank_Module.h"
#include "commands/CommandRegistry.h"
#include "controls/ArrowButton.h"
#include "controls/DrawHelpers.h"
#include "controls/LscrollClass.h"
#include "controls/PanelLook.h"
#include "controls/QrvBut.h"
#include "controls/QrvGridCont.h"
#include "generator/Generator.h"
#include "generator/ui/GenFilters_cont.h"
#include "generator/ui/PadControl.h"
#include "generator/ui/SndMutList.h"
#include "midi/Declarations.h"
#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "model/Program_Module.h"
#include "model/ZZZZZ_programs.h"
#include "platform/UserNotice.h"

#include <QCheckBox>
#include <QPainter>
#include <QScrollBar>

namespace {

// The style every panel button is given through SetMe when it opens.
constexpr int ButtonStyle = 202;
const QColor LabelColour(247, 247, 247);
// Both lists have two columns, the numbering and then the program name; OpenMe applies these
// widths to each.
const QString ColumnWidths = QStringLiteral("45,170");

// Every panel button is 18 pixels high and takes no focus; Index is the value its handler
// receives, such as the selector key or the mode number.
QrvBut* makeButton(QWidget* parent, int index, int left, int top, int width)
{
    auto* b = new QrvBut(parent);
    b->Index = index;
    b->setGeometry(left, top, width, 18);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Every button of the panel reports its click to the panel (it has no command of its own) and
// takes its caption when it opens.
void whenOpened(QrvBut* b, const QString& caption)
{
    QObject::connect(b, &QrvBut::OpenMe, b, [b, caption] {
        b->SetMe(QString(), ButtonStyle);
        b->SetCaption(caption);
    });
}

// Each bar starts hidden at the lists' top edge (291); ResizeMe later gives it the same height as
// its list.
LscrollClass* makeBar(QWidget* parent, int left)
{
    auto* bar = new LscrollClass(parent);
    bar->setGeometry(left, 291, 16, 131);
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setVisible(false);
    return bar;
}

} // namespace

SndMutCont::SndMutCont(const GeneratorPaneContext& context, QWidget* parent)
    : FiltersPadPane(parent), generator_(context.generator), session_(context.session), notices_(context.notices),
      menus_(context.commands.menuPresenter())
{
    // ResizeMe later changes only the height, so 1147 stays the pane's width.
    resize(1147, 600);
    setFocusPolicy(Qt::NoFocus);

    // First batch.
    AutoA = new QCheckBox(this);
    AutoA->setGeometry(420, 3, 15, 15);
    // Auto Audition starts ticked, so the first chosen parent or offspring is heard.
    AutoA->setChecked(true);
    AutoA->setToolTip(QStringLiteral("A program chosen in these lists is sent at once to the instrument's edit buffer"));
    AutoA->setFont(PanelLook::font(QStringLiteral("System"), 11));

    TopList = new SndMutList(Additions_Module::CellList::Top, this);
    TopList->setGeometry(289, 291, 210, 272);
    Kids = new SndMutList(Additions_Module::CellList::Kid, this);
    Kids->setGeometry(4, 291, 210, 272);

    GFT = new GenFilters_cont(context, this);
    GFT->setGeometry(541, 0, 381, 556);

    TopListLS = makeBar(this, 503);
    KidsLS = makeBar(this, 219);

    static constexpr int SelectorLefts[] = {7, 60, 113, 166};
    // The same layout is built twice, for the mother at offset 0 and for the father 284 pixels to
    // the right. Keys 0-3 fill the row at top 28 and keys 4-7 the row at top 49; for example, key
    // 5 of the father sits at left 60 + 284 = 344, top 49.
    for (auto [buttons, offset] : {std::pair{&BUT_M, 0}, std::pair{&BUT_D, 284}}) {
        for (int i = 0; i < 8; ++i)
            (*buttons)[i] = makeButton(this, i, SelectorLefts[i % 4] + offset, i < 4 ? 28 : 49, 50);
        (*buttons)[ArpsSelector] = makeButton(this, ArpsSelector, 7 + offset, 70, 50);
        (*buttons)[CategorySelector] = makeButton(this, CategorySelector, (offset ? 60 : 59) + offset, 70, 76);
    }
    static const char* const Modes[] = {"Mix", "Morph", "Mutate", "Random"};
    for (int i = 0; i < 4; ++i) {
        // The mode buttons are 100 wide and 103 apart, so mode 3 ("Random") starts at left 6 + 309
        // = 315; Generate receives the same index as the Modes entry.
        ButGen[std::size_t(i)] = makeButton(this, i, 6 + 103 * i, 2, 100);
        whenOpened(ButGen[std::size_t(i)], QString::fromLatin1(Modes[i]));
        connect(ButGen[std::size_t(i)], &QrvBut::Changed, this, [this, i] { Generate(i); });
    }

    // Second batch.
    for (QrvGridCont** grid : {&PrGM, &PrGD}) {
        *grid = new QrvGridCont(context.clicks, this);
        (*grid)->Style = 1;
        (*grid)->setSlotDrag(Bank_Module::exchangeDrag(session_));
        (*grid)->setFocusPolicy(Qt::StrongFocus);
        (*grid)->setAttribute(Qt::WA_MacShowFocusRect, false);
        // The grid pointer itself is captured, because the loop variable only points at the member
        // holding it.
        QrvGridCont* g = *grid;
        g->GetCaption = [this, g](int row, int column) {
            const QrvGridContModel& m = g->model();
            // A row has to lie inside both the bank and the program arrays; any other row gets an
            // empty caption.
            if (row < 0 || row >= int(m.BN.size()) || row >= int(m.PR.size()))
                return QString();
            return ParentCaption(m.BN[std::size_t(row)], m.PR[std::size_t(row)], column);
        };
    }
    PrGM->setGeometry(4, 110, 212, 154);
    PrGD->setGeometry(289, 110, 212, 154);
    connect(PrGM, &QrvGridCont::ValueChanged, this, &SndMutCont::PrGM_ValueChanged);
    connect(PrGD, &QrvGridCont::ValueChanged, this, &SndMutCont::PrGD_ValueChanged);

    BUT_CT = makeButton(this, -1, 448, 270, 49);
    BUT_CT->setToolTip(QStringLiteral("Clear Top Offspring"));
    whenOpened(BUT_CT, QStringLiteral("Clear"));
    connect(BUT_CT, &QrvBut::Changed, this, &SndMutCont::BUT_CT_Changed);

    AButton = new ArrowButton(this);
    AButton->setGeometry(247, 318, 28, 84);
    AButton->Facing = 1;
    AButton->setFocusPolicy(Qt::NoFocus);
    AButton->setVisible(false);
    connect(AButton, &ArrowButton::Action, this, &SndMutCont::AButton_Action);

    // The "From Kids" selectors are added before the two loops below, so those loops caption and
    // connect all eleven keys of each map (0-7, 10, 11, 12).
    BUT_M[KidsSelector] = makeButton(this, KidsSelector, 138, 70, 76);
    BUT_D[KidsSelector] = makeButton(this, KidsSelector, 423, 70, 76);
    for (auto& [index, b] : BUT_M) {
        whenOpened(b, SelectorCaption(index));
        connect(b, &QrvBut::Changed, this, [this, i = index] { BUT_M_Changed(i); });
    }
    for (auto& [index, b] : BUT_D) {
        whenOpened(b, SelectorCaption(index));
        connect(b, &QrvBut::Changed, this, [this, i = index] { BUT_D_Changed(i); });
    }

    PadC = new PadControl(context.entries, menus_, this);
    PadC->setGeometry(931, 30, 184, 370);

    // The lists.
    Kids->MouseDown = TopList->MouseDown = [this] { session_.clipboards().draggedCount = 0; };
    Kids->DragRow = [this](int row) { return Kids_DragRow(row); };
    TopList->DragRow = [this](int row) { return TopList_DragRow(row); };
    // Only Top Offspring accepts drops; Kids is a drag source only.
    TopList->setTakesDrops(true);
    TopList->DropObject = [this](const QString& text) { TopList_DropObject(text); };
    connect(Kids, &QTableWidget::itemSelectionChanged, this, &SndMutCont::Kids_Change);
    connect(TopList, &QTableWidget::itemSelectionChanged, this, &SndMutCont::TopList_Change);
    // The bars follow their lists however these scroll (wheel, keys, selection).
    for (auto [list, bar] : {std::pair{Kids, KidsLS}, std::pair{TopList, TopListLS}}) {
        connect(list->verticalScrollBar(), &QScrollBar::valueChanged, bar, [bar](int top) {
            // LSB is null before OpenMe and after the destructor, so scrolling at those times
            // leaves the bar alone.
            if (bar->LSB)
                bar->SetPosition(top);
        });
    }
}

SndMutCont::~SndMutCont()
{
    // The bars outlive nothing they point at.
    TopListLS->LSB = nullptr;
    KidsLS->LSB = nullptr;
}

QString SndMutCont::SelectorCaption(int index)
{
    // Keys 0-3 give "U - 1" to "U - 4" and keys 4-7 give "F - 1" to "F - 4"; for example, key 6
    // gives "F - 3".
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

QString SndMutCont::ParentCaption(int bank, int program, int column) const
{
    // The bank browser's texts of a slot: label (none for the holding bank), name, category.
    return column >= 0 && column <= 2 ? Bank_Module::SlotCaption(session_, bank, program, column) : QString();
}

// --- the pane ---

void SndMutCont::OpenMe()
{
    // Marks the pane as opened and sets the generator's Win_GENE to 1.
    Loaded = true;
    generator_.Win_GENE = 1;
    for (QrvGridCont* grid : {PrGM, PrGD}) {
        grid->Open();
        // Both parent grids start on bank key 0, whose selector reads "U - 1".
        Bank_Module::Populate_Bank(0, grid->model());
    }
    TopList->setColumnWidths(ColumnWidths);
    Kids->setColumnWidths(ColumnWidths);
    // The bars start following their lists from this point (see the scroll connection in the
    // constructor).
    TopListLS->LSB = TopList;
    KidsLS->LSB = Kids;
}

void SndMutCont::ResizeMe(int h)
{
    // Heights under 10 are ignored. For example, with h = 600 and Kids at y 291 the lists get L =
    // 289, and GFT at y 0 gets G = 580; each further step also stops if its height falls under 10.
    if (h < 10)
        return;
    resize(width(), h);
    const int L = height() - Kids->y() - 20;
    if (L < 10)
        return;
    for (QWidget* w : std::initializer_list<QWidget*>{Kids, KidsLS, TopList, TopListLS})
        w->resize(w->width(), L);
    // The bar ranges are recomputed only after the lists have their new height.
    TopListLS->SetMax();
    KidsLS->SetMax();
    const int G = h - GFT->y() - 20;
    if (G < 10)
        return;
    GFT->ResizeMe(G);
}

void SndMutCont::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    // The background is painted first so that the labels are drawn over it.
    Declaration_Module::PaintBackground(g, width(), height());
    g.setPen(LabelColour);
    g.setFont(PanelLook::font(QStringLiteral("Helvetica"), 11));
    const std::pair<QWidget*, const char*> labels[] = {
        {PrGM, "Mommy"}, {PrGD, "Daddy"}, {Kids, "The Kids"}, {TopList, "Top Offspring"}};
    for (const auto& [control, text] : labels)
        g.drawText(control->x() + 8, control->y() - 5, QString::fromLatin1(text));
    g.drawText(AutoA->x() + 23, AutoA->y() + 12, QStringLiteral("Auto Audition"));
}

// --- parents and breeding ---

void SndMutCont::BUT_M_Changed(int index) { selectorClicked(index, PrGM); }

void SndMutCont::BUT_D_Changed(int index) { selectorClicked(index, PrGD); }

void SndMutCont::selectorClicked(int index, QrvGridCont* grid)
{
    QrvGridContModel& m = grid->model();
    // Keys 0-7 are passed to Populate_Bank as they are; a key matching no branch leaves the grid
    // as it was.
    if (index >= 0 && index <= 7)
        Bank_Module::Populate_Bank(index, m);
    else if (index == ArpsSelector)
        Bank_Module::Populate_Arp(session_.bankImage(), m);
    else if (index == CategorySelector)
        Bank_Module::Populate_Cat_Menu(session_, menus_, m);
    else if (index == KidsSelector) {
        // This fills the grid from the current offspring in MW_Kid.
        Bank_Module::Populate_FromKids(session_.bankImage(), generator_.MW_Kid, m);
        // The holding bank is both columns': a grid listing it shows the new copies.
        PrGM->update();
        PrGD->update();
    }
}

void SndMutCont::PrGM_ValueChanged(int row) { parentChosen(PrGM, row); }

void SndMutCont::PrGD_ValueChanged(int row) { parentChosen(PrGD, row); }

void SndMutCont::parentChosen(QrvGridCont* grid, int row)
{
    const QrvGridContModel& m = grid->model();
    // Nothing is heard for a row outside either array, while Auto Audition is unticked, or for an
    // empty slot.
    if (row < 0 || row >= int(m.BN.size()) || row >= int(m.PR.size()) || !AutoA->isChecked())
        return;
    if (const P2_programPtr program = session_.bankImage().slot(m.BN[std::size_t(row)], m.PR[std::size_t(row)]))
        audition(*program);
}

void SndMutCont::audition(const P2_program& program)
{
    // The guard is scoped to this function, so it covers only the send below.
    EditSession::Applying guard(session_, Origin::Stored);
    ZZZZZ::Send_Edit_Program(session_, program, session_.flags().liveEdit);
}

void SndMutCont::Generate(int mode)
{
    // A negative Row() means nothing is chosen in that grid.
    const int mom = PrGM->Row();
    const int dad = PrGD->Row();
    if (mom < 0 || dad < 0) {
        notices_.Notice(ParentsMissing);
        return;
    }
    const QrvGridContModel& m = PrGM->model();
    const QrvGridContModel& d = PrGD->model();
    // An unusable parent is told by the generator, and the offspring stay as they were.
    if (!GFT->GEN_OBJ->Generate_P2(generator_, session_.bankImage(), notices_, mode, m.BN[std::size_t(mom)],
                                   m.PR[std::size_t(mom)], d.BN[std::size_t(dad)], d.PR[std::size_t(dad)]))
        return;
    {
        const QSignalBlocker quiet(Kids); // filling the list chooses nothing
        // Clearing to zero rows first removes the previous generation's cells before the list is
        // resized to OffspringCount. Rows are numbered with two zero-padded digits, so i = 8 gives
        // "09", and an empty kid gets a blank name.
        Kids->setRowCount(0);
        Kids->setRowCount(GeneratParClass::OffspringCount);
        for (int i = 0; i < GeneratParClass::OffspringCount; ++i) {
            Kids->setCell(i, 0, QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')));
            const P2_programPtr& kid = generator_.MW_Kid[std::size_t(i)];
            Kids->setCell(i, 1, kid ? QString::fromLatin1(kid->Name()) : QString());
        }
    }
    // A new generation is shown from its first offspring, which is the current row and the one
    // the arrow adds until another is chosen; nothing is selected or heard.
    kdrow = 0;
    // With NoUpdate, row 0 becomes current without being selected, so itemSelectionChanged does
    // not fire and nothing is auditioned.
    Kids->setCurrentCell(0, 0, QItemSelectionModel::NoUpdate);
    Kids->setScrollPosition(0);
    Kids->setVisible(true);
    Kids->setFocus();
    AButton->setVisible(true);
    // The Kids bar's range is set only after the list has been refilled.
    KidsLS->SetMax();
}
