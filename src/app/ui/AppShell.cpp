#include "app/ui/AppShell.h"
#include "app/Core.h"

#include "app/ui/AboutBox.h"
#include "app/ui/AfterNextPaint.h"
#include "app/ui/FirstPaintProbe.h"
#include "app/ui/FolderInUse.h"
#include "app/ui/SplashScreen.h"
#include "app/ui/ApplicationMenuBar.h"
#include "app/ui/QtMenuPresenter.h"
#include "app/ui/PreferencesWindow.h"
#include "app/ui/QuitQuestion.h"
#include "app/ui/ShellWindows.h"
#include "app/ui/ShellApplication.h"
#include "banks/ui/AddToLibraryDialog.h"
#include "banks/ui/ProgramBrowserStrip.h"
#include "banks/ui/PhantomBankWindow.h"
#include "banks/ui/SnapshotWindow.h"
#include "banks/ui/BankManagerWindow.h"
#include "commands/CommandTargets.h"
#include "controls/ui/DialogNotice.h"
#include "controls/PageOpener.h"
#include "controls/PanelLook.h"
#include "editor/EditorWindow.h"
#include "editor/EditorPanes.h"
#include "editor/panels/ParameterStrip.h"
#include "files/ui/FileCommands.h"
#include "generator/ui/MorpherPane.h"
#include "generator/ui/XyPadWindow.h"
#include "generator/ui/GeneticsPane.h"
#include "instrumentsettings/ui/GlobalSettingsWindows.h"
#include "midi/MidiPorts.h"
#include "midisetup/ui/MidiSetupWindows.h"
#include "params/ui/ParamControl.h"
#include "patchmaker/PatchMaker.h"
#include "platform/FolderLock.h"
#include "platform/Folders.h"
#include "platform/UserNotice.h"
#include "sequencer/ui/SequencerEditor.h"
#include "transfer/ui/TransferMenus.h"
#include "templates/ui/TemplateWindow.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <csignal>
#include <functional>
#include <future>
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

} // namespace

// The shell's own objects for one session: the message boxes, the popup menus, the filter that
// turns the system's quit into the quit question of the session, and the application's menu bar
// where the platform has one. The session's Core owns them (Core::shell).
class ShellParts {
public:
    explicit ShellParts(Core& core)
        : quitFilter_(core), menuBar_(ApplicationMenuBar::makeApplicationMenuBar(core.commands))
    {
        core.notices.setTarget(&notice_);
        core.commands.setMenuPresenter(&presenter_);
    }

    // From now on the system's quit asks the quit question of this session.
    void watchQuitRequests() { qApp->installEventFilter(&quitFilter_); }

private:
    DialogNotice notice_;
    QtMenuPresenter presenter_;
    QuitRequestFilter quitFilter_;
    std::unique_ptr<ApplicationMenuBar> menuBar_;
};

