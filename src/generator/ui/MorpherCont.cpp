/*
 * Drives the morph panel. It holds two program grids (A and B), each refilled by its own row of
 * selector buttons, a 0-100 % slider and a graph screen. Choosing a row in either grid calls
 * SetPrograms. SetPrograms copies both chosen slots into the filter panel's generator object, runs
 * the morph and, if that succeeds, names the pair in three labels and moves the slider to a
 * starting step. That step's morphed program is then sent and the graph redrawn. Moving the slider
 * sends Generator::Morphers at the slider value. SlidTag holds the step last sent, so an unchanged
 * step is not sent twice.
 */
#include "generator/ui/MorpherCont.h"

#include "banks/Bank_Module.h"
#include "commands/CommandRegistry.h"
#include "controls/DrawHelpers.h"
#include "controls/LedCheckClass.h"
#include "controls/LscrollClass.h"
#include "controls/PanelLook.h"
#include "controls/QrvBut.h"
#include "controls/QrvGridCont.h"
#include "generator/Generator.h"
#include "generator/ui/GenFilters_cont.h"
#include "generator/ui/PadControl.h"
#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "model/ZZZZZ_programs.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

// The top of both grids. ResizeMe derives the grids' height from it.
constexpr int ListTop = 246;
const QColor LabelColour(0xF7, 0xF7, 0xF7);

// A bank-selector button of row A and of row B: index, left of A, left of B, top, width of A,
// width of B.
struct SelectorPlace {
    // The buttons form three rows, at tops 175, 196 and 217. For example, index 11 sits at left 53
    // with width 83 in row A, and at left 450 with width 82 in row B.
    int index, leftA, leftB, topA, topB, widthA, widthB;
};
constexpr SelectorPlace SelectorPlaces[] = {
    {0, 11, 408, 175, 175, 50, 50},  {1, 64, 461, 175, 175, 50, 50},  {2, 117, 514, 175, 175, 50, 50},
    {3, 170, 567, 175, 175, 50, 50}, {4, 11, 408, 196, 196, 50, 50},  {5, 64, 461, 196, 196, 50, 50},
    {6, 117, 514, 196, 196, 50, 50}, {7, 170, 567, 196, 196, 50, 50}, {10, 11, 408, 217, 217, 40, 40},
    {11, 53, 450, 216, 217, 83, 82},
};

// The index itself is shown, not index + 1: 3 gives "U - 3" and 4 gives "F - 4".
QString selectorCaption(int index)
{
    if (index == MorpherCont::ArpsButton)
        return QStringLiteral("Arps");
    if (index == MorpherCont::CategoryButton)
        return QStringLiteral("By Category");
    return (index < 4 ? QStringLiteral("U - ") : QStringLiteral("F - ")) + QString::number(index);
}

// The labels take the whole room between the two groups of list buttons, wider than the
// design's 163 pixels, and a long text is drawn smaller: a slot label and a name of the full
// 20 characters then show whole.
constexpr int LabelLeft = 224;
constexpr int LabelWidth = 182;
constexpr int LabelTextSize = 12;
constexpr int LabelSmallestText = 9;

QLabel* makeLabel(QWidget* parent, int top)
{
    // Each label shows "Morph" until the first successful SetPrograms replaces its text.
    auto* l = new QLabel(QStringLiteral("Morph"), parent);
    l->setGeometry(LabelLeft, top, LabelWidth, 16);
    l->setFont(PanelLook::font(QStringLiteral("System"), LabelTextSize, true));
    l->setStyleSheet(QStringLiteral("color: #F7F7F7; background: transparent;"));
    return l;
}

// Shows a text in a label, smaller where the design's size would not hold it whole.
void showWhole(QLabel* label, const QString& text)
{
    // Fitting starts from the design font every time. A shorter text therefore gets the full size
    // back after a long one was shrunk.
    const QFont design = PanelLook::font(QStringLiteral("System"), LabelTextSize, true);
    label->setFont(PanelLook::fittingFont(design, text, LabelWidth, LabelSmallestText));
    label->setText(text);
}

