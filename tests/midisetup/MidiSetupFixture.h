#pragma once
#include "FreshCore.h"
#include "ui/TestWindows.h"
#include "sim/CoreRoad.h"
#include "TestMidi.h"
#include "controls/ui/MidiChannelField.h"
#include "controls/ui/KeyFaceButton.h"
#include "controls/ui/SetupLedSwitch.h"
#include "instrumentsettings/GlobalSettings.h"
#include "midi/TouchSliders.h"
#include "midi/MidiSettingsFile.h"
#include "midi/ControllerNames.h"
#include "midi/MidiTraffic.h"
#include "midi/MidiPorts.h"
#include "midisetup/ComputerKeyPiano.h"
#include "midisetup/ui/MidiSetupWindow.h"
#include "midisetup/ui/MidiSetupWindows.h"
#include "model/EditSession.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

inline platform::MidiEndpoint endpoint(const QString& model, const QString& name)
{
    platform::MidiEndpoint e;
    e.model = model;
    e.name = name;
    return e;
}

// The rows of a port list as it shows them: "1 USB:In", ...
inline QStringList rowsOf(const QTreeWidget* list)
{
    QStringList rows;
    for (int r = 0; r < list->topLevelItemCount(); ++r)
        rows << list->topLevelItem(r)->text(0) + QLatin1Char(' ') + list->topLevelItem(r)->text(1);
    return rows;
}

// A fresh MIDI state on the in-memory backend, no settings file, and the set-up window installed
// as at start-up (hidden, its timers ready).
class MidiSetupTest : public ::testing::Test {
protected:
    MidiSetupTest()
    {
        QFile::remove(MidiSettingsFile::settingsPath());
        QFile::remove(MidiSettingsFile::settingsPath() + QStringLiteral(".bak"));
        testCore().editSession.flags().setInstrumentConnected(false);
        MidiPorts::setClientOpener(testCore().midi, [] { return true; }); // keep the in-memory backend
        MidiSetupWindows::install(testWindows().midiSetup, testWindows().piano, testCore().midi, testCore().commands);
    }
    ~MidiSetupTest() override { QFile::remove(MidiSettingsFile::settingsPath()); }

    MidiSetupWindow& window() { return *testWindows().midiSetup.get(); }

    // The system's endpoints, then the MIDI start-up (which reads the settings file, if any).
    void startUp(const QList<platform::MidiEndpoint>& sources, const QList<platform::MidiEndpoint>& destinations)
    {
        midi.backend().setSources(sources);
        midi.backend().setDestinations(destinations);
        MidiPorts::startUp(testRoad());
    }

    TestMidi midi;
};