namespace {

void installUserInterface(Core& core)
{
    registerCommands(core);
    auto parts = std::make_shared<ShellParts>(core);
    // The session's windows are made on demand; their commands and views reach them from now on.
    ShellWindows& windows = ShellWindows::of(core);
    // Before the MIDI start-up: the set-up window hosts the timers it and the pianos start.
    MidiSetupWindows::install(windows.midiSetup, windows.piano, core.midi, core.commands);
    windows.globals.install(core.commands);
    XyPadWindow::registerCommand(core.commands, windows.xyPad);
    PatchMaker::registerCommand(core.commands, windows.patchMaker);
    SnapshotWindow::registerCommand(windows.snapshots, core.snapshots, core.commands);
    PhantomBankWindow::registerCommand(windows.phantomBanks, core.phantoms, core.commands);
    BankManagerWindow::registerCommands(windows.bankManager, windows.writeProgram, core.library, core.files,
                                        core.editSession, core.commands, core.quitSaves);
    FileCommands::install(core.commands, core.files, core.library, core.templates);
    TransferMenus::install(core.commands, core.midi, core.notices, core.files,
                           {windows.bankReceive, windows.bankTransmit, windows.bankLoader});
    TemplateWindows::install(core.commands, windows.sequencerTemplates, windows.filterTemplates);
    // The filter asks the quit question of this run's session; an earlier session's parts go.
    parts->watchQuitRequests();
    core.shell = std::move(parts);
}

// `splashOver` runs as the splash ends (after the window's own work at that moment).
void openMainWindow(Core& core, const std::function<void()>& splashOver)
{
    // The editor window opens itself (sized, edit buffer shown, first page) and starts the
    // splash; its edit strip and the strip's sequencer editor follow the session's settings.
    EditorPanes panes;
    addBankPane(panes, core.editSession, core.midi, core.commands, core.notices, core.doubleClick);
    panes.strip = ParameterStrip::factory(
        SequencerEditor::panes(core.editSession, core.parameters, core.settings, core.commands));
    panes.splash = [splashOver](QWidget* mainWindow, std::function<void()> startEditBufferRequest) {
        return SplashScreen::factory()(mainWindow, [startEditBufferRequest = std::move(startEditBufferRequest), splashOver] {
            if (startEditBufferRequest)
                startEditBufferRequest();
            if (splashOver)
                splashOver();
        });
    };
    addGeneratorPanes(panes, core);
    editorWindow(core, panes)->useApplication(core.run, core.quitSaves);
}

// Until the program browser reads them as it opens, the bank files are read at start-up.
void loadBankFiles(Core& core) { App::loadBankFiles(core.app, core.files); }

// When the editor window has not painted by then (hidden, minimised), the MIDI client opens and
// the bank files are read all the same.
constexpr int LatestDeferredStartMs = 1000;

// Hands the heap's free pages back to the system: what the start-up drew and read only once
// (pictures, file contents, the splash) leaves holes that the allocator would otherwise keep.
void releaseFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// When nothing repaints the editor window after the splash, the memory is handed back all the
// same after this long.
constexpr int LatestRepaintAfterSplashMs = 1000;

// The end of the start-up: its work after the window's first frame done and the splash over.
// Then, once the window has repainted what the splash covered, what the start-up let go of is
// handed back (the repaint draws the panels once more and lets go of that too).
class StartUpEnd {
public:
    explicit StartUpEnd(Core& core) : core_(core) {}

    void workDone()
    {
        workDone_ = true;
        check();
    }
    void splashOver()
    {
        splashOver_ = true;
        check();
    }

private:
    void check()
    {
        if (!workDone_ || !splashOver_ || ended_)
            return;
        ended_ = true;
        AfterNextPaint::run(
            mainWindow(core_),
            [] {
                releaseFreedMemory();
                FirstPaintProbe::startUpOver();
            },
            LatestRepaintAfterSplashMs);
    }

    Core& core_;
    bool workDone_ = false;
    bool splashOver_ = false;
    bool ended_ = false;
};

} // namespace

void startUp(Core& core, const App::StartHooks& hooks, StartOrder order)
{
    // Whatever size the platform gives its font, the windows are laid out for this one.
    PanelLook::useApplicationFont();
    core.run.setQuitting(false);
    installUserInterface(core);
    if (order == StartOrder::AllBeforeEventLoop) {
        App::runStartUp(core, hooks);
        openMainWindow(core, {});
        loadBankFiles(core);
        return;
    }
    // The window first: the MIDI client (which may wait for a MIDI service to answer) and the
    // bank files come right after its first frame.
    App::StartHooks windowFirst = hooks;
    windowFirst.midiStartUpLater = true;
    App::runStartUp(core, windowFirst);
    auto end = std::make_shared<StartUpEnd>(core);
    openMainWindow(core, [end] { end->splashOver(); });
    AfterNextPaint::run(
        mainWindow(core),
        [&core, hooks, end] {
            App::startMidi(core, hooks);
            loadBankFiles(core);
            FirstPaintProbe::startUpWorkDone();
            end->workDone();
        },
        LatestDeferredStartMs);
}

