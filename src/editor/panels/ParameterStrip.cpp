// The edit strip: creation of its panels and editors, the envelope bindings and loaders, the
// routing of values, dropped program files, and the paging of the strip.
#include "editor/panels/ParameterStrip.h"
#include "platform/Settings.h"

#include "controls/ui/PictureScrollBar.h"
#include "controls/ui/PaneScroll.h"
#include "editor/EditorWindow.h"
#include "editor/EditorPanes.h"
#include "editor/DisplayModes.h"
#include "editor/WoodSidePanel.h"
#include "editor/panels/EnvelopeEditor.h"
#include "editor/panels/GroupPanel.h"
#include "editor/panels/PanelGroups.h"
#include "editor/panels/SequencerPane.h"
#include "files/FileDialogs.h"
#include "files/FileTypes.h"
#include "files/DataFiles.h"
#include "midi/TouchSliders.h"
#include "model/EditSession.h"
#include "platform/UserNotice.h"
#include "params/ParamDescription.h"
#include "params/ParameterMap.h"
#include "params/ParameterEntries.h"
#include "params/ParameterEntry.h"
#include "midi/MidiSession.h"
#include "protocol/SysexProtocol.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

#include <algorithm>

namespace {

// The row of the panel table whose panel holds envelope editor `editor`, or null.
const PanelGroups::Row* bindingOf(int editor)
{
    for (const PanelGroups::Row& row : PanelGroups::Rows)
        if (row.panel == editor && row.hasEnvelope())
            return &row;
    return nullptr;
}

// The children with their first place on the strip; a panel's envelope
// editor comes right after it.
struct Child {
    enum Kind { Panel, Envelope, Sequencer, Toolbar } kind;
    int index;
    QRect place;
};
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
    int panel, left, top;
};
constexpr StripPlace Layout[] = {
    {1, 4, 0},      {2, 4, 320},    {15, 4, 480},   {18, 244, 480}, {17, 484, 480},
    {3, 724, 320},  {14, 724, 480}, {4, 964, 0},    {13, 964, 320}, {16, 964, 480},
    {7, 1076, 320}, {5, 1188, 0},   {6, 1188, 160}, {10, 1188, 320}, {11, 1188, 480},
    {8, 1932, 0},   {9, 1932, 320}, {12, 2766, 0},  {21, 2766, 600}, {20, 3720, 0},
    {19, 3924, 20},
};

// The widest a page is: the strip's width in a window of the full width, the narrower of its two
// widths there (the layout's edit width between the side panels, and 2 pixels less as the
// parameter editor comes up from another pane).
constexpr int WidestPage = EditorWindow::FullWidth - 2 * WoodSidePanel::Width - 1 - 2;

constexpr int SequencerPanel = 19;
constexpr int BareGroundPanel = 21; // ground below panel 12, with nothing on it
constexpr int ToolbarHeight = 30;
constexpr int ToolbarWidth = 970;
constexpr int SequencerBottom = 640; // the sequencer editor's bottom on the strip while no shift moves the rows

const Child* childOf(Child::Kind kind, int index)
{
    for (const Child& c : Children)
        if (c.kind == kind && c.index == index)
            return &c;
    return nullptr;
}

} // namespace

// The SLIDERS panel as the touch-slider state sees it (nothing to paint before it is built).
class ParameterStrip::SlidersPanel final : public TouchSliders::SliderPanel {
public:
    explicit SlidersPanel(const ParameterStrip& strip) : strip_(strip) {}
    bool isVisible() const override { return panel() && panel()->shown(); }
    void paintSlider1() override
    {
        if (panel())
            panel()->paintSlider1();
    }
    void paintSlider2() override
    {
        if (panel())
            panel()->paintSlider2();
    }
    void redraw(bool erase) override
    {
        if (panel())
            panel()->redraw(erase);
    }

private:
    GroupPanel* panel() const { return strip_.builtPanel(SlidersGroup); }
    static constexpr int SlidersGroup = 15;
    const ParameterStrip& strip_;
};

// --- creation ---

