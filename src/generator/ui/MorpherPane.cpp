/*
 * Builds and runs the morph panel. Program A comes from the left list and program B from the right
 * list, and each list is filled by its own row of bank-selector buttons. morphSelected copies both
 * slots out of the session's bank image into the filters panel's breeding table, has the table
 * compute the morph, and sends the chosen step to the edit buffer. The step scroller, the reset
 * switches, list choices and filter changes all end in morphSelected or stepChanged, and sentStep_
 * keeps a step from being sent twice. MorphGraphCanvas keeps an off-screen picture that drawGraph
 * repaints for the current step, and the panel background is cached in buffer_ and rebuilt only
 * when the size changes.
 */
#include "generator/ui/MorpherPane.h"

#include "banks/BankBrowser.h"
#include "commands/CommandRegistry.h"
#include "controls/ui/DrawHelpers.h"
#include "controls/ui/LedSwitch.h"
#include "controls/ui/PictureScrollBar.h"
#include "controls/PanelLook.h"
#include "controls/ui/PictureButton.h"
#include "controls/ui/ProgramGrid.h"
#include "generator/Generator.h"
#include "generator/ui/GenerationFilters.h"
#include "generator/ui/PadControl.h"
#include "model/SlotNames.h"
#include "model/EditSession.h"
#include "model/ProgramTransfer.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace {

// Top edge of both program lists; fitHeight gives each list the rest of the panel below it, less a
// 10-pixel margin.
constexpr int ListTop = 246;
const QColor LabelColour(0xF7, 0xF7, 0xF7);

// A bank-selector button of row A and of row B: index, left of A, left of B, top, width of A,
// width of B.
struct SelectorPlace {
    int index, leftA, leftB, topA, topB, widthA, widthB;
};
// Indexes 8 and 9 have no entry and no button. The constructor makes one A button and one B button
// per entry, so each selector map holds ten buttons. Index 11 is the only entry whose A and B
// placements differ.
constexpr SelectorPlace SelectorPlaces[] = {
    {0, 11, 408, 175, 175, 50, 50},  {1, 64, 461, 175, 175, 50, 50},  {2, 117, 514, 175, 175, 50, 50},
    {3, 170, 567, 175, 175, 50, 50}, {4, 11, 408, 196, 196, 50, 50},  {5, 64, 461, 196, 196, 50, 50},
    {6, 117, 514, 196, 196, 50, 50}, {7, 170, 567, 196, 196, 50, 50}, {10, 11, 408, 217, 217, 40, 40},
    {11, 53, 450, 216, 217, 83, 82},
};

// ArpsButton and CategoryButton are tested first because their indexes are not below 4 and would
// otherwise read "F - 10" or "F - 11"; for example, 2 gives "U - 2" and 5 gives "F - 5".
QString selectorCaption(int index)
{
    if (index == MorpherPane::ArpsButton)
        return QStringLiteral("Arps");
    if (index == MorpherPane::CategoryButton)
        return QStringLiteral("By Category");
    return (index < 4 ? QStringLiteral("U - ") : QStringLiteral("F - ")) + QString::number(index);
}

// The labels take the whole room between the two groups of list buttons, and a long text is
// drawn smaller: a slot label and a name of the full 20 characters then show whole.
constexpr int LabelLeft = 224;
constexpr int LabelWidth = 182;
constexpr int LabelTextSize = 12;
// The floor that fittingFont may shrink a label's text to when LabelTextSize does not fit in
// LabelWidth.
constexpr int LabelSmallestText = 9;

// Each label starts with the text "Morph" at full size, and keeps it until the first morph that
// computes.
QLabel* makeLabel(QWidget* parent, int top)
{
    auto* l = new QLabel(QStringLiteral("Morph"), parent);
    l->setGeometry(LabelLeft, top, LabelWidth, 16);
    l->setFont(PanelLook::font(QStringLiteral("System"), LabelTextSize, true));
    l->setStyleSheet(QStringLiteral("color: #F7F7F7; background: transparent;"));
    return l;
}

// Shows a text in a label, smaller where the label's own text size would not hold it whole.
void showWhole(QLabel* label, const QString& text)
{
    // Fitting always starts again from the full-size font, so a short text shown after a long one
    // grows back instead of keeping the smaller size.
    const QFont own = PanelLook::font(QStringLiteral("System"), LabelTextSize, true);
    label->setFont(PanelLook::fittingFont(own, text, LabelWidth, LabelSmallestText));
    label->setText(text);
}

// Both reset switches share the top 221 and a 76 by 13 size; only the left edge differs.
LedSwitch* makeLed(QWidget* parent, int left, const QString& tip)
{
    auto* led = new LedSwitch(parent);
    led->setGeometry(left, 221, 76, 13);
    led->setToolTip(tip);
    return led;
}

