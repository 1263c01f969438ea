// The edit strip: creation of its panels and editors, the envelope bindings and loaders, the
// routing of values, dropped program files, and the paging of the strip.
#include "editor/panels/EditACon.h"
#include "platform/Settings.h"

#include "controls/LscrollClass.h"
#include "controls/PaneScroll.h"
#include "editor/EditX.h"
#include "editor/EditorPanes.h"
#include "editor/P2_FunctionsModule.h"
#include "editor/Wood_Class.h"
#include "editor/panels/EnvClass.h"
#include "editor/panels/Group_Class.h"
#include "editor/panels/SequencerPane.h"
#include "files/File_Manager.h"
#include "files/P2_FileTypes.h"
#include "files/VUD_FileL_Module.h"
#include "midi/CC_Slider_Module.h"
#include "model/EditSession.h"
#include "platform/UserNotice.h"
#include "params/QrvVirCont.h"
#include "params/ParameterEntries.h"
#include "midi/MidiSession.h"
#include "protocol/VUD_Protocol.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

#include <algorithm>

namespace {

// One envelope editor's program bytes and NRPN numbers: attack, decay, sustain, release.
struct EnvelopeBinding {
    // The group panel that holds this editor; bindingOf, EnvA and the envelope placement look
    // editors up by this number.
    int editor;
    // Byte numbers of the edit buffer: loadEnvelope reads them and the editor writes its handle
    // moves to them.
    int bytes[4];
    int nrpn[4];
};
// In the order the strip binds them: filter 1, filter 2, amplifier, envelope 4, envelope 5.
constexpr EnvelopeBinding Envelopes[] = {
    {5, {194, 199, 204, 209}, {125, 126, 127, 128}},
    {6, {195, 200, 205, 210}, {136, 137, 138, 139}},
    {2, {196, 201, 206, 211}, {114, 115, 116, 117}},
    {10, {197, 202, 207, 212}, {147, 148, 149, 150}},
    {11, {198, 203, 208, 213}, {158, 159, 160, 161}},
};

// A linear search of the five bindings. It returns null for any panel that has no envelope editor,
// which EnvA and SetEnvelope use to turn such numbers away.
const EnvelopeBinding* bindingOf(int editor)
{
    for (const EnvelopeBinding& b : Envelopes)
        if (b.editor == editor)
            return &b;
    return nullptr;
}

// The children with their first place on the strip; a panel's envelope
// editor comes right after it.
struct Child {
    // index is the group panel number for panels and envelopes, 0 for the sequencer editor and its
    // toolbar.
    enum Kind { Panel, Envelope, Sequencer, Toolbar } kind;
    int index;
    // Strip coordinates at creation; an envelope's rectangle is made relative to its panel when it
    // is built.
    QRect place;
};
// childOf searches this table; every panel number from 1 to 21 has an entry, as do the sequencer
// editor and the toolbar, which SeqE and SeqToolB place without a null check.
constexpr Child Children[] = {
    {Child::Panel, 1, {20, 54, 46, 36}},     {Child::Panel, 2, {78, 54, 41, 36}},
    {Child::Envelope, 2, {86, 65, 24, 14}},  {Child::Panel, 3, {137, 54, 39, 36}},
    {Child::Panel, 4, {188, 54, 40, 36}},    {Child::Panel, 5, {240, 54, 34, 36}},
    {Child::Envelope, 5, {249, 65, 18, 14}}, {Child::Panel, 6, {20, 113, 37, 36}},
    {Child::Envelope, 6, {27, 120, 22, 23}}, {Child::Panel, 7, {78, 113, 38, 36}},
    {Child::Panel, 8, {137, 113, 38, 36}},   {Child::Panel, 9, {188, 113, 40, 36}},
    {Child::Panel, 11, {20, 172, 37, 36}},   {Child::Envelope, 11, {27, 182, 26, 16}},
    {Child::Panel, 12, {78, 172, 38, 36}},   {Child::Panel, 13, {137, 172, 38, 36}},
    {Child::Panel, 14, {188, 172, 40, 36}},  {Child::Panel, 10, {240, 113, 35, 36}},
    {Child::Envelope, 10, {246, 126, 25, 10}}, {Child::Panel, 15, {240, 172, 40, 36}},
    {Child::Panel, 16, {20, 220, 40, 36}},   {Child::Panel, 17, {78, 220, 40, 36}},
    {Child::Panel, 18, {136, 229, 40, 27}},  {Child::Panel, 19, {188, 229, 40, 27}},
    {Child::Panel, 20, {240, 229, 40, 27}},  {Child::Panel, 21, {403, -30, 40, 27}},
    {Child::Sequencer, 0, {306, -39, 85, 28}}, {Child::Toolbar, 0, {110, -21, 40, 15}},
};

// Where each panel lies on the strip (left, and top below the row offset T).
struct StripPlace {
    // top is added to the row offset T in placePage.
    int panel, left, top;
};
// Each panel from 1 to 21 appears once, so placePage sets every position it later reads for them.
constexpr StripPlace Layout[] = {
    {1, 4, 0},      {2, 4, 320},    {15, 4, 480},   {18, 244, 480}, {17, 484, 480},
    {3, 724, 320},  {14, 724, 480}, {4, 964, 0},    {13, 964, 320}, {16, 964, 480},
    {7, 1076, 320}, {5, 1188, 0},   {6, 1188, 160}, {10, 1188, 320}, {11, 1188, 480},
    {8, 1932, 0},   {9, 1932, 320}, {12, 2766, 0},  {21, 2766, 600}, {20, 3720, 0},
    {19, 3924, 20},
};

// While this panel is built and shown, placePage also shows the sequencer editor and its toolbar.
constexpr int SequencerPanel = 19;
// The toolbar is placed against this panel's right edge.
constexpr int WidePanel = 20;
constexpr int ToolbarHeight = 30;
constexpr int ToolbarWidth = 970;
// The sequencer editor's lower edge on the strip.
constexpr int SequencerBottom = 640;

// Returns null when the table holds no such child.
const Child* childOf(Child::Kind kind, int index)
{
    for (const Child& c : Children)
        if (c.kind == kind && c.index == index)
            return &c;
    return nullptr;
}

} // namespace

