#pragma once
#include "app/App.h"
#include "FreshCore.h"
#include "TestMidi.h"
#include "ui/TestWindows.h"
#include "Waits.h"
#include "app/ui/AppShell.h"
#include "app/ui/SplashScreen.h"
#include "commands/CommandTargets.h"
#include "editor/EditStrip.h"
#include "editor/EditorWindow.h"
#include "editor/EditorPanes.h"
#include "editor/panels/ParameterStrip.h"
#include "platform/Settings.h"
#include "generator/ui/GeneratorPane.h"
#include "editor/DeviceDisplay.h"
#include "editor/DisplayModes.h"
#include "editor/EditorHeader.h"
#include "editor/WoodSidePanel.h"
#include "midi/TouchSliders.h"
#include "midi/BankSendQueue.h"
#include "model/EditSession.h"
#include "model/GroupClipboard.h"
#include "model/ProgramCategories.h"
#include "model/DragList.h"
#include "params/ParameterMap.h"
#include "params/ui/ParamControl.h"
#include "sequencer/ui/SequencerEditor.h"
#include "ui/SavedPictures.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

// The edit-buffer request the window sends.
inline QByteArray editBufferRequest() { return QByteArray("\xF0\x01\x2C\x06\xF7", 5); }

// A fresh application state, an in-memory MIDI output and no editor window; the window is
// created by the test (after it has installed what it needs) among the session's windows, and
// goes with them.
class EditorTest : public ::testing::Test {
protected:
    EditorTest()
    {
        App::loadParameterMap(testCore()); // the panels show the parameter map
        // What the shell installs at start-up: the splash and its commands (preferences, about,
        // quit); what it hands the window: the edit strip with its sequencer editor (here the
        // strip's controls follow the preferences of a first start, see windowContext).
        AppShell::registerCommands(testCore());
        panes.strip = ParameterStrip::factory(sequencerPanes());
        panes.splash = SplashScreen::factory();
        AppShell::addGeneratorPanes(panes, testCore());
        AppShell::addBankPane(panes, testCore().editSession, testCore().midi, testCore().commands, testCore().notices, testCore().doubleClick);
    }

    // The session's editor window once a test opened it, else null.
    static EditorWindow* window() { return testWindows().editor.get(); }
    // The display mode of the window (NoMode before it is open), and switching it.
    static CommandTargets::DisplayMode displayType() { return window() ? window()->displayMode() : CommandTargets::NoMode; }
    static void switchDisplayMode(CommandTargets::DisplayMode mode) { DisplayModes::switchDisplayMode(*window(), mode); }

    // The sequencer editor and toolbar of the edit strip, following the session's settings.
    static SequencerPanes sequencerPanes()
    {
        return SequencerEditor::panes(testCore().editSession, testCore().parameters, testCore().settings,
                                      testCore().commands);
    }

    // Opens the window and waits until it is the active window. Without the splash the run's
    // first edit-buffer request never comes, so a test sees only what it does itself.
    EditorWindow* open(bool withSplash = false)
    {
        ParamControl::install(testCore().parameters); // as the shell does before it opens the window
        const EditorContext context = windowContext();
        EditorWindow* w = &testWindows().editor.instanceFrom(context, panes);
        if (!withSplash)
            w->cancelSplash();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w, GenerousWaitMs));
        return w;
    }

    // The messages that left for the instrument.
    QList<QByteArray> sent()
    {
        midi.flush();
        return midi.sent();
    }
    int requestsSent()
    {
        int n = 0;
        for (const QByteArray& m : sent())
            n += m == editBufferRequest() ? 1 : 0;
        return n;
    }

    // Saves a picture of a widget in the build folder, for a look at what the test saw.
    static void grab(QWidget* w, const QString& name) { SavedPictures::save(w, name); }

    // What the window is handed: the session's objects, the strip's controls following
    // stripSettings.
    EditorContext windowContext() const
    {
        Core& c = testCore();
        return {c.editSession, c.midi, c.commands, c.notices, c.parameters, *stripSettings};
    }

    TestMidi midi;
    const platform::Settings firstStart{};
    const platform::Settings* stripSettings = &firstStart;
    // What the window is handed when a test opens it.
    EditorPanes panes;
};

// A genetics or morpher pane that records what the layout asks of it.
class RecordingPane : public GeneratorPane {
public:
    explicit RecordingPane(QWidget* parent) : GeneratorPane(parent) {}
    int opened = 0, loads = 0, prefShown = 0;
    QList<int> saves;
    QList<int> heights;
    bool fileThere = true;
    void prepare() override { ++opened; }
    void fitHeight(int h) override
    {
        heights << h;
        GeneratorPane::fitHeight(h);
    }
    bool loadSettings(int channel) override
    {
        (void)channel;
        ++loads;
        return fileThere;
    }
    void showSettings() override { ++prefShown; }
    bool saveSettings(int channel) override
    {
        saves << channel;
        return true;
    }
};
