/*
 * Keeps, for each Core, the holder of every shell window and tears the windows down in a fixed
 * order. of() makes the holder on first use and stores it in core.windows; the constructor hands
 * each OwnedWindow, through makeFrom, the Core objects and sibling holders it is built from. The
 * destructor detaches the library's view, destroys the editor and then each tool window in turn.
 * It finally clears the snapshot view, the bank loader and every command route's handler, so no
 * Core object calls into a destroyed window.
 */
#include "app/ui/ShellWindows.h"

#include "app/Core.h"
#include "app/ui/AboutBox.h"
#include "app/ui/PreferencesWindow.h"
#include "banks/ui/AddToLibraryDialog.h"
#include "banks/ui/BankManagerWindow.h"
#include "banks/ui/PhantomBankWindow.h"
#include "banks/ui/SnapshotWindow.h"
#include "banks/ui/WriteProgramDialog.h"
#include "editor/EditorWindow.h"
#include "generator/ui/XyPadWindow.h"
#include "instrumentsettings/ui/GlobalPanelWindow.h"
#include "instrumentsettings/ui/GlobalSettingsWindow.h"
#include "midisetup/ui/MidiSetupWindow.h"
#include "midisetup/ui/OnScreenPiano.h"
#include "midisetup/ui/PianoStatusWindow.h"
#include "patchmaker/PatchMaker.h"
#include "templates/ui/TemplateWindow.h"
#include "transfer/ui/BankLoaderWindow.h"
#include "transfer/ui/BankReceiveWindow.h"
#include "transfer/ui/BankTransmitWindow.h"
#include "transfer/ui/WriteProgressWindow.h"

ShellWindows& ShellWindows::of(Core& core)
{
    // Made once per Core; each later call returns the same object through core.windows.
    if (!core.windows)
        core.windows = std::make_shared<ShellWindows>(core);
    return *core.windows;
}

ShellWindows::ShellWindows(Core& core) : globals(core.globalSettings, core.settings), core_(core)
{
    about.makeFrom(core.pages);
    preferences.makeFrom(core.settings, core.notices, core.commands);
    // pianoStatus is handed over before its own makeFrom; all members already exist when the body
    // runs, so only their order of making differs.
    midiSetup.makeFrom(core.midi, core.globalSettings, core.editSession, core.notices, pianoStatus);
    piano.makeFrom(core.midi);
    pianoStatus.makeFrom(core.midi);
    bankManager.makeFrom(core.library, core.settings, core.generator, globals, core.files, core.run, core.editSession,
                         core.midi, core.commands, core.notices, writeProgress);
    phantomBanks.makeFrom(core.phantoms, core.generator, core.editSession, core.commands, core.notices, core.quitSaves);
    snapshots.makeFrom(core.snapshots, core.files, core.editSession, core.midi, core.commands, core.notices);
    addToLibrary.makeFrom(core.library, core.editSession, core.notices, bankManager);
    writeProgram.makeFrom(core.editSession, core.midi);
    bankReceive.makeFrom(core.midi, core.editSession, core.notices);
    bankTransmit.makeFrom(core.midi, core.editSession, core.notices);
    bankLoader.makeFrom(core.midi, core.editSession, core.notices, bankTransmit);
    xyPad.makeFrom(core.commands, core.quitSaves, core.parameters, core.notices);
    patchMaker.makeFrom(core.commands, core.library, core.editSession, core.parameters, core.settings);
    sequencerTemplates.makeFrom(core.templates, core.editSession, core.notices, core.commands, core.quitSaves);
    filterTemplates.makeFrom(core.templates, core.editSession, core.notices, core.commands, core.quitSaves);
}

ShellWindows::~ShellWindows()
{
    // A library change no longer makes the bank manager while the windows go.
    core_.library.setView(nullptr);
    // The editor window first, then the windows of the instrument's settings, the pianos and the
    // set-up window, the template libraries, the transfers (before the windows that open them),
    // and the rest.
    editor.destroy();
    // globals holds its two windows behind accessors, and each is destroyed on its own.
    globals.panelWindow().destroy();
    globals.settingsWindow().destroy();
    piano.destroy();
    pianoStatus.destroy();
    midiSetup.destroy();
    sequencerTemplates.destroy();
    filterTemplates.destroy();
    bankLoader.destroy();
    bankTransmit.destroy();
    bankReceive.destroy();
    // writeProgress is made over the bank manager, so it goes before bankManager.
    writeProgress.destroy();
    addToLibrary.destroy();
    writeProgram.destroy();
    bankManager.destroy();
    phantomBanks.destroy();
    snapshots.destroy();
    xyPad.destroy();
    patchMaker.destroy();
    about.destroy();
    preferences.destroy();
    // What reaches the holders from the Core's objects goes with them.
    core_.snapshots.setView(nullptr);
    core_.files.setBankLoader(nullptr);
    // Every command route loses its handler, so a command after this reaches no window.
    core_.commands.forEachRoute([](auto& route) { route.setHandler(nullptr); });
}