// The SLIDERS panel as the touch-slider state sees it (nothing to paint before it is built).
class EditACon::SlidersPanel final : public CC_Slider_Module::SliderPanel {
public:
    // The strip owns this object through sliders_, so the reference stays valid for its lifetime.
    explicit SlidersPanel(const EditACon& strip) : strip_(strip) {}
    // An unbuilt panel counts as not visible, and the calls below do nothing for it.
    bool isVisible() const override { return panel() && panel()->IsVisible; }
    void Paint_Slider_1() override
    {
        if (panel())
            panel()->Paint_Slider_1();
    }
    void Paint_Slider_2() override
    {
        if (panel())
            panel()->Paint_Slider_2();
    }
    void reDraw(bool erase) override
    {
        if (panel())
            panel()->reDraw(erase);
    }

private:
    // builtPanel does not build, so slider updates never create the panel.
    Group_Class* panel() const { return strip_.builtPanel(SlidersGroup); }
    static constexpr int SlidersGroup = 15;
    const EditACon& strip_;
};

// --- creation ---

EditACon::EditACon(const EditorContext& context, SequencerPanes sequencer, QWidget* parent)
    : EditStrip(context.session, context.parameters, parent), PanelView(context.parameters), midi_(context.midi),
      notices_(context.notices), settings_(context.settings), sequencer_(std::move(sequencer))
{
    // Only the starting geometry; placePage and the window set the real one later.
    setGeometry(32, 32, 900, 700);
    setAttribute(Qt::WA_NoSystemBackground); // transparent: the window shows between panels
    setFocusPolicy(Qt::NoFocus);

    // The panels a page shows may reach beyond the window: a bar then moves the page across.
    scroll_ = new PaneScroll(this, [this] { return pageRight_; },
                             [this](int) { placePage(shownPage()); });
    // The horizontal bar takes height from the strip, so the side panel's scroller is fitted each
    // time it appears or goes.
    connect(scroll_, &PaneScroll::barShownChanged, this, &EditACon::fitSideScroller);

    // The panels are built when first needed (their page shown, or asked for by number).
    setBuilder([this](int index) { return buildPanel(index); });
    Event_Open();
    // Made last, after the builder is set, since its calls reach panels through builtPanel.
    sliders_ = std::make_unique<SlidersPanel>(*this);
}

SequencerPane* EditACon::SeqE()
{
    // Built on first use and reused afterwards; placePage shows and places it.
    if (!seqE_) {
        seqE_ = sequencer_.makeEditor(this);
        seqE_->setGeometry(childOf(Child::Sequencer, 0)->place);
        seqE_->hide();
        // Registered with the base strip before values are read, so later edits reach it.
        setSequencer(seqE_);
        // What the panels would have handed on before it existed is in the edit buffer.
        seqE_->ParamS_SetValueS();
        seqE_->Sequencer_SetValue_All();
    }
    return seqE_;
}