LedCheckClass* makeLed(QWidget* parent, int left, const QString& tip)
{
    auto* led = new LedCheckClass(parent);
    // Both LEDs share top 221 and height 13. The background paints "Reset" 26 pixels to the right
    // of each.
    led->setGeometry(left, 221, 76, 13);
    led->setToolTip(tip);
    return led;
}

int rowBank(const QrvGridCont* list)
{
    const auto& m = list->model();
    // Gives -1 when no row is chosen (Row -1) or the row lies past BN. SetPrograms treats -1 as no
    // choice.
    return m.Row >= 0 && m.Row < int(m.BN.size()) ? m.BN[std::size_t(m.Row)] : -1;
}

int rowProgram(const QrvGridCont* list)
{
    const auto& m = list->model();
    return m.Row >= 0 && m.Row < int(m.PR.size()) ? m.PR[std::size_t(m.Row)] : -1;
}

// The slot label, two blanks and the trimmed name of a bank slot.
QString programLabel(const BankImage& banks, int bank, int program)
{
    const P2_programPtr p = banks.slot(bank, program);
    // A missing or unusable slot gives only the formatted slot label followed by two blanks.
    const QString name = p && p->OK() ? QString::fromLatin1(p->Name()).trimmed() : QString();
    return Declaration_Module::FormatPrg(bank, program) + QStringLiteral("  ") + name;
}

} // namespace

void MorphScreenClass::setBounds(int left, int top, int width, int height)
{
    setGeometry(left, top, width, height);
    // The image matches the screen's size and starts transparent. drawGraph paints into it, and
    // paintEvent only copies it out.
    PPP = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    PPP.fill(Qt::transparent);
}

void MorphScreenClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, PPP);
}

MorpherCont::MorpherCont(const GeneratorPaneContext& context, QWidget* parent)
    : FiltersPadPane(parent), generator_(context.generator), session_(context.session),
      commands_(context.commands), notices_(context.notices)
{
    resize(1000, 632);
    GFT = new GenFilters_cont(context, this);
    GFT->setGeometry(629, 0, 378, 620);
    // A change in the filters reruns the morph at the slider's current step.
    connect(GFT, &GenFilters_cont::Changed, this, [this] { SetPrograms(SCR->Value); });

    SCR = new LscrollClass(this);
    SCR->setGeometry(172, 150, 280, 16);
    SCR->Orient = 1;
    // The slider runs from 0 to 100 in pages of 10, and its caption reads like "50 %".
    SCR->Max = 100;
    SCR->LargeChange = 10;
    SCR->Value = 0;
    SCR->GetCaption = [this] { return QString::number(SCR->Value) + QStringLiteral(" %"); };
    connect(SCR, &LscrollClass::Changed, this, &MorpherCont::SCR_Changed);

    // Each of the ten places yields one button in BUT_A and one in BUT_B, both keyed by the
    // place's index.
    for (const SelectorPlace& s : SelectorPlaces) {
        for (bool a : {true, false}) {
            auto* b = new QrvBut(this);
            b->Index = s.index;
            b->setGeometry(a ? s.leftA : s.leftB, a ? s.topA : s.topB, a ? s.widthA : s.widthB, 18);
            b->SetMe(QString(), 202);
            b->SetCaption(selectorCaption(s.index));
            if (a) {
                connect(b, &QrvBut::Changed, this, [this, i = s.index] { BUT_A_Changed(i); });
                BUT_A[s.index] = b;
            } else {
                connect(b, &QrvBut::Changed, this, [this, i = s.index] { BUT_B_Changed(i); });
                BUT_B[s.index] = b;
            }
        }
    }

    for (bool a : {true, false}) {
        auto* list = new QrvGridCont(context.clicks, this);
        list->Style = 1;
        list->setSlotDrag(Bank_Module::exchangeDrag(session_));
        list->setGeometry(a ? 10 : 407, ListTop, 210, 222);
        list->GetCaption = [this, list](int row, int column) {
            const auto& m = list->model();
            if (row < 0 || row >= int(m.BN.size()) || row >= int(m.PR.size()))
                return QString();
            return Bank_Module::SlotCaption(session_, m.BN[std::size_t(row)], m.PR[std::size_t(row)], column);
        };
        list->Open();
        // Both grids start empty with no chosen row. OpenMe fills them.
        list->model().setRows({}, {});
        list->model().Row = -1;
        connect(list, &QrvGridCont::ValueChanged, this,
                a ? &MorpherCont::PrGA_ValueChanged : &MorpherCont::PrGB_ValueChanged);
        (a ? PrGA : PrGB) = list;
    }

    PadC = new PadControl(context.entries, context.commands.menuPresenter(), this);
    PadC->setGeometry(221, 247, 184, 360);

    ResetMBut = makeLed(this, 145, QStringLiteral("If enabled, selecting preset will reset to 0%"));
    ResetDBut = makeLed(this, 542, QStringLiteral("If enabled, selecting preset will reset to 100%"));
    mLabelT = makeLabel(this, 175);
    mLabelM = makeLabel(this, 195);
    mLabelB = makeLabel(this, 215);

    Morph_Screen = new MorphScreenClass(this);
    Morph_Screen->setBounds(10, 10, 607, 130);

    // Opening: both reset switches lit; the background is built at the first paint.
    ResetMBut->Value = true;
    ResetDBut->Value = true;
}