// Bank of the list's selected row, or -1 when no row is selected or the selection lies beyond the
// row list; morphSelected treats -1 as "nothing chosen".
int rowBank(const ProgramGrid* list)
{
    const auto& m = list->model();
    return m.selectedRow() >= 0 && m.selectedRow() < int(m.rowBanks().size()) ? m.rowBanks()[std::size_t(m.selectedRow())] : -1;
}

// Same as rowBank, but for the program number of the selected row.
int rowProgram(const ProgramGrid* list)
{
    const auto& m = list->model();
    return m.selectedRow() >= 0 && m.selectedRow() < int(m.rowPrograms().size()) ? m.rowPrograms()[std::size_t(m.selectedRow())] : -1;
}

// The slot label, two blanks and the trimmed name of a bank slot.
QString programLabel(const BankImage& banks, int bank, int program)
{
    const ConstProgramPtr p = banks.slot(bank, program);
    // An empty slot or an unusable program gives an empty name, so the label still shows the slot
    // label followed by two blanks.
    const QString name = p && p->isUsable() ? QString::fromLatin1(p->nameBytes()).trimmed() : QString();
    return SlotNames::slotLabel(bank, program) + QStringLiteral("  ") + name;
}

} // namespace

// picture_ starts as a null QImage, so the canvas needs this call before drawOnPicture. Each call
// also throws away whatever was drawn before.
void MorphGraphCanvas::setBounds(int left, int top, int width, int height)
{
    setGeometry(left, top, width, height);
    picture_ = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    picture_.fill(Qt::transparent);
}

void MorphGraphCanvas::drawOnPicture(const std::function<void(QPainter& g)>& draw)
{
    // The painter is ended before update(), so the picture is complete when the next paintEvent
    // copies it.
    QPainter g(&picture_);
    draw(g);
    g.end();
    update();
}

void MorphGraphCanvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The picture is drawn unscaled at the origin, so it only fills the canvas when setBounds gave
    // both the same size.
    p.drawImage(0, 0, picture_);
}

MorpherPane::MorpherPane(const GeneratorPaneContext& context, QWidget* parent)
    : FiltersPadPane(parent), generator_(context.generator), session_(context.session),
      commands_(context.commands), notices_(context.notices),
      slotWatch_(session_.bankImage(), [this](int bank, int program) {
          listA_->slotsChanged(bank, program);
          listB_->slotsChanged(bank, program);
      })
{
    resize(1000, 632);
    auto* filters = new GenerationFilters(context, this);
    filters->setGeometry(629, 0, 378, 620);
    setFilters(filters);
    // A change in the filters recomputes the morph for the pair already selected, at the step
    // currently shown.
    connect(filters, &GenerationFilters::changed, this, [this] { morphSelected(stepScroller_->value()); });

    stepScroller_ = new PictureScrollBar(this);
    stepScroller_->setGeometry(172, 150, 280, 16);
    stepScroller_->setOrientation(Qt::Horizontal);
    // With a range of 0 to 100, the scroller value is the morph percentage that stepChanged sends.
    stepScroller_->setMaximum(100);
    stepScroller_->setLargeStep(10);
    stepScroller_->setValueQuietly(0);
    // The thumb reads the live value, so a value of 41 shows "41 %".
    stepScroller_->setThumbCaption([this] { return QString::number(stepScroller_->value()) + QStringLiteral(" %"); });
    connect(stepScroller_, &PictureScrollBar::changed, this, &MorpherPane::stepMoved);

    for (const SelectorPlace& s : SelectorPlaces) {
        for (bool a : {true, false}) {
            auto* b = new PictureButton(this);
            // The A button takes the leftA, topA and widthA of its entry, and the B button takes
            // the B fields; all buttons are 18 pixels high.
            b->setGeometry(a ? s.leftA : s.leftB, a ? s.topA : s.topB, a ? s.widthA : s.widthB, 18);
            b->setUp(QString(), PictureButton::Face::TallKey);
            b->setCaption(selectorCaption(s.index));
            if (a) {
                // The index is captured by value, so each button reports its own selector to
                // fillList.
                connect(b, &PictureButton::changed, this, [this, i = s.index] { selectorAPressed(i); });
                selectorsA_[s.index] = b;
            } else {
                connect(b, &PictureButton::changed, this, [this, i = s.index] { selectorBPressed(i); });
                selectorsB_[s.index] = b;
            }
        }
    }

    for (bool a : {true, false}) {
        auto* list = new ProgramGrid(context.clicks, this);
        list->setGridStyle(ProgramGridModel::RowStyle::OneLine);
        list->setSlotDrag(BankBrowser::exchangeDrag(session_));
        list->setGeometry(a ? 10 : 407, ListTop, 210, 222);
        list->setCellText([this, list](int row, int column) {
            const auto& m = list->model();
            // The row is checked against both row vectors, so a row that is missing from either
            // vector shows an empty cell.
            if (row < 0 || row >= int(m.rowBanks().size()) || row >= int(m.rowPrograms().size()))
                return QString();
            return BankBrowser::slotRowText(session_, m.rowBanks()[std::size_t(row)], m.rowPrograms()[std::size_t(row)], column);
        });
        list->openNow();
        // The lists start empty with no selection, so morphSelected returns at once until prepare
        // fills them.
        list->model().setRows({}, {});
        list->model().setSelectedRow(-1);
        connect(list, &ProgramGrid::rowChosen, this,
                a ? &MorpherPane::listAChosen : &MorpherPane::listBChosen);
        (a ? listA_ : listB_) = list;
    }

    auto* pad = new PadControl(context.entries, context.commands.menuPresenter(), this);
    pad->setGeometry(221, 247, 184, 360);
    setPadControl(pad);

    // Left switch at 145, right switch at 542. Both are read only when a list row is chosen.
    resetA_ = makeLed(this, 145, QStringLiteral("If enabled, selecting preset will reset to 0%"));
    resetB_ = makeLed(this, 542, QStringLiteral("If enabled, selecting preset will reset to 100%"));
    stepLabel_ = makeLabel(this, 175);
    fromLabel_ = makeLabel(this, 195);
    toLabel_ = makeLabel(this, 215);

    graph_ = new MorphGraphCanvas(this);
    // The same rectangle that prepare passes to initGraph, framed by the two outlines drawn in
    // sizeBuffer.
    graph_->setBounds(10, 10, 607, 130);

    // Opening: both reset switches lit; the background is built at the first paint.
    resetA_->setOn(true);
    resetB_->setOn(true);
}