SequencerToolbarPane* EditACon::SeqToolB()
{
    // Built on first use, hidden until placePage positions it.
    if (!seqToolB_) {
        seqToolB_ = sequencer_.makeToolbar(this);
        seqToolB_->setGeometry(childOf(Child::Toolbar, 0)->place);
        seqToolB_->hide();
    }
    return seqToolB_;
}

Group_Class* EditACon::buildPanel(int index)
{
    const Child* place = childOf(Child::Panel, index);
    // No entry means no panel: numbers outside 1 to 21 give null.
    if (!place)
        return nullptr;
    auto* panel = new Group_Class(index, session(), midi_, entries(), settings_, this);
    panel->setGeometry(place->place);
    panel->hide();
    panel->lower(); // below the sequencer editor and its toolbar, as every panel
    panel->Event_Open();
    // The envelope editor is a child of its panel, so its strip rectangle is moved into the
    // panel's frame: panel 2 at (78, 54) and its editor at (86, 65) give (8, 11).
    if (const Child* envelope = childOf(Child::Envelope, index)) {
        auto* editor = new EnvClass(index, session(), settings_, panel);
        // Indexed by panel number, like the bindings.
        envelopes_[std::size_t(index)] = editor;
        editor->setGeometry(envelope->place.translated(-panel->pos()));
        editor->hide();
        editor->Event_Open();
        if (const EnvelopeBinding* b = bindingOf(index)) {
            editor->InitializePar(b->bytes[0], b->bytes[1], b->bytes[2], b->bytes[3]);
            editor->InitializeNR(b->nrpn[0], b->nrpn[1], b->nrpn[2], b->nrpn[3]);
        }
    }
    // A panel built after a layout takes the place placePage or hideGroupPanels recorded for it
    // while it did not exist.
    if (const std::optional<QPoint>& at = placed_[std::size_t(index)])
        panel->setPosition(at->x(), at->y());
    return panel;
}

EditACon::~EditACon()
{
    // Cleared only if the MIDI session still holds this strip's slider panel, which is destroyed
    // with the strip, so no pointer to it is left behind.
    if (midi_.sliderPanel() == sliders_.get())
        midi_.setSliderPanel(nullptr);
}

EditorPanes::StripFactory EditACon::factory(SequencerPanes sequencer)
{
    // Each call copies the captured sequencer factory into a new strip.
    return [sequencer = std::move(sequencer)](const EditorContext& context, QWidget* parent) -> EditStrip* {
        return new EditACon(context, sequencer, parent);
    };
}

EnvClass* EditACon::EnvA(int index) const
{
    // Null for panels without an envelope.
    if (!bindingOf(index))
        return nullptr;
    // Building the panel builds its editor, so the entry below is set once this returns.
    ParGroupA(index); // the editor comes with its panel
    return envelopes_[std::size_t(index)];
}

CC_Slider_Module::SliderPanel* EditACon::sliderPanel() { return sliders_.get(); }

// --- opening, values, drops ---

void EditACon::Event_Open()
{
    setAcceptDrops(true); // single-program files (".p_2p"); envelope editors are bound as built
}

// The strip handles no clicks itself.
bool EditACon::Event_MouseDown(int, int) { return false; }

void EditACon::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // Ignored, the press goes on to the parent widget.
    if (!Event_MouseDown(at.x(), at.y()))
        event->ignore();
}

// The four byte numbers are read from the edit buffer and go to the same handles as
// EnvClass::SetValueS; the shape is repainted and a screen update scheduled. Does nothing for
// panels without an envelope.
void EditACon::loadEnvelope(int index, int attack, int decay, int sustain, int release)
{
    EnvClass* e = EnvA(index);
    if (!e)
        return;
    const P2_program& edit = session().buffer();
    e->SetValueX(1, edit.Byte(attack));
    e->SetValueX(2, edit.Byte(decay));
    e->SetValueY(2, edit.Byte(sustain));
    e->SetValueX(4, edit.Byte(release));
    e->PaintMeP();
    e->reDraw(false);
}

// Each repeats the byte numbers of its row in Envelopes.
void EditACon::SetEnvelopesFLT1() { loadEnvelope(5, 194, 199, 204, 209); }
void EditACon::SetEnvelopesFLT2() { loadEnvelope(6, 195, 200, 205, 210); }
void EditACon::SetEnvelopesVCA() { loadEnvelope(2, 196, 201, 206, 211); }
void EditACon::SetEnvelopesAUX1() { loadEnvelope(10, 197, 202, 207, 212); }
void EditACon::SetEnvelopesAUX2() { loadEnvelope(11, 198, 203, 208, 213); }

