#pragma once
#include "app/AppState.h"
#include "commands/CommandRegistry.h"
#include "banks/PhantomBanks.h"
#include "controls/DoubleClick.h"
#include "controls/PageOpener.h"
#include "midi/EditSender.h"
#include "model/EditSession.h"
#include "model/Library.h"
#include "model/Snapshots.h"
#include "midi/MidiSession.h"
#include "platform/RunState.h"
#include "platform/Settings.h"
#include "platform/UserNotice.h"
#include "files/FileSession.h"
#include "files/QuitSaves.h"
#include "files/TemplateSets.h"
#include "generator/Generator.h"
#include "instrumentsettings/GlobalSettings.h"
#include "params/ParameterEntries.h"

#include <memory>

class ShellWindows;
namespace AppShell {
class ShellParts;
}

// The editor's session: one object of each kind of state the editor keeps while it runs, each
// holding its state as members. Members are declared in dependency order: an object is declared
// below every object it is handed in its constructor, so it is built after them and destroyed
// before them. The shell builds one Core at start-up and hands its objects to the windows and
// modules that need them; each test builds a fresh one (tests/support/FreshCore.h), so nothing a
// test leaves in the session reaches the next test.
class Core {
public:
    Core();
    ~Core();
    Core(const Core&) = delete;
    Core& operator=(const Core&) = delete;

    // Whether the application is quitting, and the last-chance handler's count of failures.
    platform::RunState run;
    // The saves that windows and stores add to run at quit.
    QuitSaveList quitSaves;
    // The shell's own run: failed start-up steps, whether the bank files were read.
    AppState app;
    // What tells or asks the user: passes each message on to the message box the shell sets.
    platform::NoticeRelay notices;
    // The handlers of the command targets, registered by the windows as they come into being.
    CommandRegistry commands;
    // The settings and preference files' values and the preferences of the drawn controls.
    platform::Settings settings;
    // The template sets and the read state of their files.
    TemplateSets templates;
    // The last single press on a program grid; handed to the grids of the browser strip and
    // the genetics and morpher panes.
    DoubleClick doubleClick;
    // How pages are opened in a browser; handed to the about box and the help command.
    PageOpener pages{notices};

    // The MIDI input and ports; handed to the MIDI layer's functions and the windows that use
    // MIDI.
    MidiSession midi;

    // The controls of the parameter map and the editor page last laid out; loaded by
    // App::loadParameterMap, which hands them to the edit session (which shows its buffer in
    // them); handed to the edit strip's panels, the step sequencer and the patch maker.
    ParameterEntries parameters;

    // The edit buffer and the one path its changes take; handed to everything that shows or
    // changes programs, and to the parameter entries (where a control's change goes) when the
    // parameter map is loaded (App::loadParameterMap).
    EditSession editSession;
    // The file dialogs (the chooser, the last answers) and what the start-up reads found out
    // about the application folder's bank and library files; reads files into and writes them
    // from the edit session and tells the user through the notices.
    FileSession files{editSession, notices};
    // Sends the user's changes of the edit session to the instrument through the MIDI session.
    EditSender editSender{editSession, midi};
    // The program library; adds the edit buffer from the edit session and tells and asks the
    // user through the notices.
    Library library{editSession, notices};
    // The instrument's global settings; the editor's channel is the MIDI session's, and its
    // controls send nothing while the edit session applies data.
    GlobalSettings globalSettings{midi, editSession};

    // The phantom banks; a dump into the instrument sets the MIDI session's receive type, their
    // bank files are chosen in the file session's dialogs, they tell and ask through notices.
    PhantomBanks phantoms{midi, files, notices};
    Snapshots snapshots;
    // The generator's offspring, Top Offspring list and morph steps, and its random source.
    Generator generator;

    // The shell's own objects for this session (its message box, popup menus and quit filter),
    // which the shell makes as it installs its user interface (and gives their deleter).
    std::shared_ptr<AppShell::ShellParts> shell;
    // The windows the shell hands out: the editor window and the tool windows, each made when it
    // is first needed (ShellWindows::of makes the owner). Declared last, so the windows go first,
    // while everything they were handed still lives.
    std::shared_ptr<ShellWindows> windows;
};