MorpherPane::~MorpherPane() = default;

// Sets up the table's graph area, fills both lists with bank 0, and then shows an opening morph:
// bank 4, programs 50 and 93, at 41 %, with pad preset 1.
void MorpherPane::prepare()
{
    markPrepared();
    filters()->table().initGraph(10, 10, 607, 130);
    BankBrowser::fillWithBank(0, listA_->model());
    BankBrowser::fillWithBank(0, listB_->model());
    showMorph(4, 50, 4, 93, 41, 1);
}

// Heights below 10 are ignored. The lists get height minus ListTop minus 10, so 632 gives lists
// 376 high. With 260 the result is 4, which is below 10, so the panel is resized but the lists and
// filters keep their old sizes.
void MorpherPane::fitHeight(int height)
{
    if (height < 10)
        return;
    resize(width(), height);
    const int listHeight = height - ListTop - 10;
    if (listHeight < 10)
        return;
    listA_->resize(listA_->width(), listHeight);
    listB_->resize(listB_->width(), listHeight);
    filters()->fitHeight(height);
}

void MorpherPane::morphSelected(int step)
{
    const int bankA = rowBank(listA_), programA = rowProgram(listA_);
    const int bankB = rowBank(listB_), programB = rowProgram(listB_);
    if (bankA < 0 || programA < 0 || bankB < 0 || programB < 0)
        return;
    BreedingTable& gen = filters()->table();
    const BankImage& banks = session_.bankImage();
    // Each call makes a new Program filled by copyFrom from the slot; an empty slot leaves it
    // default-constructed. The table therefore works on its own objects, not on the bank image.
    auto copyOf = [&banks](int bank, int program) {
        auto p = std::make_shared<Program>();
        if (const ConstProgramPtr source = banks.slot(bank, program))
            p->copyFrom(*source);
        return p;
    };
    // The current pair is kept so it can be put back if the new pair is refused.
    ProgramPtr keptA = gen.morphFrom();
    ProgramPtr keptB = gen.morphTo();
    gen.setMorphPrograms(copyOf(bankA, programA), copyOf(bankB, programB));
    // An unusable A or B leaves the previous morph (the generator tells the user why), and with
    // it the pair that the graph draws.
    if (!gen.computeMorph(generator_, notices_)) {
        gen.setMorphPrograms(std::move(keptA), std::move(keptB));
        return;
    }
    // The labels name the pair whose morph is now computed (never a pair that was refused).
    showWhole(stepLabel_, programLabel(banks, bankA, programA));
    showWhole(fromLabel_, QStringLiteral(" to -> "));
    showWhole(toLabel_, programLabel(banks, bankB, programB));

    // Forcing sentStep_ and the scroller to -1 makes the value after setPosition differ from
    // sentStep_, so the new morph's step is sent even when it equals the step sent for the old
    // pair. For example, step 41 gives value 41, which is not -1, so stepChanged sends 41 and the
    // graph is redrawn.
    sentStep_ = -1;
    stepScroller_->setValueQuietly(-1);
    stepScroller_->setPosition(step);
    if (stepScroller_->value() != sentStep_) {
        stepChanged();
        drawGraph();
    }
}

