/*
 * Builds the main editor window and its controls in a fixed creation order that sets their
 * stacking. It routes menu commands, page-bar actions and registered command targets to the strip
 * and the display modes. It observes the edit session to keep the device display current and sends
 * typed keys to note playing. Two single-shot timers drive start-up: TimerIntr shows the intro 200
 * ms after open, and Timer1 requests the edit buffer from the instrument 100 ms after the splash
 * ends or after an activation. The genetics and morpher panes are built on first request. A close
 * is accepted only while quitting.
 */
#include "editor/EditX.h"

#include "files/QuitSaves.h"
#include "platform/RunState.h"
#include "commands/CommandRegistry.h"
#include "editor/EditStrip.h"
#include "editor/EditorPanes.h"
#include "editor/MenuEdit.h"
#include "commands/ModPop.h"
#include "editor/OLEDClass.h"
#include "editor/P2_FunctionsModule.h"
#include "editor/ParBar.h"
#include "editor/SplashPanel.h"
#include "editor/TopFrame.h"
#include "editor/Wood_Class.h"
#include "generator/ui/GeneratorPane.h"
#include "midi/CC_Slider_Module.h"
#include "midi/VUD_MIDI_Module.h"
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
        // The body fills its whole rectangle when painting, so Qt need not erase beneath it.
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
        const EditX* window = EditX::existing();
        if (window && window->TimerIntr) // once the window's controls exist (its timers come last)
            P2_FunctionsModule::ResizeAll();
    }
};

} // namespace

const char* const EditX::HelpAddress = VIR2_HELP_PAGE;

// --- the window ---

void EditX::useApplication(const RunState& run, QuitSaveList& quitSaves)
{
    // Both pointers are stored; closeEvent consults the run state.
    run_ = &run;
    quitSaves_ = &quitSaves;
    // The generator's and the morpher's settings are kept at quit too.
    for (auto [file, channel] : {std::pair{"soundGen.prfn", P2_FunctionsModule::GeneratorChannel},
                                 std::pair{"soundMorph.prfn", P2_FunctionsModule::MorpherChannel}})
        quitSaves.add(QString::fromLatin1(file), [channel](QString* error) {
            // Each quit entry writes one channel's settings; an error text is set only on failure
            // and only when the caller supplied a place for it.
            const bool ok = P2_FunctionsModule::SaveGeneratorSettings(channel);
            if (!ok && error)
                *error = QStringLiteral("could not be written");
            return ok;
        });
}

// Examples: a 1200-pixel screen gives 1200; 1280 gives 1254; 1024 or any width up to 1253 other
// than 1200 gives DesignWidth.
int EditX::widthForScreen(int W)
{
    if (W == 1200)
        return 1200;
    if (W > 1253)
        return 1254;
    return DesignWidth;
}

