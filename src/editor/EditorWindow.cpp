/*
 * Builds and runs the editor's main window. The constructor makes the body, timers, strip, header,
 * bank pane, wood panels and splash in stacking order, then the menu bar, the command handlers and
 * the session observers. opened() sizes the window to the screen, lays it out and starts the
 * splash timer. The splash then starts the edit-buffer request when it ends, and each later
 * activation starts that request again. The generator and morpher panes are built only on first
 * request, and the destructor takes back every handler and link the constructor set.
 */
#include "editor/EditorWindow.h"

#include "files/QuitSaves.h"
#include "platform/RunState.h"
#include "commands/CommandRegistry.h"
#include "editor/EditStrip.h"
#include "editor/EditorPanes.h"
#include "editor/EditorMenus.h"
#include "commands/ProgramCommands.h"
#include "editor/DeviceDisplay.h"
#include "editor/DisplayModes.h"
#include "editor/PageBar.h"
#include "editor/SplashPanel.h"
#include "editor/EditorHeader.h"
#include "editor/WoodSidePanel.h"
#include "generator/BreedingTable.h"
#include "generator/ui/GeneratorPane.h"
#include "midi/TouchSliders.h"
#include "midi/InstrumentSysex.h"
#include "params/ui/ParamControl.h"
#include "midi/MidiSession.h"
#include "model/DeviceLines.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QUrl>

namespace {

// The body of the window: the dark ground beneath every pane; every resize lays the window out.
class Body : public QWidget {
public:
    explicit Body(EditorWindow& window) : QWidget(&window), window_(window)
    {
        // paintEvent fills the whole rectangle, so Qt need not clear the background before
        // painting.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0x29, 0x29, 0x29));
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        // Resizes also arrive while the constructor is still running; splashTimer_ is made after
        // the strip, header, bank pane and wood panels, so a non-null timer means those exist for
        // the layout.
        if (window_.splashTimer()) // once the window's controls exist (its timers come last)
            DisplayModes::layOutWindow(window_);
    }

private:
    EditorWindow& window_;
};

} // namespace

const char* const EditorWindow::HelpAddress = VIR2_HELP_PAGE;

// --- the window ---

void EditorWindow::useApplication(const platform::RunState& run, QuitSaveList& quitSaves)
{
    run_ = &run;
    quitSaves_ = &quitSaves;
    // The generator's and the morpher's settings are kept at quit too, while the window lives.
    for (const int channel : {BreedingTable::GeneratorChannel, BreedingTable::MorpherChannel})
        quitSaves.add(BreedingTable::settingsFileName(channel), [window = QPointer<EditorWindow>(this), channel](QString* error) {
            // The QPointer turns null once the window is destroyed, so a save run after that
            // counts as done without touching the window.
            const bool ok = !window || DisplayModes::saveGeneratorSettings(*window, channel);
            // The error text is written only when the caller passes a place for it.
            if (!ok && error)
                *error = QStringLiteral("could not be written");
            return ok;
        });
}

// The exact 1200 test comes first: 1200 gives 1200, 1300 gives 1254, 1253 and 1100 both give 1024.
int EditorWindow::widthForScreen(int W)
{
    if (W == 1200)
        return 1200;
    if (W >= FullWidth)
        return FullWidth;
    return DesignWidth;
}