MorpherCont::~MorpherCont() = default;

void MorpherCont::OpenMe()
{
    Loaded = true;
    // The graph area is given the same rectangle as Morph_Screen's bounds (10, 10, 607, 130).
    GFT->GEN_OBJ->mh_InitializeMe(10, 10, 607, 130);
    Bank_Module::Populate_Bank(0, PrGA->model());
    Bank_Module::Populate_Bank(0, PrGB->model());
    // Shows bank 4 in both grids, with row 50 chosen in A and row 93 in B. It then morphs at step
    // 41 and sets pad preset 1.
    SetMorphPreset(4, 50, 4, 93, 41, 1);
}

void MorpherCont::ResizeMe(int height)
{
    if (height < 10)
        return;
    resize(width(), height);
    // The grid height is the panel height minus the grids' top (246) minus 10. For example, 632
    // gives 376.
    const int listHeight = height - ListTop - 10;
    if (listHeight < 10)
        return;
    PrGA->resize(PrGA->width(), listHeight);
    PrGB->resize(PrGB->width(), listHeight);
    GFT->ResizeMe(height);
}

void MorpherCont::SetPrograms(int step)
{
    const int bankA = rowBank(PrGA), programA = rowProgram(PrGA);
    const int bankB = rowBank(PrGB), programB = rowProgram(PrGB);
    // Does nothing until both grids have a chosen row within their models.
    if (bankA < 0 || programA < 0 || bankB < 0 || programB < 0)
        return;
    GeneratParClass& gen = *GFT->GEN_OBJ;
    const BankImage& banks = session_.bankImage();
    // An empty slot yields a fresh empty program rather than null.
    auto copyOf = [&banks](int bank, int program) {
        auto p = std::make_shared<P2_program>();
        if (const P2_programPtr source = banks.slot(bank, program))
            p->CopyFrom(*source);
        return p;
    };
    // The previous pair is kept aside so that a refused morph can put it back.
    P2_programPtr keptA = std::exchange(gen.MOM_P2, copyOf(bankA, programA));
    P2_programPtr keptB = std::exchange(gen.DAD_P2, copyOf(bankB, programB));
    // An unusable A or B leaves the previous morph (the generator tells the user why), and with
    // it the pair that the graph draws.
    if (!gen.Morph_Function(generator_, notices_)) {
        gen.MOM_P2 = std::move(keptA);
        gen.DAD_P2 = std::move(keptB);
        return;
    }
    // The labels name the pair whose morph is now computed (never a pair that was refused).
    showWhole(mLabelT, programLabel(banks, bankA, programA));
    showWhole(mLabelM, QStringLiteral(" to -> "));
    showWhole(mLabelB, programLabel(banks, bankB, programB));

    // Both values are set to -1, so the test below passes for any step that SetPosition leaves
    // other than -1. The step is then sent and drawn even when it equals the step sent before.
    SlidTag = -1;
    SCR->Value = -1;
    SCR->SetPosition(step);
    if (SCR->Value != SlidTag) {
        qSv_Change();
        drawGraph();
    }
}

