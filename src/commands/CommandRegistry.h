#pragma once
#include "commands/CommandRoute.h"
#include "commands/CommandTargets.h"
#include "commands/MenuPresenter.h"
#include "files/TypedFileCommands.h"
#include "midi/TransferKind.h"
#include "model/ListKind.h"
#include "model/Program.h"

#include <QByteArray>
#include <QString>

#include <functional>

// The routes of the command targets (see CommandTargets::Target): each window, pane, dialog and
// store registers its handlers here when it comes into being (the editor window its pages and
// panes, the tool windows themselves, ...), and menus, buttons, keys and program lists invoke the
// routes with the target's own arguments: `commands.renameDialog(bank, slot)`. The Core owns one;
// the shell hands it to what registers or invokes commands, and installs every window folder at
// start-up, so from then on every route has its handler. A core test that installs none finds
// each route doing nothing rather than failing. The menus they pop up go through the registry's
// menu presenter, which the shell sets.
class CommandRegistry {
public:
    using Target = CommandTargets::Target;
    template <typename Signature>
    using Route = CommandRoute<Signature>;
    using DataKind = TypedFileCommands::DataKind;
    using SysexDestination = TypedFileCommands::SysexDestination;
    // Told once how a bank transfer ended: true when it reported everything sent.
    using TransferEnded = std::function<void(bool sent)>;

    // --- the editor window ---
    // Shows the editor window and brings it to the front.
    Route<void()> showMainWindow{Target::ShowMainWindow};
    Route<void(CommandTargets::DisplayMode mode)> editorDisplayMode{Target::EditorDisplayMode};
    Route<void(int page)> editorPage{Target::EditorPage};
    // Shows the page of the last changed parameter's group.
    Route<void()> lastChangedPage{Target::LastChangedPage};
    // Asks the instrument for its edit buffer.
    Route<void()> requestEditBuffer{Target::RequestEditBuffer};

    // --- windows and dialogs of the programs ---
    // Adds a copy of the edit buffer to the snapshot list.
    Route<void()> addSnapshot{Target::AddSnapshot};
    Route<void()> snapshotWindow{Target::SnapshotWindow};
    Route<void()> writeDialog{Target::WriteDialog};
    Route<void()> bankManager{Target::BankManager};
    Route<void()> phantomBanks{Target::PhantomBanks};
    // The rename dialog of a bank slot.
    Route<void(int bank, int slot)> renameDialog{Target::RenameDialog};
    // The rename dialog of one program of a list, as RenameDialog takes it.
    Route<void(Program& program, int bank, int slot, ListKind listKind)> renameProgram{Target::RenameProgram};
    // The program of a phantom bank's slot, and of a place of a library category (null for none).
    Route<ProgramPtr(int row, int slot)> phantomProgram{Target::PhantomProgram};
    Route<ProgramPtr(int category, int position)> libraryProgram{Target::LibraryProgram};

    // --- the instrument ---
    Route<void()> globalSettings{Target::GlobalSettings};
    // Fronts the on-screen piano if open, else shows it centred.
    Route<void()> piano{Target::Piano};
    // Fronts the XY pad window if open, else shows it centred.
    Route<void()> xyPad{Target::XyPad};
    Route<void()> midiSetup{Target::MidiSetup};
    // A key typed in a window, for the computer-keyboard piano.
    Route<void(const QString& key)> playComputerKey{Target::PlayComputerKey};
    // The bank receive window for what the receive moves.
    Route<void(TransferKind transferKind)> receiveWindow{Target::ReceiveWindow};
    // The bank transmit window, its queue filled first; transferEnded hears how it ended.
    Route<void(TransferEnded transferEnded)> transmitWindow{Target::TransmitWindow};
    // The OS-update window, modal.
    Route<void()> osUpdateWindow{Target::OsUpdateWindow};

