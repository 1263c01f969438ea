#pragma once
#include "editor/SplashPanel.h"

#include <QWidget>

#include <functional>

class EditStrip;
class GeneratorPane;

// The panes of the main window that other parts of the system build: the editor page of
// parameter panels, the program-browser strip and the genetics and morpher panes. The shell
// hands the window the factories of its parts as it opens it (tests hand their own); an empty
// factory gives the default: the edit strip of parameter panels (with the preferences of a first
// start, showing parameter entries of its own that hold no map), an empty bank pane (the shell
// hands the program browser strip, with the session's edit session and command registry), empty
// genetics and morpher panes (the shell hands the panels, with the session's generator) and no
// splash.
struct EditorPanes {
    using StripFactory = std::function<EditStrip*(QWidget* parent)>;
    using PaneFactory = std::function<QWidget*(QWidget* parent)>;
    using GeneratorFactory = std::function<GeneratorPane*(QWidget* parent)>;

    StripFactory strip;
    PaneFactory bank;
    GeneratorFactory generator;
    GeneratorFactory morpher;
    SplashPanel::Factory splash;

    EditStrip* makeEditStrip(QWidget* parent) const;
    QWidget* makeBankPane(QWidget* parent) const;
    GeneratorPane* makeGeneratorPane(QWidget* parent) const;
    GeneratorPane* makeMorpherPane(QWidget* parent) const;
    // The splash over the main window's body, or null.
    SplashPanel* makeSplash(QWidget* mainWindow, std::function<void()> startTimer1) const;
};