void MorpherCont::SetMorphPreset(int bankA, int programA, int bankB, int programB, int step, int padPreset)
{
    Bank_Module::Populate_Bank(bankA, PrGA->model());
    Bank_Module::Populate_Bank(bankB, PrGB->model());
    // Rows are set directly on the models. SetPrograms is then called explicitly with the wanted
    // step.
    PrGA->model().Row = programA;
    PrGB->model().Row = programB;
    // The screen and the instrument agree from the start: the step shown is the step sent.
    SetPrograms(step);
    PadC->Set_Preset(padPreset);
    PrGA->reDraw(false);
    PrGB->reDraw(false);
}

void MorpherCont::qSv_Change()
{
    if (SCR->Value == SlidTag)
        return;
    // The slider value is clamped to 0..LastStep before indexing Morphers. A null entry sends
    // nothing, but SlidTag is still updated.
    const P2_programPtr& p = generator_.Morphers[std::size_t(std::clamp(SCR->Value, 0, Generator::LastStep))];
    if (p)
        ZZZZZ::Send_Edit_Program(session_, *p, true);
    SlidTag = SCR->Value;
}

void MorpherCont::drawGraph()
{
    QPainter g(&Morph_Screen->PPP);
    // The graph is painted into the screen's image, and update() then schedules the screen's
    // repaint.
    GFT->GEN_OBJ->mh_SetGraph(g, generator_, SCR->Value);
    g.end();
    Morph_Screen->update();
}

void MorpherCont::SCR_Changed()
{
    qSv_Change();
    drawGraph();
}

void MorpherCont::fillList(QrvGridCont* list, int index)
{
    // Indexes 0-7 load a bank. An index not listed here leaves the content as it is, but still
    // clears the chosen row below.
    if (index >= 0 && index <= 7)
        Bank_Module::Populate_Bank(index, list->model());
    else if (index == ArpsButton)
        Bank_Module::Populate_Arp(session_.bankImage(), list->model());
    else if (index == CategoryButton)
        Bank_Module::Populate_Cat_Menu(session_, commands_.menuPresenter(), list->model());
    // Clearing the row means no old row number carries over into the new content.
    list->model().Row = -1;
    list->reDraw(false);
}

void MorpherCont::BUT_A_Changed(int index) { fillList(PrGA, index); }

void MorpherCont::BUT_B_Changed(int index) { fillList(PrGB, index); }

// When the reset LED is lit, choosing an A row restarts at 0 % (and a B row at 100 %). Otherwise
// the current step is kept.
void MorpherCont::PrGA_ValueChanged() { SetPrograms(ResetMBut->Value ? 0 : SCR->Value); }

void MorpherCont::PrGB_ValueChanged() { SetPrograms(ResetDBut->Value ? 100 : SCR->Value); }

void MorpherCont::init_BUFF()
{
    // The background is rebuilt only when the size changes, and builds_ counts the rebuilds.
    if (width() == gWidth && height() == gHeight)
        return;
    ++builds_;
    gWidth = width();
    gHeight = height();
    BUFF = QImage(gWidth, gHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter g(&BUFF);
    Declaration_Module::PaintBackground(g, gWidth, gHeight);
    g.setPen(QColor(0x60, 0x60, 0x60));
    g.setBrush(Qt::NoBrush);
    // Two grey frames, at 6 and 8 pixels from the corner, surround the morph screen's area.
    g.drawRect(6, 6, 615 - 1, 138 - 1);
    g.drawRect(8, 8, 611 - 1, 134 - 1);
    g.setPen(LabelColour);
    g.setFont(PanelLook::font(QStringLiteral("Helvetica"), 11));
    for (const LedCheckClass* led : {ResetMBut, ResetDBut})
        PanelLook::drawText(g, QPointF(led->x() + 26, led->y() + 10), QStringLiteral("Reset"));
}

void MorpherCont::paintEvent(QPaintEvent*)
{
    init_BUFF();
    QPainter p(this);
    p.drawImage(0, 0, BUFF);
}

void MorpherCont::keyPressEvent(QKeyEvent* event)
{
    // Keys that carry text are passed to the commands as a note-on call. The event is ignored in
    // every case, so it still reaches the parent widget.
    if (!event->text().isEmpty()) {
        CommandTargets::Call call;
        call.text = event->text();
        commands_.invoke(CommandTargets::Target::PlayNoteON, call);
    }
    event->ignore();
}