    // --- files ---
    Route<void()> loadAllDialog{Target::LoadAllDialog};
    Route<void()> saveAllDialog{Target::SaveAllDialog};
    Route<void(const QByteArray& editBufferDump, const QString& suggestedName)> saveProgramDialog{Target::SaveProgramDialog};
    // Loads a single-program file into the edit buffer.
    Route<void()> loadProgramDialog{Target::LoadProgramDialog};
    // The open dialog of a kind of data; a raw SysEx file's content goes where destination says.
    Route<void(DataKind kind, SysexDestination destination)> openFileDialog{Target::OpenFileDialog};
    // The save dialog of a kind of data.
    Route<void(DataKind kind)> saveFileDialog{Target::SaveFileDialog};
    // The bank-file open dialog, into a bank of the bank image.
    Route<void(int bank)> loadBankDialog{Target::LoadBankDialog};
    // The bank-file save dialog of a bank; true once the file is written.
    Route<bool(int bank, const QString& suggestedName)> saveBankDialog{Target::SaveBankDialog};
    // The open dialog whose programs go into the library.
    Route<void()> importLibraryDialog{Target::ImportLibraryDialog};
    // The library save dialog; true once the file is written.
    Route<bool()> saveLibraryDialog{Target::SaveLibraryDialog};

    // --- the tool windows and the application ---
    Route<void()> patchMaker{Target::PatchMaker};
    Route<void()> sequencerTemplateWindow{Target::SequencerTemplateWindow};
    Route<void()> filterTemplateWindow{Target::FilterTemplateWindow};
    // The maker's web page in the default browser.
    Route<void()> helpPage{Target::HelpPage};
    Route<void()> preferences{Target::Preferences};
    Route<void(Qt::WindowModality modality)> aboutBox{Target::AboutBox};
    // The quit question; on quitting, save and end the event loop.
    Route<void()> quit{Target::Quit};

    CommandRegistry() = default;
    CommandRegistry(const CommandRegistry&) = delete;
    CommandRegistry& operator=(const CommandRegistry&) = delete;

    // Calls visit(route) for every route, in the order of Target.
    template <typename Visitor>
    void forEachRoute(Visitor&& visit)
    {
        visitRoutes(*this, visit);
    }
    template <typename Visitor>
    void forEachRoute(Visitor&& visit) const
    {
        visitRoutes(*this, visit);
    }

    // Whether the route of a target has a handler.
    bool hasHandler(Target target) const;

    // What pops the menus up: passes each on to the presenter last set (nullptr: every menu is
    // dismissed; the caller keeps ownership), so a reference taken early stays good.
    ProgramCommands::MenuPresenter& menuPresenter() { return menus_; }
    void setMenuPresenter(ProgramCommands::MenuPresenter* presenter) { menus_.setTarget(presenter); }

private:
    template <typename Registry, typename Visitor>
    static void visitRoutes(Registry& r, Visitor& visit)
    {
        visit(r.showMainWindow);
        visit(r.editorDisplayMode);
        visit(r.editorPage);
        visit(r.lastChangedPage);
        visit(r.requestEditBuffer);
        visit(r.addSnapshot);
        visit(r.snapshotWindow);
        visit(r.writeDialog);
        visit(r.globalSettings);
        visit(r.piano);
        visit(r.xyPad);
        visit(r.bankManager);
        visit(r.phantomBanks);
        visit(r.midiSetup);
        visit(r.saveAllDialog);
        visit(r.loadAllDialog);
        visit(r.renameDialog);
        visit(r.saveProgramDialog);
        visit(r.loadProgramDialog);
        visit(r.phantomProgram);
        visit(r.libraryProgram);
        visit(r.patchMaker);
        visit(r.sequencerTemplateWindow);
        visit(r.filterTemplateWindow);
        visit(r.transmitWindow);
        visit(r.receiveWindow);
        visit(r.renameProgram);
        visit(r.openFileDialog);
        visit(r.saveFileDialog);
        visit(r.loadBankDialog);
        visit(r.saveBankDialog);
        visit(r.importLibraryDialog);
        visit(r.saveLibraryDialog);
        visit(r.osUpdateWindow);
        visit(r.helpPage);
        visit(r.playComputerKey);
        visit(r.preferences);
        visit(r.aboutBox);
        visit(r.quit);
    }

    ProgramCommands::MenuRelay menus_;
};