void MorpherPane::showMorph(int bankA, int programA, int bankB, int programB, int step, int padPreset)
{
    // The program numbers are used directly as row indexes of the freshly filled lists.
    BankBrowser::fillWithBank(bankA, listA_->model());
    BankBrowser::fillWithBank(bankB, listB_->model());
    listA_->model().setSelectedRow(programA);
    listB_->model().setSelectedRow(programB);
    // The screen and the instrument agree from the start: the step shown is the step sent.
    morphSelected(step);
    // The pad preset is chosen after the morph has been sent.
    padControl()->selectPreset(padPreset);
    listA_->redraw(false);
    listB_->redraw(false);
}

// Sends the scroller's step at most once. The step is clamped to 0 through Generator::LastStep
// before it is asked for. sentStep_ is updated even when morphStep returns null, so the same step
// is not tried again until it changes or morphSelected resets it.
void MorpherPane::stepChanged()
{
    if (stepScroller_->value() == sentStep_)
        return;
    const ProgramPtr p = generator_.morphStep(std::clamp(stepScroller_->value(), 0, Generator::LastStep));
    if (p)
        ProgramTransfer::sendToEditBuffer(session_, *p, true);
    sentStep_ = stepScroller_->value();
}

void MorpherPane::drawGraph()
{
    graph_->drawOnPicture(
        [this](QPainter& g) { filters()->table().drawGraphStep(g, generator_, stepScroller_->value()); });
}

// Handles the scroller's changed signal: sends the new step, then redraws the graph at that step.
void MorpherPane::stepMoved()
{
    stepChanged();
    drawGraph();
}

// Indexes 0-7 fill a whole bank. Any index other than those and the two named buttons leaves the
// rows as they were. The selection is always cleared, so no morph is computed until a row is
// chosen again.
void MorpherPane::fillList(ProgramGrid* list, int index)
{
    if (index >= 0 && index <= 7)
        BankBrowser::fillWithBank(index, list->model());
    else if (index == ArpsButton)
        BankBrowser::fillWithArpeggiated(session_.bankImage(), list->model());
    else if (index == CategoryButton)
        BankBrowser::fillFromCategoryMenu(session_, commands_.menuPresenter(), list->model());
    list->model().setSelectedRow(-1);
    list->redraw(false);
}

void MorpherPane::selectorAPressed(int index) { fillList(listA_, index); }

void MorpherPane::selectorBPressed(int index) { fillList(listB_, index); }

// With the A reset switch lit, choosing a new A jumps to 0 %, which is pure A; otherwise the
// current step is kept.
void MorpherPane::listAChosen() { morphSelected(resetA_->isOn() ? 0 : stepScroller_->value()); }

// With the B reset switch lit, choosing a new B jumps to 100 %, which is pure B.
void MorpherPane::listBChosen() { morphSelected(resetB_->isOn() ? 100 : stepScroller_->value()); }

// Rebuilds the background only when the widget size differs from the last build. builds_ counts
// the rebuilds.
void MorpherPane::sizeBuffer()
{
    if (width() == bufferWidth_ && height() == bufferHeight_)
        return;
    ++builds_;
    bufferWidth_ = width();
    bufferHeight_ = height();
    buffer_ = QImage(bufferWidth_, bufferHeight_, QImage::Format_ARGB32_Premultiplied);
    QPainter g(&buffer_);
    DrawHelpers::paintPanelBackground(g, bufferWidth_, bufferHeight_);
    g.setPen(QColor(0x60, 0x60, 0x60));
    g.setBrush(Qt::NoBrush);
    // Widths and heights are reduced by one because a one-pixel outline covers one pixel more than
    // the given size; the outer frame therefore spans exactly 615 by 138 pixels.
    g.drawRect(6, 6, 615 - 1, 138 - 1);
    g.drawRect(8, 8, 611 - 1, 134 - 1);
    g.setPen(LabelColour);
    g.setFont(PanelLook::font(QStringLiteral("Helvetica"), 11));
    for (const LedSwitch* led : {resetA_, resetB_})
        PanelLook::drawText(g, QPointF(led->x() + 26, led->y() + 10), QStringLiteral("Reset"));
}

void MorpherPane::paintEvent(QPaintEvent*)
{
    // The cached background is refreshed if needed and copied whole on every paint; child widgets
    // paint over it.
    sizeBuffer();
    QPainter p(this);
    p.drawImage(0, 0, buffer_);
}
