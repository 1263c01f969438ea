#include "app/ui/AppShell.h"
#include "app/Core.h"

#include "app/ui/About.h"
#include "app/ui/AfterFirstPaint.h"
#include "app/ui/FirstPaintProbe.h"
#include "app/ui/IntroCon.h"
#include "app/ui/MenuBarApp.h"
#include "app/ui/MenuPresenterQt.h"
#include "app/ui/PrefWin.h"
#include "app/ui/QuitApp.h"
#include "app/ui/ShellApplication.h"
#include "banks/AddToWin.h"
#include "banks/PRBK_cont.h"
#include "banks/PhanSnd.h"
#include "banks/SnapShotWin.h"
#include "banks/MBANK.h"
#include "commands/CommandTargets.h"
#include "controls/DialogNotice.h"
#include "controls/PageOpener.h"
#include "controls/PanelLook.h"
#include "controls/SingleWindow.h"
#include "editor/EditX.h"
#include "editor/EditorPanes.h"
#include "editor/panels/EditACon.h"
#include "files/ui/FileCommands.h"
#include "generator/ui/MorpherCont.h"
#include "generator/ui/MousePad.h"
#include "generator/ui/SndMutCont.h"
#include "globals/ui/GlobalsWindows.h"
#include "midi/MIDI_OSX_Module.h"
#include "midisetup/ui/MidiSetupWindows.h"
#include "params/ui/KnobFilm.h"
#include "params/ui/ParamControl.h"
#include "patchmaker/PatchMaker.h"
#include "platform/UserNotice.h"
#include "sequencer/ui/SeqContainer.h"
#include "sequencer/ui/SeqToolBar.h"
#include "transfer/ui/TransferMenus.h"
#include "templates/ui/TemplateWindow.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <memory>

namespace AppShell {

namespace {

// Every window gets its close event (the preferences window writes its file as it closes); a
// window that only hides when closed, or refuses while it works, is left as it is.
void closeEveryWindow()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        windows << w;
    for (const QPointer<QWidget>& w : windows)
        if (w && w->isVisible())
            w->close();
}

// The operating system's request to quit goes through the quit question too. Once the quit is
// confirmed and saved, the run ends here: no window can hold it back by refusing to close, as
// Qt's own handling of the quit would let it.
class QuitRequestFilter final : public QObject {
public:
    explicit QuitRequestFilter(Core& core) : core_(core) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != qApp || event->type() != QEvent::Quit)
            return false;
        if (!core_.run.quitting()) {
            requestQuit(core_);
            return true;
        }
        closeEveryWindow();
        QCoreApplication::exit(0);
        return true;
    }

private:
    Core& core_;
};

// The shell's own objects for one session: the message boxes (keeping their answers in the
// session's flags), the popup menus and the filter that turns the system's quit into the quit
// question of the session.
struct ShellParts {
    explicit ShellParts(Core& core) : notice(core.editSession.flags()), quitFilter(core) {}
    DialogNotice notice;
    MenuPresenterQt presenter;
    QuitRequestFilter quitFilter;
};

void installUserInterface(Core& core)
{
    registerCommands(core);
    auto parts = std::make_shared<ShellParts>(core);
    core.notices.setTarget(&parts->notice);
    core.commands.setMenuPresenter(&parts->presenter);
    MenuBarApp::installApplicationMenuBar();
    // Before the MIDI start-up: the set-up window hosts the timers it and the pianos start.
    MidiSetupWindows::install(core.midi, core.globals, core.editSession, core.notices, core.commands);
    GlobalsWindows::install(core.globals, core.commands);
    MousePad::registerCommand(core.commands, core.quitSaves, core.editSession.flags(), core.parameters);
    PatchMaker::registerCommand(core.commands, core.library, core.editSession, core.parameters, core.settings);
    SNAP::registerCommand(core.snapshots, core.files, core.editSession, core.midi, core.commands);
    PhanSnd::registerCommand(core.phantoms, core.generator, core.editSession, core.commands, core.notices,
                             core.quitSaves);
    MBANK::registerCommands(core.library, core.settings, core.generator, core.globals, core.files, core.run,
                            core.editSession, core.midi, core.commands, core.notices, core.quitSaves);
    FileCommands::install(core.commands, core.files, core.library, core.templates);
    TransferMenus::install(core.commands, core.midi, core.editSession, core.notices, core.files);
    TemplateWindows::install(core.commands, core.templates, core.editSession, core.notices, core.quitSaves);
    // The filter asks the quit question of this run's session; an earlier session's parts go.
    qApp->installEventFilter(&parts->quitFilter);
    core.shell = std::move(parts);
}

void openMainWindow(Core& core)
{
    // The editor window opens itself (sized, edit buffer shown, first page) and starts the
    // splash; its edit strip and the strip's sequencer editor follow the session's settings.
    EditorPanes panes;
    addBankPane(panes, core.editSession, core.midi, core.commands, core.notices, core.doubleClick);
    panes.strip = EditACon::factory({SeqContainer::factory(core.editSession, core.parameters, core.settings),
                                     SeqToolBar::factory(core.editSession, core.commands)});
    panes.splash = IntroCon::factory();
    addGeneratorPanes(panes, core);
    editorWindow(core, panes)->useApplication(core.run, core.quitSaves);
}