ParameterStrip::ParameterStrip(const EditorContext& context, EditorWindow& window, SequencerPanes sequencer,
                               QWidget* parent)
    : EditStrip(context.session, context.parameters, window, parent), PanelView(context.parameters), midi_(context.midi),
      notices_(context.notices), settings_(context.settings), sequencer_(std::move(sequencer))
{
    setGeometry(32, 32, 900, 700);
    setAttribute(Qt::WA_NoSystemBackground); // transparent: the window shows between panels
    setFocusPolicy(Qt::NoFocus);

    // The panels a page shows may reach beyond the window: a bar then moves the page across.
    scroll_ = new PaneScroll(this, [this] { return pageWidth(); },
                             [this](int) { placePage(shownPage()); });
    connect(scroll_, &PaneScroll::barShownChanged, this, &ParameterStrip::fitSideScroller);

    // The panels are built when first needed (their page shown, or asked for by number).
    setBuilder([this](int index) { return buildPanel(index); });
    open();
    sliders_ = std::make_unique<SlidersPanel>(*this);
}

SequencerPane* ParameterStrip::sequencerEditor()
{
    if (!sequencerEditor_) {
        const SequencerPanes::Made made = sequencer_.make(this);
        sequencerEditor_ = made.editor;
        sequencerToolbar_ = made.toolbar;
        sequencerEditor_->setGeometry(childOf(Child::Sequencer, 0)->place);
        sequencerEditor_->hide();
        sequencerToolbar_->setGeometry(childOf(Child::Toolbar, 0)->place);
        sequencerToolbar_->hide();
        setSequencer(sequencerEditor_);
        // What the panels would have handed on before it existed is in the edit buffer.
        sequencerEditor_->showAllValues();
        sequencerEditor_->reloadAllSteps();
    }
    return sequencerEditor_;
}

SequencerToolbarPane* ParameterStrip::sequencerToolbar()
{
    sequencerEditor(); // made with the editor
    return sequencerToolbar_;
}

GroupPanel* ParameterStrip::buildPanel(int index)
{
    const Child* place = childOf(Child::Panel, index);
    if (!place)
        return nullptr;
    auto* panel = new GroupPanel(index, session(), midi_, entries(), settings_, this);
    panel->setGeometry(place->place);
    panel->hide();
    panel->lower(); // below the sequencer editor and its toolbar, as every panel
    panel->open();
    if (const Child* envelope = childOf(Child::Envelope, index)) {
        auto* editor = new EnvelopeEditor(index, session(), settings_, panel);
        envelopes_[std::size_t(index)] = editor;
        editor->setGeometry(envelope->place.translated(-panel->pos()));
        editor->hide();
        editor->open();
        if (const PanelGroups::Row* b = bindingOf(index)) {
            const auto& [attack, decay, sustain, release] = b->envelope;
            editor->bindBytes(attack, decay, sustain, release);
        }
    }
    if (const std::optional<QPoint>& at = placed_[std::size_t(index)])
        panel->setPosition(at->x(), at->y());
    return panel;
}

ParameterStrip::~ParameterStrip()
{
    if (midi_.sliders().panel() == sliders_.get())
        midi_.sliders().setPanel(nullptr);
}

EditorPanes::StripFactory ParameterStrip::factory(SequencerPanes sequencer)
{
    return [sequencer = std::move(sequencer)](const EditorContext& context, EditorWindow& window,
                                              QWidget* parent) -> EditStrip* {
        return new ParameterStrip(context, window, sequencer, parent);
    };
}

EnvelopeEditor* ParameterStrip::envelopeEditor(int index) const
{
    if (!bindingOf(index))
        return nullptr;
    groupPanel(index); // the editor comes with its panel
    return envelopes_[std::size_t(index)];
}

TouchSliders::SliderPanel* ParameterStrip::sliderPanel() { return sliders_.get(); }

// --- opening, values, drops ---

void ParameterStrip::open()
{
    setAcceptDrops(true); // single-program files (".p_2p"); envelope editors are bound as built
}