int run(QApplication& app)
{
    // One editor per data folder, held until the run ends: a second start on the folder says so
    // and ends here, before anything reads or writes a file of it (nor saves anything at quit).
    platform::FolderLock folderLock(platform::appFolder());
    if (!FolderInUse::takeOrTell(folderLock, FolderInUse::boxesShow()))
        return FolderInUse::ExitCode;
    // Reading the fonts' set-up and families is the longest single step before the first frame
    // and needs nothing of the session: it runs on a thread of its own while the session and the
    // main window are built. The font database guards itself; the first text measured waits for
    // it only where it is not done by then.
    const std::future<void> fontsRead = std::async(std::launch::async, [] { QFontDatabase::families(); });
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
    // No knob film at start: each knob frame is drawn as the first knob showing it paints.
    FirstPaintProbe::watchNotices();
    // Every event is handled under the run state's last-chance handler while the Core lives.
    auto* shell = dynamic_cast<ShellApplication*>(&app);
    if (shell)
        shell->setRunState(&core.run);
    // VIR2_MIDI_BACKEND=memory keeps the in-memory backend instead of opening system ports
    // (start-up measurements and runs on machines without MIDI).
    if (qEnvironmentVariable("VIR2_MIDI_BACKEND") == QLatin1String("memory"))
        core.midi.ports().setOpener([] { return true; });
    startUp(core, hooks, StartOrder::WindowFirst);
    FirstPaintProbe::watch(mainWindow(core));
    const int exitCode = app.exec();
    if (shell)
        shell->setRunState(nullptr);
    return exitCode;
}

EditorWindow* editorWindow(Core& core, const EditorPanes& panes)
{
    const EditorContext context{core.editSession, core.midi, core.commands, core.notices, core.parameters, core.settings};
    OwnedWindow<EditorWindow>& editor = ShellWindows::of(core).editor;
    // The parameter controls draw themselves and pop up real value menus.
    if (!editor.get())
        ParamControl::install(core.parameters);
    return &editor.instanceFrom(context, panes);
}

QMainWindow* mainWindow(Core& core) { return ShellWindows::of(core).editor.get(); }

SplashScreen* splash(Core& core)
{
    const EditorWindow* window = ShellWindows::of(core).editor.get();
    return window ? qobject_cast<SplashScreen*>(window->splash()) : nullptr;
}

void addBankPane(EditorPanes& panes, EditSession& session, MidiSession& midi, CommandRegistry& commands,
                 platform::UserNotice& notices, DoubleClick& clicks)
{
    panes.bank = [&session, &midi, &commands, &notices, &clicks](QWidget* parent) {
        return new ProgramBrowserStrip(session, midi, commands, notices, clicks, parent);
    };
}

void addGeneratorPanes(EditorPanes& panes, Core& core)
{
    const GeneratorPaneContext context{core.generator, core.editSession, core.commands, core.notices, core.doubleClick, core.parameters,
                                       [&core](const Program& p) {
                                           AddToLibraryDialog::showFor(ShellWindows::of(core).addToLibrary, p);
                                       }};
    panes.generator = [context](QWidget* parent) { return new GeneticsPane(context, parent); };
    panes.morpher = [context](QWidget* parent) { return new MorpherPane(context, parent); };
}

void registerCommands(Core& core)
{
    ShellWindows& windows = ShellWindows::of(core);
    core.commands.preferences.setHandler([&windows] { windows.preferences.showInstance(); });
    core.commands.aboutBox.setHandler(
        [&windows](Qt::WindowModality modality) { AboutBox::showWindow(windows.about, modality != Qt::NonModal); });
    core.commands.helpPage.setHandler([&pages = core.pages] {
        pages.open(QUrl(QString::fromLatin1(EditorWindow::HelpAddress)));
    });
    core.commands.quit.setHandler([&core] { requestQuit(core); });
}

bool requestQuit(Core& core)
{
    if (core.run.quitting())
        return true;
    if (QuitQuestion::keepRunning(core, mainWindow(core)))
        return false;
    core.run.setQuitting(true);
    QCoreApplication::quit();
    return true;
}

} // namespace AppShell