// Until the program browser reads them as it opens, the bank files are read at start-up.
void loadBankFiles(Core& core) { App::LoadBankFiles(core.app, core.files); }

// When the editor window has not painted by then (hidden, minimised), the MIDI client opens and
// the bank files are read all the same.
constexpr int LatestDeferredStartMs = 1000;

} // namespace

void startUp(Core& core, const App::StartHooks& hooks, StartOrder order)
{
    // Whatever size the platform gives its font, the windows are designed for this one.
    PanelLook::useApplicationFont();
    core.run.setQuitting(false);
    installUserInterface(core);
    if (order == StartOrder::AllBeforeEventLoop) {
        App::Event_Open(core, hooks);
        openMainWindow(core);
        loadBankFiles(core);
        return;
    }
    // The window first: the MIDI client (which may wait for a MIDI service to answer) and the
    // bank files come right after its first frame.
    App::StartHooks windowFirst = hooks;
    windowFirst.midiStartUpLater = true;
    App::Event_Open(core, windowFirst);
    openMainWindow(core);
    AfterFirstPaint::run(
        mainWindow(),
        [&core, hooks] {
            App::MidiStartUp(core, hooks);
            loadBankFiles(core);
        },
        LatestDeferredStartMs);
}

int run(QApplication& app)
{
    Core core;
    return run(app, core);
}

int run(QApplication& app, Core& core)
{
#ifdef SIGXFSZ
    // A file-size limit must not end the run: a write beyond it then fails with an error, which
    // the save reports (at quit, with the question whether to quit all the same).
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    App::StartHooks hooks = App::defaultStartHooks();
    hooks.buildKnobFilm = [] { Additions_Module::KnobFilmImage(); };
    FirstPaintProbe::watchNotices();
    // Every event is handled under the run state's last-chance handler while the Core lives.
    auto* shell = dynamic_cast<ShellApplication*>(&app);
    if (shell)
        shell->setRunState(&core.run);
    // VIR2_MIDI_BACKEND=memory keeps the in-memory backend instead of opening system ports
    // (start-up measurements and runs on machines without MIDI).
    if (qEnvironmentVariable("VIR2_MIDI_BACKEND") == QLatin1String("memory"))
        core.midi.opener = [] { return true; };
    startUp(core, hooks, StartOrder::WindowFirst);
    FirstPaintProbe::watch(mainWindow());
    const int exitCode = app.exec();
    if (shell)
        shell->setRunState(nullptr);
    return exitCode;
}

EditX* editorWindow(Core& core, const EditorPanes& panes)
{
    const EditorContext context{core.editSession, core.midi, core.commands, core.notices, core.parameters, core.settings};
    // The parameter controls draw themselves and pop up real value menus.
    if (!EditX::exists())
        ParamControl::install(core.parameters);
    return EditX::instance(context, panes);
}

QMainWindow* mainWindow() { return EditX::existing(); }

void showMainWindow()
{
    QMainWindow* window = mainWindow();
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}
IntroCon* splash()
{
    const EditX* window = EditX::existing();
    return window ? qobject_cast<IntroCon*>(window->IntroPanel) : nullptr;
}

void showPreferences(Settings& settings, platform::UserNotice& notice) { PrefWin::showWindow(settings, notice); }

void showAbout(PageOpener& pages, bool modal) { About::showWindow(pages, modal); }

void addBankPane(EditorPanes& panes, EditSession& session, MidiSession& midi, CommandRegistry& commands,
                 platform::UserNotice& notices, DoubleClick& clicks)
{
    panes.bank = [&session, &midi, &commands, &notices, &clicks](QWidget* parent) {
        return new PRBK_cont(session, midi, commands, notices, clicks, parent);
    };
}

void addGeneratorPanes(EditorPanes& panes, Core& core)
{
    const GeneratorPaneContext context{core.generator, core.editSession, core.commands, core.notices, core.doubleClick, core.parameters,
                                       [&core](const P2_program& p) {
                                           AddToWin::AddToLib(core.library, core.editSession, core.notices, p);
                                       }};
    panes.generator = [context](QWidget* parent) { return new SndMutCont(context, parent); };
    panes.morpher = [context](QWidget* parent) { return new MorpherCont(context, parent); };
}

void registerCommands(Core& core)
{
    using CommandTargets::Target;
    core.commands.setHandler(Target::Preferences,
                             [&core](CommandTargets::Call&) { showPreferences(core.settings, core.notices); });
    core.commands.setHandler(Target::AboutBox, [&pages = core.pages](CommandTargets::Call& c) { showAbout(pages, c.a != 0); });
    core.commands.setHandler(Target::HelpPage, [&pages = core.pages](CommandTargets::Call&) {
        pages.open(QUrl(QString::fromLatin1(EditX::HelpAddress)));
    });
    core.commands.setHandler(Target::Quit, [&core](CommandTargets::Call& c) { c.ok = requestQuit(core); });
}

bool requestQuit(Core& core)
{
    if (core.run.quitting())
        return true;
    if (Additions_Module::QuitApp(core, mainWindow()))
        return false;
    core.run.setQuitting(true);
    QCoreApplication::quit();
    return true;
}

void shutDownForTests()
{
    EditX::destroyInstance();
    GlobalsWindows::uninstall();
    MidiSetupWindows::uninstall();
    TemplateWindows::uninstall();
    SingleWindows::destroyAll();
}

} // namespace AppShell