EditorWindow::EditorWindow(const EditorContext& context, const EditorPanes& panes) : context_(context), panes_(panes)
{
    setWindowTitle(QStringLiteral("Tavrin"));
    setFocusPolicy(Qt::StrongFocus);
    body_ = new Body(*this);
    body_->setMinimumSize(380, 64);
    body_->setMaximumSize(3000, 1050);
    setCentralWidget(body_);

    // Controls in creation order: a later one lies above an earlier one.
    editBufferRequestTimer_ = new QTimer(this);
    editBufferRequestTimer_->setSingleShot(true);
    editBufferRequestTimer_->setInterval(100);
    connect(editBufferRequestTimer_, &QTimer::timeout, this, &EditorWindow::editBufferTimerFired);
    editStrip_ = panes_.makeEditStrip(context_, *this, body_);
    editStrip_->setGeometry(20, 231, 1024, 700);
    header_ = new EditorHeader(body_);
    header_->setGeometry(6, 0, 992, 100);
    connect(header_->deviceDisplay(), &DeviceDisplay::renameRequested, this,
            [this] { ProgramCommands::renameEditBuffer(context_.session, context_.commands); });
    header_->pageBar()->setActions({
        .showPage = [this](int page) { editStrip_->showPage(page); },
        .showBanks = [this] { DisplayModes::switchDisplayMode(*this, DisplayModes::BankMode); },
        .showLastChanged = [this] { editStrip_->showLastChangedPage(); },
        .showEditor = [this] {
            // Only a hidden strip causes a switch, so asking for the editor while it already shows
            // changes nothing.
            if (editStrip_->isHidden())
                DisplayModes::switchDisplayMode(*this, DisplayModes::EditorMode);
        },
    });
    programBrowser_ = panes_.makeBankPane(body_);
    programBrowser_->setGeometry(-42, 219, 678, 628);
    // The bank pane starts hidden; bankPaneUp reads this state.
    programBrowser_->setVisible(false);
    // The genetics and the morpher panes come here when first asked for.
    leftWood_ = new WoodSidePanel(*this, body_);
    leftWood_->move(1189, 64);
    rightWood_ = new WoodSidePanel(*this, body_);
    rightWood_->move(1234, 64);
    rightWood_->setSide(1); // the right panel's open handler
    splashTimer_ = new QTimer(this);
    splashTimer_->setSingleShot(true);
    splashTimer_->setInterval(200);
    connect(splashTimer_, &QTimer::timeout, this, &EditorWindow::startSplash);
    // The splash brings the window to the front as it ends and then starts the first request.
    splash_ = panes_.makeSplash(body_, [this] { editBufferRequestTimer_->start(); });

    installMenuBar();
    registerTargets();
    // The device display first, then the strip's panels, as a shown program reaches them.
    EditSession& session = context_.session;
    observe(session);
    // The strip observes the session only if the pane factory made one that is an EditObserver.
    if (auto* panels = dynamic_cast<EditObserver*>(editStrip_))
        panels->observe(session);
    session.setView(this);
    context_.midi.sliders().setPanel(editStrip_->sliderPanel());
}

EditorWindow::~EditorWindow()
{
    // The view is cleared only if the session still names this window, so a view set by someone
    // else is kept.
    if (EditSession* session = observed(); session && &session->view() == this)
        session->setView(nullptr);
    EditObserver::leave();
    // What the window's destruction still sends the strip (its hide) finds the window gone.
    editStrip_->leaveWindow();
    context_.midi.sliders().setPanel(nullptr);
    CommandRegistry& commands = context_.commands;
    // Clearing the handlers keeps later commands from calling into a destroyed window.
    commands.showMainWindow.setHandler(nullptr);
    commands.editorDisplayMode.setHandler(nullptr);
    commands.editorPage.setHandler(nullptr);
    commands.lastChangedPage.setHandler(nullptr);
    commands.requestEditBuffer.setHandler(nullptr);
}

GeneratorPane* EditorWindow::placePane(GeneratorPane* pane, QRect place, int channel)
{
    // A pane hidden before it existed is built at ParkedTop, where hiding would have moved it.
    if (parkedUnbuilt(channel))
        place.moveTop(DisplayModes::ParkedTop);
    pane->setGeometry(place);
    pane->setVisible(false);
    // A widget made later lies above earlier siblings, so without this a pane built on demand
    // would cover the wood panels and the splash.
    pane->stackUnder(leftWood_); // below the wood panels and the splash, as if built with the others
    return pane;
}

GeneratorPane* EditorWindow::generatorPane()
{
    // The pane is built once, on the first call; builtGeneratorPane returns null until then.
    if (!generatorPane_)
        generatorPane_ =
            placePane(panes_.makeGeneratorPane(body_), {1036, -57, 172, 117}, BreedingTable::GeneratorChannel);
    return generatorPane_;
}

GeneratorPane* EditorWindow::morpherPane()
{
    if (!morpherPane_)
        morpherPane_ = placePane(panes_.makeMorpherPane(body_), {-52, -57, 162, 117}, BreedingTable::MorpherChannel);
    return morpherPane_;
}

int EditorWindow::bodyWidth() const { return body_->width(); }
int EditorWindow::bodyHeight() const { return body_->height(); }