EditX::EditX(const EditorContext& context, const EditorPanes& panes) : context_(context), panes_(panes)
{
    claim(); // before its controls are built: they find the window
    setWindowTitle(QStringLiteral("Tavrin"));
    setFocusPolicy(Qt::StrongFocus);
    body_ = new Body(this);
    body_->setMinimumSize(380, 64);
    body_->setMaximumSize(3000, 1050);
    setCentralWidget(body_);

    // Controls in creation order: a later one lies above an earlier one.
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &EditX::Timer1_Action);
    EdP = panes_.makeEditStrip(context_, body_);
    // These starting geometries are provisional; the open event lays every control out again.
    EdP->setGeometry(20, 231, 1024, 700);
    DSPL = new TopFrame(body_);
    DSPL->setGeometry(6, 0, 992, 100);
    // A click on the device display renames the edit buffer through the session and the command
    // registry.
    connect(DSPL->OLED, &OLEDClass::renameRequested, this,
            [this] { ModPop::renameEditBuffer(context_.session, context_.commands); });
    DSPL->ParamBar->setActions({
        .showPage = [this](int page) { EdP->ArrangeMe(page); },
        .showBanks = [] { P2_FunctionsModule::OrganizeEdit(P2_FunctionsModule::BankMode); },
        .showLastChanged = [this] { EdP->LastChanged(); },
        .showEditor = [this] {
            // The editor is switched to only when its strip is hidden, so an editor already
            // showing keeps its page.
            if (EdP->isHidden())
                P2_FunctionsModule::OrganizeEdit(P2_FunctionsModule::EditorMode);
        },
    });
    PRBK = panes_.makeBankPane(body_);
    PRBK->setGeometry(-42, 219, 678, 628);
    PRBK->setVisible(false);
    // The genetics and the morpher panes come here when first asked for.
    WoodL = new Wood_Class(body_);
    WoodL->move(1189, 64);
    WoodR = new Wood_Class(body_);
    WoodR->move(1234, 64);
    WoodR->woodType = 1; // the right panel's open handler
    TimerIntr = new QTimer(this);
    TimerIntr->setSingleShot(true);
    TimerIntr->setInterval(200);
    connect(TimerIntr, &QTimer::timeout, this, &EditX::TimerIntr_Action);
    // The splash brings the window to the front as it ends and then starts the first request.
    IntroPanel = panes_.makeSplash(body_, [this] { Timer1->start(); });

    installMenuBar();
    registerTargets();
    // The device display first, then the strip's panels, as a shown program reaches them.
    EditSession& session = context_.session;
    observe(session);
    // Only a strip that implements EditObserver watches the session; the empty base strip does
    // not.
    if (auto* panels = dynamic_cast<EditObserver*>(EdP))
        panels->observe(session);
    session.setView(this);
    // The slider panel may be null, as it is for the empty strip.
    context_.midi.setSliderPanel(EdP->sliderPanel());
}

EditX::~EditX()
{
    // Teardown undoes construction: the window leaves its single slot, releases the session's view
    // only if it is still this window, stops observing and clears the slider panel. It also
    // removes the handlers that capture this window, so no later command reaches it.
    SingleWindow<EditX>::leave();
    if (EditSession* session = observed(); session && &session->view() == this)
        session->setView(nullptr);
    EditObserver::leave();
    context_.midi.setSliderPanel(nullptr);
    for (auto t : {CommandTargets::Target::ShowMainWindow, CommandTargets::Target::OrganizeEdit,
                   CommandTargets::Target::EditorPage, CommandTargets::Target::LastChangedPage,
                   CommandTargets::Target::RequestEditBuffer})
        context_.commands.setHandler(t, nullptr);
    // The layout width goes with the window.
    context_.session.flags().editWidth = 0;
}

GeneratorPane* EditX::placePane(GeneratorPane* pane, QRect place, int channel)
{
    // A pane hidden before it existed is built already parked, matching where hiding would have
    // put it.
    if (parkedUnbuilt(channel))
        place.moveTop(P2_FunctionsModule::ParkedTop);
    pane->setGeometry(place);
    pane->setVisible(false);
    pane->stackUnder(WoodL); // below the wood panels and the splash, as if built with the others
    return pane;
}

GeneratorPane* EditX::SndMut()
{
    // The pane is built on the first call and kept; later calls return the same pane.
    if (!sndMut_)
        sndMut_ = placePane(panes_.makeGeneratorPane(body_), {1036, -57, 172, 117}, P2_FunctionsModule::GeneratorChannel);
    return sndMut_;
}

GeneratorPane* EditX::Morpher()
{
    if (!morpher_)
        morpher_ = placePane(panes_.makeMorpherPane(body_), {-52, -57, 162, 117}, P2_FunctionsModule::MorpherChannel);
    return morpher_;
}

int EditX::bodyWidth() const { return body_->width(); }
int EditX::bodyHeight() const { return body_->height(); }
int EditX::windowTop() const { return geometry().top(); }

void EditX::registerTargets()
{
    using CommandTargets::Call;
    using CommandTargets::Target;
    CommandRegistry& commands = context_.commands;
    // Showing the main window also raises it and gives it focus.
    commands.setHandler(Target::ShowMainWindow, [this](Call&) {
        show();
        raise();
        activateWindow();
    });
    // The call's `a` field carries the display mode to switch to.
    commands.setHandler(Target::OrganizeEdit, [](Call& c) { P2_FunctionsModule::OrganizeEdit(c.a); });
    commands.setHandler(Target::EditorPage, [this](Call& c) { EdP->ArrangeMe(c.a); });
    commands.setHandler(Target::LastChangedPage, [this](Call&) { EdP->LastChanged(); });
    commands.setHandler(Target::RequestEditBuffer, [this](Call&) { requestEditBuffer(); });
}

