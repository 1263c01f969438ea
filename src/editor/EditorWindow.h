#pragma once
#include "commands/CommandTargets.h"
#include "controls/SingleWindow.h"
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
class RunState;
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
// One instance, made and opened by the shell (tests make their own), handed the session's
// objects it works with (EditorContext) and the panes of the other parts; tests may destroy it
// and make it anew. What it builds gets those objects from it.
class EditorWindow : public QMainWindow,
              public EditorView,
              public EditObserver,
              public SingleWindow<EditorWindow> {
    Q_OBJECT
public:
    // Whether the application is quitting (besides the shell's own quit); until it is, closing
    // the window is refused.
    // What the shell hands the window once it is made: the application's run state (once it is
    // quitting, the window closes) and the quit saves, to which the window adds the files of the
    // generator's and the morpher's settings.
    void useApplication(const RunState& run, QuitSaveList& quitSaves);
    // The quit saves the shell handed the window; null before.
    QuitSaveList* quitSaves() const { return quitSaves_; }
    void setApplicationQuitting(bool quitting) { quitting_ = quitting; }
    bool applicationQuitting() const { return quitting_; }

    // What the shell handed the window: its edit session, MIDI session, command registry,
    // notices, parameter entries and settings.
    const EditorContext& context() const { return context_; }

    // The window's width on a screen whose available width is W: 1200 for exactly 1200, 1254
    // above 1253, 1024 otherwise.
    static int widthForScreen(int availableWidth);
    static constexpr int DesignWidth = 1024;
    static constexpr int DesignHeight = 746;

    // The body below the menu bar, in which every pane is placed: its size is what the layout
    // calls the window's width and height.
    QWidget* body() const { return body_; }
    int bodyWidth() const;
    int bodyHeight() const;

    // --- controls, by the names the rest of the system uses ---
    QTimer* editBufferRequestTimer = nullptr;    // 100 ms, single shot: asks the instrument for its edit buffer
    EditStrip* editStrip = nullptr;    // editor page of parameter panels
    EditorHeader* header = nullptr;    // header: device display, logo, page bar
    QWidget* programBrowser = nullptr;     // program-browser strip
    // The genetics and the morpher panels, built (hidden) on the first call; the Built forms
    // never build one.
    GeneratorPane* generatorPane();
    GeneratorPane* morpherPane();
    GeneratorPane* builtGeneratorPane() const { return generatorPane_; }
    GeneratorPane* builtMorpherPane() const { return morpherPane_; }
    WoodSidePanel* leftWood = nullptr;
    WoodSidePanel* rightWood = nullptr;
    QTimer* splashTimer = nullptr; // 200 ms, single shot: starts the splash
    SplashPanel* splash = nullptr;  // splash panel, above every pane (none without the shell)

    bool firstActivationPending = true; // cleared by the first activation, which requests nothing

    // The display mode: which pane fills the body (NoMode before the first page is arranged).
    CommandTargets::DisplayMode displayMode = CommandTargets::NoMode;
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
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class SingleWindow<EditorWindow>;
    void openOnce()
    {
        opened();
        show();
    }
    EditorWindow(const EditorContext& context, const EditorPanes& panes);
    ~EditorWindow() override;

    void opened();
    void activated();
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
    const RunState* run_ = nullptr;       // the application's, once the shell handed it
    QuitSaveList* quitSaves_ = nullptr;   // the application's, once the shell handed it
    QList<int> parkedUnbuilt_;            // channels of the panes hidden before they were built
    bool quitting_ = false;
};
