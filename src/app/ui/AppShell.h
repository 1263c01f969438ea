#pragma once
#include "app/App.h"

class CommandRegistry;
class Core;
class EditSession;
class MidiSession;
class DoubleClick;
class EditorWindow;
class PageOpener;
struct EditorPanes;
namespace platform {
class Settings;
}
namespace platform {
class UserNotice;
}

class QApplication;
class SplashScreen;
class QMainWindow;

// The application with its windows: installs what core code shows through (messages, pop-up
// menus), runs the start-up sequence, opens the editor window (which starts the splash), reads
// the bank files, and handles every request to quit through the quit question.
namespace AppShell {

// Start-up and the event loop, on a Core the shell builds for the run; returns the exit code.
int run(QApplication& app);
// The same on a Core the caller built (tests reach the run's session through it).
int run(QApplication& app, Core& core);

// When start-up opens the MIDI client (hooks.midiStartUp) and reads the bank files: before the
// event loop, in the order App::runStartUp gives (tests that need all of it at once), or right
// after the editor window's first frame, so that the window is on the screen sooner (run()).
enum class StartOrder { AllBeforeEventLoop, WindowFirst };

// Everything run() does before the event loop, handing the windows the session objects of core
// (tests call it with a fresh Core and hooks of their own).
void startUp(Core& core, const App::StartHooks& hooks, StartOrder order = StartOrder::AllBeforeEventLoop);

// The editor window of core's windows (ShellWindows), handed core's edit session, MIDI session,
// command registry, notices, parameter entries and settings, and `panes`; made and opened when
// there is none (start-up makes it; tests make their own), after the parameter controls are set
// to draw themselves and pop up real value menus.
EditorWindow* editorWindow(Core& core, const EditorPanes& panes);
// The editor window of core's session, once start-up has opened it.
QMainWindow* mainWindow(Core& core);
SplashScreen* splash(Core& core);

// What the windows reach of the shell through the command table: the preferences window, the
// about box, the help page and the quit question (done by startUp()).
void registerCommands(Core& core);
// The editor window's genetics and morpher panes, handed the session's generator, edit session
// and grids' double-click test, their "Add to Lib" filing in the session's library through the
// add-to dialog (the shell hands them to the window as it opens it).
void addGeneratorPanes(EditorPanes& panes, Core& core);
// The editor window's program browser strip, on the edit session's bank image, its tabs and bank
// grids running commands of the registry, a chosen slot selected on the instrument through midi, its grids sharing the double-click test (the shell
// hands it to the window as it opens it).
void addBankPane(EditorPanes& panes, EditSession& session, MidiSession& midi, CommandRegistry& commands,
                 platform::UserNotice& notices, DoubleClick& clicks);

// Asks the quit question; on quitting (core.run then says so), saves and ends the event loop.
// Returns whether the application quits.
bool requestQuit(Core& core);

} // namespace AppShell