void EditX::requestEditBuffer()
{
    VUD_MIDI_Module::Dump_Reqest(context_.midi, context_.session, VUD_MIDI_Module::RequestEditBuffer, 0, 0);
}

// --- open, activation, timers ---

void EditX::Event_Open()
{
    setAttribute(Qt::WA_StyledBackground, true);
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the design width is assumed.
    const int W = screen ? screen->availableGeometry().width() : DesignWidth;
    // The body below the menu bar gets the designed size.
    resize(widthForScreen(W), DesignHeight + menuBar()->sizeHint().height());
    // The body gets the design height, while the window adds the menu bar's height on top.
    body_->resize(widthForScreen(W), DesignHeight);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x2A, 0x2A, 0x2A));
    setPalette(pal);
    menuBar()->setVisible(true);
    // Group panels and the sequencer are hidden before layout. Page 0 is arranged only after the
    // program is shown, and the intro timer starts last.
    EdP->hideGroupPanels();
    EdP->hideSequencer();
    P2_FunctionsModule::ResizeAll();
    context_.session.buffer().Display_Sound(context_.session);
    EdP->ArrangeMe(0);
    TimerIntr->start();
}

void EditX::Event_Activate()
{
    // One activation is skipped while notonstart is set; every later one schedules an edit-buffer
    // request.
    if (notonstart)
        notonstart = false;
    else
        Timer1->start();
    setFocus(Qt::ActiveWindowFocusReason);
}

void EditX::Timer1_Action() { requestEditBuffer(); }

void EditX::TimerIntr_Action()
{
    // The intro is shown only while the splash panel still exists, sized to the body.
    if (IntroPanel)
        IntroPanel->ShowIntro(bodyWidth(), bodyHeight());
}

bool EditX::event(QEvent* event)
{
    // Activation is handled first and then still passed on to the main window.
    if (event->type() == QEvent::WindowActivate)
        Event_Activate();
    return QMainWindow::event(event);
}

void EditX::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Home) {
        // nothing
    } else if (event->key() == Qt::Key_Escape) {
        // Escape leaves full screen, and the menu bar shows whenever the window is not full
        // screen.
        if (isFullScreen())
            showNormal();
        menuBar()->setVisible(!isFullScreen());
    } else {
        // Every other key sends its text to the note-playing command.
        CommandTargets::Call call;
        call.text = event->text();
        context_.commands.invoke(CommandTargets::Target::PlayNoteON, call);
    }
    event->ignore(); // no key counts as handled
}

void EditX::closeEvent(QCloseEvent* event)
{
    // Outside a quit started here or by the run state, every close is refused.
    if (quitting_ || (run_ && run_->quitting()))
        event->accept();
    else
        event->ignore();
}

// --- the model's view of the editor ---

void EditX::replaced(Origin)
{
    // Nothing is shown unless a session is observed; the display takes name, category and slot
    // from its device lines.
    if (EditSession* session = observed()) {
        const DeviceLines lines = deviceLinesOf(*session);
        DSPL->OLED->setLCD(lines.name, lines.category, lines.slot);
    }
}

void EditX::Set_OnOffLine(bool online) { DSPL->OLED->setONLINE(online); }

// --- the menu bar ---

QAction* EditX::menuAction(const QString& name) const
{
    // The search is linear and ignores case, and the first match wins.
    for (const auto& [n, action] : actions_)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return action;
    return nullptr;
}

bool EditX::runMenuCommand(const QString& name) { return MenuTable::run(MenuEdit::entries(), name, *this); }

void EditX::installMenuBar()
{
    actions_ = MenuTable::build(menuBar(), MenuEdit::entries(), *this);
    menuBar()->setVisible(true);
}

// True while the program bank pane has not been hidden.
bool EditX::bankPaneUp() const { return !PRBK->isHidden(); }