void EditACon::SetEnvelope(int envelope)
{
    // Envelope numbers are panel numbers; others are ignored.
    if (const EnvelopeBinding* b = bindingOf(envelope))
        loadEnvelope(b->editor, b->bytes[0], b->bytes[1], b->bytes[2], b->bytes[3]);
}

void EditACon::EnvSetValue(int envelope, int stage, int value)
{
    // Builds the panel and editor if needed; stage is numbered as EnvClass::SetValue takes it.
    if (EnvClass* e = EnvA(envelope))
        e->SetValue(stage, value);
}

void EditACon::Par_SetValue(int parameter, int value, bool send)
{
    // Unknown parameter numbers are ignored.
    if (QrvVirCont* e = entries().ParV(parameter))
        e->setValue(value, send);
}

bool EditACon::isProgramContent(const QByteArray& content)
{
    return File_Manager::IsProgramFileContent(content);
}

bool EditACon::Event_DropObject(const QString& path)
{
    // Returns what the file manager reports for loading the file into the edit buffer.
    return File_Manager::Drop_File(session(), notices_, path, QString::fromLatin1(File_Manager::DropProgEdit), 0);
}

QString EditACon::droppedProgramFile(const QMimeData* data)
{
    // Only the first URL is looked at.
    if (!data || !data->hasUrls() || data->urls().isEmpty())
        return {};
    const QUrl first = data->urls().first();
    if (!first.isLocalFile())
        return {};
    const QString path = first.toLocalFile();
    // An empty result means the drop is refused.
    return P2_FileTypes::P2_SingleProgram().accepts(path) ? path : QString();
}