void ParameterStrip::setParameterValue(int parameter, int value, bool send)
{
    ParameterEntry* entry = entries().entry(parameter);
    if (!entry)
        return;
    const int kept = entry->limited(value);
    if (send)
        entry->edit(kept); // the session stores and sends it, and shows it back through this view
    else
        showControlValue(parameter, kept);
}

bool ParameterStrip::pressAt(int, int) { return false; }

void ParameterStrip::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (!pressAt(at.x(), at.y()))
        event->ignore();
}

void ParameterStrip::loadEnvelope(int index, int attack, int decay, int sustain, int release)
{
    EnvelopeEditor* e = envelopeEditor(index);
    if (!e)
        return;
    const Program& edit = session().buffer();
    e->setPointX(1, edit.byteAt(attack));
    e->setPointX(2, edit.byteAt(decay));
    e->setPointY(2, edit.byteAt(sustain));
    e->setPointX(4, edit.byteAt(release));
    e->paintBackground();
    e->redraw(false);
}

void ParameterStrip::loadEnvelope(int envelope)
{
    if (const PanelGroups::Row* b = bindingOf(envelope))
        loadEnvelope(b->panel, b->envelope[0], b->envelope[1], b->envelope[2], b->envelope[3]);
}

void ParameterStrip::setEnvelopeStage(int envelope, int stage, int value)
{
    if (EnvelopeEditor* e = envelopeEditor(envelope))
        e->setStage(stage, value);
}

bool ParameterStrip::dropProgramFile(const FileDialogs::FileDrop& drop)
{
    return FileDialogs::loadDroppedFile(session(), notices_, drop, FileDialogs::DropTarget::Editor, 0);
}

namespace {

// The drop's single-program file, if it holds one.
FileDialogs::FileDrop droppedProgramFile(const QMimeData* data)
{
    return data && data->hasUrls() ? FileDialogs::fileDropOf(data->urls(), FileTypes::singleProgram())
                                   : FileDialogs::FileDrop();
}

} // namespace

