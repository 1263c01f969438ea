#pragma once
#include "ui/SavedPictures.h"
#include "app/App.h"
#include "TestMidi.h"
#include "FreshCore.h"
#include "editor/panels/PanelView.h"
#include "platform/Settings.h"
#include "midi/ControllerNames.h"
#include "midisetup/ComputerKeyPiano.h"
#include "model/EditSession.h"
#include "model/ProgramCategories.h"
#include "params/ParameterEntries.h"
#include "params/ParameterEntry.h"
#include "params/ParameterMap.h"
#include "params/ui/ParamControl.h"
#include "params/ui/ParamEntryHost.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include <memory>

// The parameter map built, the controls drawing themselves and opening real menus, a fresh edit
// buffer and an in-memory MIDI output for each test.
class ParamUiTest : public ::testing::Test {
protected:
    ParamUiTest()
    {
        App::loadParameterMap(testCore());
        ParamControl::install(testCore().parameters);
        panels.observe(testCore().editSession);
    }

    static ParameterEntry& entry(int offset) { return *testCore().parameters.entry(offset); }

    // The edit buffer and the entry take a value as a stored program gives it: nothing sent.
    static void receive(int offset, int value) { testCore().editSession.set(offset, value, Origin::Stored); }

    static int editByte(int offset) { return testCore().editSession.buffer().byteAt(offset); }

    // A host window for the entry of `offset`, shown at (100, 100) of the screen.
    std::unique_ptr<ParamEntryHost> host(int offset)
    {
        auto h = std::make_unique<ParamEntryHost>(&entry(offset), testCore().settings);
        h->move(100, 100);
        h->show();
        return h;
    }

    // Whole messages that reached the output.
    QList<QByteArray> sent()
    {
        midi.flush();
        return midi.sent();
    }

    // The four controller messages of one NRPN on the global channel.
    static QList<QByteArray> nrpn(int number, int value)
    {
        const char status = char(0xB0 + testCore().midi.channel());
        auto cc = [status](int c, int v) { return QByteArray{} + status + char(c) + char(v); };
        return {cc(99, number / 128), cc(98, number % 128), cc(6, value / 128),
                cc(38, value % 128)};
    }

    // Where pictures of controls go, for a look at them.
    static QString pictureFolder() { return SavedPictures::folder(QStringLiteral("params_ui_pictures")); }

    TestMidi midi;
    // What shows the edit buffer in the entries, as the edit strip does (without panels).
    PanelView panels{testCore().parameters};
};