void EditorWindow::registerTargets()
{
    CommandRegistry& commands = context_.commands;
    commands.showMainWindow.setHandler([this] {
        show();
        raise();
        activateWindow();
    });
    commands.editorDisplayMode.setHandler(
        [this](CommandTargets::DisplayMode mode) { DisplayModes::switchDisplayMode(*this, mode); });
    commands.editorPage.setHandler([this](int page) { editStrip_->showPage(page); });
    commands.lastChangedPage.setHandler([this] { editStrip_->showLastChangedPage(); });
    commands.requestEditBuffer.setHandler([this] { requestEditBuffer(); });
}

void EditorWindow::requestEditBuffer()
{
    InstrumentSysex::requestDump(context_.midi, context_.session, DumpRequest::EditBuffer);
}

// --- open, activation, timers ---

void EditorWindow::opened()
{
    setAttribute(Qt::WA_StyledBackground, true);
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen the design width is used, which widthForScreen keeps at 1024.
    const int W = screen ? screen->availableGeometry().width() : DesignWidth;
    // The body below the menu bar gets its laid-out size.
    resize(widthForScreen(W), DesignHeight + menuBar()->sizeHint().height());
    body_->resize(widthForScreen(W), DesignHeight);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x2A, 0x2A, 0x2A));
    setPalette(pal);
    menuBar()->setVisible(true);
    editStrip_->hideGroupPanels();
    editStrip_->hideSequencer();
    DisplayModes::layOutWindow(*this);
    context_.session.buffer().showAsStored(context_.session);
    editStrip_->showPage(0);
    // The splash starts 200 ms later; its end then starts the edit-buffer request.
    splashTimer_->start();
}

void EditorWindow::activated()
{
    // The first activation comes with the opening, whose splash already leads to a request, so
    // only later activations start one.
    if (firstActivationPending_)
        firstActivationPending_ = false;
    else
        editBufferRequestTimer_->start();
    // Focus on the window lets typed keys reach keyPressEvent.
    setFocus(Qt::ActiveWindowFocusReason);
}

void EditorWindow::editBufferTimerFired() { requestEditBuffer(); }

void EditorWindow::cancelEditBufferRequest() { editBufferRequestTimer_->stop(); }

void EditorWindow::cancelSplash() { splashTimer_->stop(); }

void EditorWindow::startSplash()
{
    // Without a splash panel the timer's firing does nothing.
    if (splash_)
        splash_->showSplash(bodyWidth(), bodyHeight());
}

void EditorWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Home) {
        // nothing
    } else if (event->key() == Qt::Key_Escape) {
        // Escape leaves full screen, and the menu bar is shown again whenever the window is no
        // longer full screen.
        if (isFullScreen())
            showNormal();
        menuBar()->setVisible(!isFullScreen());
    } else {
        // Every other key's text, empty for keys that type nothing, goes to the computer-keyboard
        // piano command.
        context_.commands.playComputerKey(event->text());
    }
    // Every key, played or not, is marked ignored.
    event->ignore(); // no key counts as handled
}

bool EditorWindow::quitUnderWay() const { return quitting_ || (run_ && run_->quitting()); }

void EditorWindow::closeEvent(QCloseEvent* event)
{
    // Closing is refused until either quit mark is set.
    if (quitUnderWay())
        event->accept();
    else
        event->ignore();
}

// --- the model's view of the editor ---

void EditorWindow::replaced(Origin)
{
    // With no observed session the display keeps what it shows.
    if (EditSession* session = observed()) {
        const DeviceLines lines = deviceLinesOf(*session);
        header_->deviceDisplay()->showProgram(lines.name, lines.category, lines.slot);
    }
}

void EditorWindow::setOnline(bool online) { header_->deviceDisplay()->setOnline(online); }

// --- the menu bar ---

QAction* EditorWindow::menuAction(const QString& name) const
{
    // The map is ordered case-sensitively, so a name in other letter case needs this linear scan;
    // the first match in map order is returned.
    for (const auto& [n, action] : actions_)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return action;
    return nullptr;
}

bool EditorWindow::runMenuCommand(const QString& name) { return MenuTable::run(EditorMenus::entries(), name, *this); }

void EditorWindow::installMenuBar()
{
    actions_ = MenuTable::build(menuBar(), EditorMenus::entries(), *this);
    menuBar()->setVisible(true);
}

// isHidden reports the pane's own hidden state, true only when it was hidden explicitly, even
// while the window itself is not shown.
bool EditorWindow::bankPaneUp() const { return !programBrowser_->isHidden(); }