void ParameterStrip::dragEnterEvent(QDragEnterEvent* event)
{
    if (!droppedProgramFile(event->mimeData()).path.isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void ParameterStrip::dragMoveEvent(QDragMoveEvent* event)
{
    if (!droppedProgramFile(event->mimeData()).path.isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void ParameterStrip::dropEvent(QDropEvent* event)
{
    const FileDialogs::FileDrop drop = droppedProgramFile(event->mimeData());
    if (drop.path.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    dropProgramFile(drop);
}

// --- the page ---

int ParameterStrip::windowWidth() const
{
    if (const EditorWindow* window = editorWindow(); window && window->editStrip() == this)
        return window->bodyWidth();
    return parentWidget() ? parentWidget()->width() : width();
}

void ParameterStrip::placePage(int page)
{
    const int T = rowShiftInForce();
    for (const StripPlace& s : Layout) {
        panelLefts_[std::size_t(s.panel)] = s.left;
        panelTops_[std::size_t(s.panel)] = T + s.top;
    }

    int origin = 0;
    switch (page) {
    case 1: origin = panelLefts_[4]; break;
    case 2: origin = panelLefts_[5]; break;
    case 3: origin = panelLefts_[8]; break;
    case 4: origin = panelLefts_[12]; break;
    case 5: origin = panelLefts_[20]; break;
    case 6: origin = panelLefts_[19]; break;
    case 7: origin = panelLefts_[0]; break;
    default: origin = 0; break;
    }

    hideSequencer();
    for (EnvelopeEditor* e : envelopes_)
        if (e)
            e->hide();

    // A new page is shown from its origin; the same page laid out again keeps its scrolling.
    if (page != placedPage_)
        scroll_->setOffset(0, false);
    placedPage_ = page;
    const int offset = scroll_->offset();
    const int W = windowWidth();
    pageRight_ = 0;
    pageBottom_ = 0;
    for (int i = 1; i <= LastPanel; ++i) {
        const int x = panelLefts_[std::size_t(i)] - origin;
        const bool shown = x >= 0 && x <= W;
        const int left = shown ? x - offset : x;
        placed_[std::size_t(i)] = QPoint(left, panelTops_[std::size_t(i)]);
        GroupPanel* p = shown ? groupPanel(i) : builtPanel(i); // a hidden panel is not built
        if (!p)
            continue;
        if (shown) {
            p->showPanel();
            pageRight_ = std::max(pageRight_, x + p->width());
            if (i != BareGroundPanel)
                pageBottom_ = std::max(pageBottom_, panelTops_[std::size_t(i)] - T + p->height());
        } else {
            p->hidePanel();
        }
        p->setPosition(left, panelTops_[std::size_t(i)]);
    }

    for (const PanelGroups::Row& b : PanelGroups::Rows) {
        const GroupPanel* p = b.hasEnvelope() ? builtPanel(b.panel) : nullptr;
        if (!p || !p->shown())
            continue;
        EnvelopeEditor* e = envelopeEditor(b.panel);
        const int dx = b.panel == ParameterMap::GroupAmplifier ? 426 : 500;
        e->setBounds(p->placedLeft() + dx, p->placedTop() + 44, EnvelopeWidth, EnvelopeHeight);
        e->show();
        e->raise();
        loadEnvelope(b.panel);
    }

    if (const GroupPanel* sequencer = builtPanel(SequencerPanel); sequencer && sequencer->shown()) {
        SequencerPane* editor = sequencerEditor();
        SequencerToolbarPane* toolbar = sequencerToolbar();
        editor->reloadAllSteps();
        const GroupPanel* wide = groupPanel(WidePanel);
        toolbar->setGeometry(wide->x() + wide->width(), wide->y(), ToolbarWidth, ToolbarHeight);
        toolbar->show();
        toolbar->raise();
        const int top = toolbar->y() + toolbar->height();
        editor->move(toolbar->x(), top);
        editor->placeScroller(); // it still sees its previous height
        // Its bottom moves with the rows, as the rest of the page does, so the side panel's
        // scroller brings it into view too.
        editor->resize(toolbar->width(), std::max(0, T + SequencerBottom - top));
        editor->show();
        editor->raise();
    }

    if (isHidden())
        show();
    scroll_->refresh();
    // The page's rows may reach lower than the last page's: the side panel measures again.
    fitSideScroller();
}

void ParameterStrip::fitSideScroller() const
{
    // The bar takes the strip's lowest pixels: the side panel's scroller makes up for them.
    if (EditorWindow* window = editorWindow(); window && window->rightWood())
        window->rightWood()->fitScroller();
}

void ParameterStrip::showEvent(QShowEvent* event)
{
    EditStrip::showEvent(event);
    fitSideScroller();
}

void ParameterStrip::hideEvent(QHideEvent* event)
{
    EditStrip::hideEvent(event);
    fitSideScroller(); // another pane is up
}

int ParameterStrip::rowsHeight() const { return pageBottom_; }

int ParameterStrip::pageWidth() const { return std::min(pageRight_, WidestPage); }

int ParameterStrip::horizontalBarHeight() const
{
    return scroll_->bar()->isVisibleTo(this) ? PaneScroll::BarHeight : 0;
}

bool ParameterStrip::groupShown(int group) const
{
    const GroupPanel* p = builtPanel(group);
    return p && !p->isHidden();
}

void ParameterStrip::hideGroupPanels()
{
    for (int i = 1; i <= 20; ++i) {
        std::optional<QPoint>& at = placed_[std::size_t(i)];
        GroupPanel* p = builtPanel(i);
        const int top = p ? p->placedTop() : at ? at->y() : 0;
        at = QPoint(DisplayModes::ParkedLeft, top);
        if (p) {
            p->hidePanel();
            p->setPosition(DisplayModes::ParkedLeft, top);
        }
    }
    if (sequencerEditor_)
        sequencerEditor_->hide();
}

void ParameterStrip::hideSequencer()
{
    if (sequencerEditor_)
        sequencerEditor_->hide();
    if (sequencerToolbar_)
        sequencerToolbar_->hide();
}

void ParameterStrip::paintEvent(QPaintEvent*)
{
    // Transparent: nothing of its own is drawn, the window shows between the panels.
}
