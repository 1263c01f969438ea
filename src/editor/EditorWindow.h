#pragma once
#include "commands/CommandTargets.h"
#include "controls/OwnedWindow.h"
#include "controls/ui/ActivatedWindow.h"
#include "editor/EditorPanes.h"
#include "model/EditSession.h"
#include "model/EditorView.h"

#include <QList>
#include <QMainWindow>
#include <QString>

#include <map>

class EditStrip;
class GeneratorPane;
class QAction;
class QuitSaveList;
namespace platform {
class RunState;
}
class SplashPanel;
class QTimer;
class EditorHeader;
class WoodSidePanel;

// The main window: the editor of the instrument's edit buffer. It carries the header with the
// device display and the page bar, the four panes of its body (parameter editor, program banks,
// morpher, sound generator) between two wood side panels, the splash panel, and the editor's
// menu bar, whose commands are its methods. Every time it becomes the active window again it
// asks the instrument for its edit buffer. It closes only when the application quits.
//
// The window and its edit strip observe the edit session: the device display shows the name,
// category and slot of every program the edit buffer takes, the strip's panels every change. The
// window is also the session's view of the on-line mark.
//
// One instance, made and opened through the shell's windows (ShellWindows), handed the session's
// objects it works with (EditorContext) and the panes of the other parts; it goes with the
// session's windows. What it builds gets those objects from it, and its body, edit strip and side
// panels the window they sit in, as they are made.
class EditorWindow : public ActivatedWindow<QMainWindow>,
              public EditorView,
              public EditObserver {
    Q_OBJECT
public:
    // What the shell hands the window once it is made: the application's run state (once it is
    // quitting, the window closes) and the quit saves, to which the window adds the files of the
    // generator's and the morpher's settings.
    void useApplication(const platform::RunState& run, QuitSaveList& quitSaves);
    // The quit saves the shell handed the window; null before.
    QuitSaveList* quitSaves() const { return quitSaves_; }
    // Whether the application is quitting (besides the shell's own quit); until it is, closing
    // the window is refused.
    void setApplicationQuitting(bool quitting) { quitting_ = quitting; }
    bool applicationQuitting() const { return quitting_; }
    // Whether the application is quitting, by either mark: the window's own or the shell's run
    // state.
    bool quitUnderWay() const;

    // What the shell handed the window: its edit session, MIDI session, command registry,
    // notices, parameter entries and settings.
    const EditorContext& context() const { return context_; }

    // The window's width on a screen whose available width is W: 1200 for exactly 1200, 1254
    // above 1253, 1024 otherwise.
    static int widthForScreen(int availableWidth);
    static constexpr int DesignWidth = 1024;
    // The widest the window opens (its default size on a screen wider than 1253 pixels): the
    // editor's pages are laid out to show whole in it.
    static constexpr int FullWidth = 1254;
    static constexpr int DesignHeight = 746;

    // The body below the menu bar, in which every pane is placed: its size is what the layout
    // calls the window's width and height.
    QWidget* body() const { return body_; }
    int bodyWidth() const;
    int bodyHeight() const;

    // --- controls, by the names the rest of the system uses ---
    EditStrip* editStrip() const { return editStrip_; }          // editor page of parameter panels
    EditorHeader* header() const { return header_; }             // header: device display, logo, page bar
    QWidget* programBrowser() const { return programBrowser_; } // program-browser strip
    // The genetics and the morpher panels, built (hidden) on the first call; the Built forms
    // never build one.
    GeneratorPane* generatorPane();
    GeneratorPane* morpherPane();
    GeneratorPane* builtGeneratorPane() const { return generatorPane_; }
    GeneratorPane* builtMorpherPane() const { return morpherPane_; }
    WoodSidePanel* leftWood() const { return leftWood_; }
    WoodSidePanel* rightWood() const { return rightWood_; }
    SplashPanel* splash() const { return splash_; } // splash panel, above every pane (none without the shell)
    // The timers of the edit-buffer request (100 ms, single shot: asks the instrument for its
    // edit buffer) and of the splash (200 ms, single shot: starts it).
    const QTimer* editBufferRequestTimer() const { return editBufferRequestTimer_; }
    const QTimer* splashTimer() const { return splashTimer_; }
    // Drops the edit-buffer request on its way, and the splash not yet started.
    void cancelEditBufferRequest();
    void cancelSplash();

    // The display mode: which pane fills the body (NoMode before the first page is arranged).
    CommandTargets::DisplayMode displayMode() const { return displayMode_; }
    void setDisplayMode(CommandTargets::DisplayMode mode) { displayMode_ = mode; }
    // Width in pixels of the editing area between the two side panels: the body's width less
    // twice a side panel's width, less 1. Written by the display modes and the layout.
    int editWidth() const { return editWidth_; }
    void setEditWidth(int width) { editWidth_ = width; }
    // Whether the generator's or the morpher's pane (by channel) was hidden before it was built:
    // the window then builds it parked, where hiding it would have put it.
    bool parkedUnbuilt(int channel) const { return parkedUnbuilt_.contains(channel); }
    void parkUnbuilt(int channel)
    {
        if (!parkedUnbuilt_.contains(channel))
            parkedUnbuilt_.append(channel);
    }

    // The bank pane is up (its visibility when a command runs).
    bool bankPaneUp() const;

    // The menu item of that name, letter case aside (null for none).
    QAction* menuAction(const QString& name) const;
    // Runs the command of a menu item by name, as choosing the item does; returns whether the
    // command reports itself as handled (false for an item without a command).
    bool runMenuCommand(const QString& name);

    // --- the edit session: the device display and the on-line mark ---
    void replaced(Origin origin) override;
    void setOnline(bool online) override;

    // Address "Help On Line" opens: the project's page (set when the project is configured).
    static const char* const HelpAddress;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class OwnedWindow<EditorWindow>;
    void openOnce()
    {
        opened();
        show();
    }
    EditorWindow(const EditorContext& context, const EditorPanes& panes);
    ~EditorWindow() override;

    void opened();
    void activated() override;
    void editBufferTimerFired();
    void startSplash();
    void installMenuBar();
    void registerTargets();
    // Asks the instrument for its edit buffer: the link counts as not connected until the answer.
    void requestEditBuffer();

    // A generator pane just made, put at its place among the body's panes.
    GeneratorPane* placePane(GeneratorPane* pane, QRect place, int channel);

    const EditorContext context_;
    const EditorPanes panes_;
    QWidget* body_ = nullptr;
    GeneratorPane* generatorPane_ = nullptr;
    GeneratorPane* morpherPane_ = nullptr;
    std::map<QString, QAction*> actions_; // by item name
    const platform::RunState* run_ = nullptr;       // the application's, once the shell handed it
    QuitSaveList* quitSaves_ = nullptr;   // the application's, once the shell handed it
    QList<int> parkedUnbuilt_;            // channels of the panes hidden before they were built
    bool quitting_ = false;
    QTimer* editBufferRequestTimer_ = nullptr;
    EditStrip* editStrip_ = nullptr;
    EditorHeader* header_ = nullptr;
    QWidget* programBrowser_ = nullptr;
    WoodSidePanel* leftWood_ = nullptr;
    WoodSidePanel* rightWood_ = nullptr;
    QTimer* splashTimer_ = nullptr;
    SplashPanel* splash_ = nullptr;
    bool firstActivationPending_ = true; // cleared by the first activation, which requests nothing
    CommandTargets::DisplayMode displayMode_ = CommandTargets::NoMode;
    int editWidth_ = 0;
};