void EditACon::dragEnterEvent(QDragEnterEvent* event)
{
    // Checked on enter and on every move, so the cursor shows acceptance across the whole strip.
    if (!droppedProgramFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void EditACon::dragMoveEvent(QDragMoveEvent* event)
{
    if (!droppedProgramFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void EditACon::dropEvent(QDropEvent* event)
{
    const QString path = droppedProgramFile(event->mimeData());
    if (path.isEmpty()) {
        event->ignore();
        return;
    }
    // Accepted before loading, so the drag source sees the drop taken whatever the load reports.
    event->acceptProposedAction();
    Event_DropObject(path);
}

// --- the page ---

int EditACon::windowWidth() const
{
    // The window's body width when this strip is the window's edit pane; otherwise the parent's
    // width, or the strip's own without a parent.
    if (const EditX* window = EditX::existing(); window && window->EdP == this)
        return window->bodyWidth();
    return parentWidget() ? parentWidget()->width() : width();
}

void EditACon::placePage(int page)
{
    // T shifts every row down by EditTop while EditResize is set.
    const int T = EditResize ? EditTop : 0;
    for (const StripPlace& s : Layout) {
        gLeft[std::size_t(s.panel)] = s.left;
        gTop[std::size_t(s.panel)] = T + s.top;
    }

    int origin = 0;
    // A page's origin is the left of the panel that starts it: page 2 starts at panel 5, left
    // 1188. Page 7 uses gLeft[0], which Layout does not set, and other numbers start at 0.
    switch (page) {
    case 1: origin = gLeft[4]; break;
    case 2: origin = gLeft[5]; break;
    case 3: origin = gLeft[8]; break;
    case 4: origin = gLeft[12]; break;
    case 5: origin = gLeft[20]; break;
    case 6: origin = gLeft[19]; break;
    case 7: origin = gLeft[0]; break;
    default: origin = 0; break;
    }

    // Hidden first; only the parts on visible panels are shown again below.
    hideSequencer();
    for (EnvClass* e : envelopes_)
        if (e)
            e->hide();

    // A new page is shown from its origin; the same page laid out again keeps its scrolling.
    if (page != placedPage_)
        scroll_->setOffset(0, false);
    placedPage_ = page;
    const int offset = scroll_->offset();
    const int W = windowWidth();
    pageRight_ = 0;
    // A panel is on the page if its left edge, measured from the origin, lies between 0 and the
    // window's width. On page 2 with a 900-wide window, panel 8 (1932) lies at 744 and shows,
    // panel 12 (2766) at 1578 does not, nor panel 4 (964) at -224. Only shown panels move with the
    // scroll offset.
    for (int i = 1; i <= LastPanel; ++i) {
        const int x = gLeft[std::size_t(i)] - origin;
        const bool shown = x >= 0 && x <= W;
        const int left = shown ? x - offset : x;
        placed_[std::size_t(i)] = QPoint(left, gTop[std::size_t(i)]);
        Group_Class* p = shown ? ParGroupA(i) : builtPanel(i); // a hidden panel is not built
        if (!p)
            continue;
        if (shown) {
            p->ShowMe();
            // The page's extent for the bar: the furthest right edge of any shown panel, measured
            // from the origin.
            pageRight_ = std::max(pageRight_, x + p->width());
        } else {
            p->HideMe();
        }
        // setPosition moves the panel to the recorded place whether shown or hidden.
        p->setPosition(left, gTop[std::size_t(i)]);
    }

    // Only editors whose panel is built and visible are placed, shown and loaded from the buffer.
    for (const EnvelopeBinding& b : Envelopes) {
        const Group_Class* p = builtPanel(b.editor);
        if (!p || !p->IsVisible)
            continue;
        EnvClass* e = EnvA(b.editor);
        const int dx = b.editor == 2 ? 426 : 500;
        // setBounds takes strip coordinates and subtracts the panel's position itself.
        e->setBounds(p->mLeft + dx, p->mTop + 44, EnvelopeWidth, EnvelopeHeight);
        e->show();
        e->raise();
        SetEnvelope(b.editor);
    }

    // The toolbar sits against the right of panel 20, built if needed, and the editor fills from
    // the toolbar's bottom down to SequencerBottom: a toolbar at top 20 and 30 high gives an
    // editor at 50 with height 590.
    if (const Group_Class* sequencer = builtPanel(SequencerPanel); sequencer && sequencer->IsVisible) {
        SequencerPane* editor = SeqE();
        SequencerToolbarPane* toolbar = SeqToolB();
        editor->Sequencer_SetValue_All();
        const Group_Class* wide = ParGroupA(WidePanel);
        toolbar->setGeometry(wide->x() + wide->width(), wide->y(), ToolbarWidth, ToolbarHeight);
        toolbar->show();
        toolbar->raise();
        const int top = toolbar->y() + toolbar->height();
        editor->move(toolbar->x(), top);
        editor->ResizeMe(); // it still sees its previous height
        // A large row offset would leave no room: the editor then has no height at all.
        editor->resize(toolbar->width(), std::max(0, SequencerBottom - top));
        editor->show();
        editor->raise();
    }

    if (isHidden())
        show();
    // Gives the bar the new extent.
    scroll_->refresh();
}

void EditACon::fitSideScroller()
{
    // The bar takes the strip's lowest pixels: the side panel's scroller makes up for them.
    if (EditX* window = EditX::existing(); window && window->WoodR)
        window->WoodR->fitScroller();
}

void EditACon::showEvent(QShowEvent* event)
{
    EditStrip::showEvent(event);
    fitSideScroller();
}

void EditACon::hideEvent(QHideEvent* event)
{
    EditStrip::hideEvent(event);
    fitSideScroller(); // another pane is up
}

int EditACon::horizontalBarHeight() const
{
    // The bar's height while it would show with the strip, else 0.
    return scroll_->bar()->isVisibleTo(this) ? PaneScroll::BarHeight : 0;
}

bool EditACon::groupShown(int group) const
{
    // An unbuilt panel counts as not shown.
    const Group_Class* p = builtPanel(group);
    return p && !p->isHidden();
}

void EditACon::hideGroupPanels()
{
    // Panels 1 to 20 are parked at ParkedLeft, each keeping its top; panel 21 and the toolbar stay
    // as they are. Unbuilt panels get the place recorded, so they appear parked when built.
    for (int i = 1; i <= 20; ++i) {
        std::optional<QPoint>& at = placed_[std::size_t(i)];
        Group_Class* p = builtPanel(i);
        const int top = p ? p->mTop : at ? at->y() : 0;
        at = QPoint(P2_FunctionsModule::ParkedLeft, top);
        if (p) {
            p->HideMe();
            p->setPosition(P2_FunctionsModule::ParkedLeft, top);
        }
    }
    if (seqE_)
        seqE_->hide();
}

void EditACon::hideSequencer()
{
    // Either part may not exist yet.
    if (seqE_)
        seqE_->hide();
    if (seqToolB_)
        seqToolB_->hide();
}

void EditACon::paintEvent(QPaintEvent*)
{
    // Transparent: nothing of its own is drawn, the window shows between the panels.
}
