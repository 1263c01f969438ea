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

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QUrl>

namespace {

// The body of the window: the dark ground beneath every pane; every resize lays the window out.
class Body : public QWidget {
public:
    explicit Body(QWidget* parent) : QWidget(parent)
    {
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
        const EditorWindow* window = EditorWindow::existing();
        if (window && window->splashTimer) // once the window's controls exist (its timers come last)
            DisplayModes::layOutWindow();
    }
};

} // namespace

const char* const EditorWindow::HelpAddress = VIR2_HELP_PAGE;

// --- the window ---

void EditorWindow::useApplication(const RunState& run, QuitSaveList& quitSaves)
{
    run_ = &run;
    quitSaves_ = &quitSaves;
    // The generator's and the morpher's settings are kept at quit too.
    for (const int channel : {BreedingTable::GeneratorChannel, BreedingTable::MorpherChannel})
        quitSaves.add(BreedingTable::settingsFileName(channel), [channel](QString* error) {
            const bool ok = DisplayModes::saveGeneratorSettings(channel);
            if (!ok && error)
                *error = QStringLiteral("could not be written");
            return ok;
        });
}

int EditorWindow::widthForScreen(int W)
{
    if (W == 1200)
        return 1200;
    if (W > 1253)
        return 1254;
    return DesignWidth;
}

EditorWindow::EditorWindow(const EditorContext& context, const EditorPanes& panes) : context_(context), panes_(panes)
{
    claim(); // before its controls are built: they find the window
    setWindowTitle(QStringLiteral("Tavrin"));
    setFocusPolicy(Qt::StrongFocus);
    body_ = new Body(this);
    body_->setMinimumSize(380, 64);
    body_->setMaximumSize(3000, 1050);
    setCentralWidget(body_);

    // Controls in creation order: a later one lies above an earlier one.
    editBufferRequestTimer = new QTimer(this);
    editBufferRequestTimer->setSingleShot(true);
    editBufferRequestTimer->setInterval(100);
    connect(editBufferRequestTimer, &QTimer::timeout, this, &EditorWindow::editBufferTimerFired);
    editStrip = panes_.makeEditStrip(context_, body_);
    editStrip->setGeometry(20, 231, 1024, 700);
    header = new EditorHeader(body_);
    header->setGeometry(6, 0, 992, 100);
    connect(header->deviceDisplay, &DeviceDisplay::renameRequested, this,
            [this] { ProgramCommands::renameEditBuffer(context_.session, context_.commands); });
    header->pageBar->setActions({
        .showPage = [this](int page) { editStrip->showPage(page); },
        .showBanks = [] { DisplayModes::switchDisplayMode(DisplayModes::BankMode); },
        .showLastChanged = [this] { editStrip->showLastChangedPage(); },
        .showEditor = [this] {
            if (editStrip->isHidden())
                DisplayModes::switchDisplayMode(DisplayModes::EditorMode);
        },
    });
    programBrowser = panes_.makeBankPane(body_);
    programBrowser->setGeometry(-42, 219, 678, 628);
    programBrowser->setVisible(false);
    // The genetics and the morpher panes come here when first asked for.
    leftWood = new WoodSidePanel(body_);
    leftWood->move(1189, 64);
    rightWood = new WoodSidePanel(body_);
    rightWood->move(1234, 64);
    rightWood->side = 1; // the right panel's open handler
    splashTimer = new QTimer(this);
    splashTimer->setSingleShot(true);
    splashTimer->setInterval(200);
    connect(splashTimer, &QTimer::timeout, this, &EditorWindow::startSplash);
    // The splash brings the window to the front as it ends and then starts the first request.
    splash = panes_.makeSplash(body_, [this] { editBufferRequestTimer->start(); });

    installMenuBar();
    registerTargets();
    // The device display first, then the strip's panels, as a shown program reaches them.
    EditSession& session = context_.session;
    observe(session);
    if (auto* panels = dynamic_cast<EditObserver*>(editStrip))
        panels->observe(session);
    session.setView(this);
    context_.midi.sliders().setPanel(editStrip->sliderPanel());
}

EditorWindow::~EditorWindow()
{
    SingleWindow<EditorWindow>::leave();
    if (EditSession* session = observed(); session && &session->view() == this)
        session->setView(nullptr);
    EditObserver::leave();
    context_.midi.sliders().setPanel(nullptr);
    CommandRegistry& commands = context_.commands;
    commands.showMainWindow.setHandler(nullptr);
    commands.editorDisplayMode.setHandler(nullptr);
    commands.editorPage.setHandler(nullptr);
    commands.lastChangedPage.setHandler(nullptr);
    commands.requestEditBuffer.setHandler(nullptr);
    // The layout width goes with the window.
    context_.session.flags().editWidth = 0;
}

GeneratorPane* EditorWindow::placePane(GeneratorPane* pane, QRect place, int channel)
{
    if (parkedUnbuilt(channel))
        place.moveTop(DisplayModes::ParkedTop);
    pane->setGeometry(place);
    pane->setVisible(false);
    pane->stackUnder(leftWood); // below the wood panels and the splash, as if built with the others
    return pane;
}

GeneratorPane* EditorWindow::generatorPane()
{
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
    commands.editorDisplayMode.setHandler([](CommandTargets::DisplayMode mode) { DisplayModes::switchDisplayMode(mode); });
    commands.editorPage.setHandler([this](int page) { editStrip->showPage(page); });
    commands.lastChangedPage.setHandler([this] { editStrip->showLastChangedPage(); });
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
    const int W = screen ? screen->availableGeometry().width() : DesignWidth;
    // The body below the menu bar gets the designed size.
    resize(widthForScreen(W), DesignHeight + menuBar()->sizeHint().height());
    body_->resize(widthForScreen(W), DesignHeight);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x2A, 0x2A, 0x2A));
    setPalette(pal);
    menuBar()->setVisible(true);
    editStrip->hideGroupPanels();
    editStrip->hideSequencer();
    DisplayModes::layOutWindow();
    context_.session.buffer().showAsStored(context_.session);
    editStrip->showPage(0);
    splashTimer->start();
}

void EditorWindow::activated()
{
    if (firstActivationPending)
        firstActivationPending = false;
    else
        editBufferRequestTimer->start();
    setFocus(Qt::ActiveWindowFocusReason);
}

void EditorWindow::editBufferTimerFired() { requestEditBuffer(); }

void EditorWindow::startSplash()
{
    if (splash)
        splash->showSplash(bodyWidth(), bodyHeight());
}

bool EditorWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        activated();
    return QMainWindow::event(event);
}

void EditorWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Home) {
        // nothing
    } else if (event->key() == Qt::Key_Escape) {
        if (isFullScreen())
            showNormal();
        menuBar()->setVisible(!isFullScreen());
    } else {
        context_.commands.playComputerKey(event->text());
    }
    event->ignore(); // no key counts as handled
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    if (quitting_ || (run_ && run_->quitting()))
        event->accept();
    else
        event->ignore();
}

// --- the model's view of the editor ---

void EditorWindow::replaced(Origin)
{
    if (EditSession* session = observed()) {
        const DeviceLines lines = deviceLinesOf(*session);
        header->deviceDisplay->showProgram(lines.name, lines.category, lines.slot);
    }
}

void EditorWindow::setOnline(bool online) { header->deviceDisplay->setOnline(online); }

// --- the menu bar ---

QAction* EditorWindow::menuAction(const QString& name) const
{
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

bool EditorWindow::bankPaneUp() const { return !programBrowser->isHidden(); }
