#pragma once
#include "editor/SplashPanel.h"

#include <QWidget>

#include <functional>

class CommandRegistry;
class EditSession;
class EditStrip;
class EditorWindow;
class GeneratorPane;
class MidiSession;
class ParameterEntries;
namespace platform {
class Settings;
}

namespace platform {
class UserNotice;
}

// What the shell hands the editor window, and the window hands on to what it builds (the edit
// strip and its panels, the menu commands, the layout): the edit session whose buffer it edits
// and shows, the MIDI session of the touch sliders and the requests it sends, the command
// registry through which it reaches the other windows and registers its own commands, where it
// tells the user, the parameter entries the strip's panels show and the settings their controls
// follow. Everything referred to outlives the window.
struct EditorContext {
    EditSession& session;
    MidiSession& midi;
    CommandRegistry& commands;
    platform::UserNotice& notices;
    ParameterEntries& parameters;
    const platform::Settings& settings;
};

// The panes of the main window that other parts of the system build: the editor page of
// parameter panels, the program-browser strip and the genetics and morpher panes. The shell
// hands the window the factories of its parts as it opens it (tests hand their own); the strip's
// factory gets what the window was handed and the window itself, whose page the strip is. An empty factory gives the default: the edit strip of
// parameter panels (with the preferences of a first start, showing parameter entries of its own
// that hold no map), an empty bank pane (the shell hands the program browser strip, with the
// session's edit session and command registry), empty genetics and morpher panes (the shell hands
// the panels, with the session's generator) and no splash.
struct EditorPanes {
    using StripFactory = std::function<EditStrip*(const EditorContext& context, EditorWindow& window, QWidget* parent)>;
    using PaneFactory = std::function<QWidget*(QWidget* parent)>;
    using GeneratorFactory = std::function<GeneratorPane*(QWidget* parent)>;

    StripFactory strip;
    PaneFactory bank;
    GeneratorFactory generator;
    GeneratorFactory morpher;
    SplashPanel::Factory splash;

    EditStrip* makeEditStrip(const EditorContext& context, EditorWindow& window, QWidget* parent) const;
    QWidget* makeBankPane(QWidget* parent) const;
    GeneratorPane* makeGeneratorPane(QWidget* parent) const;
    GeneratorPane* makeMorpherPane(QWidget* parent) const;
    // The splash over the main window's body, or null.
    SplashPanel* makeSplash(QWidget* mainWindow, std::function<void()> startEditBufferRequest) const;
};
