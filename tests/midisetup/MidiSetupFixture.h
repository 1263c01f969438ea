#pragma once
#include "FreshCore.h"
#include "sim/CoreRoad.h"
#include "TestMidi.h"
#include "controls/MChannelClass.h"
#include "controls/MSButton.h"
#include "controls/msCheckClass.h"
#include "globals/GlobalSettings.h"
#include "midi/CC_Slider_Module.h"
#include "midi/Declaration_Module_midi.h"
#include "midi/Declarations.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midisetup/Key_Piano_Module.h"
#include "midisetup/ui/MIDI_IO.h"
#include "midisetup/ui/MidiSetupWindows.h"
#include "model/Declaration_Module.h"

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
        QFile::remove(Declaration_Module::MIDISettingsPath());
        QFile::remove(Declaration_Module::MIDISettingsPath() + QStringLiteral(".bak"));
        testCore().editSession.flags().setInstrumentConnected(false);
        MIDI_OSX_Module::setClientOpener(testCore().midi, [] { return true; }); // keep the in-memory backend
        MidiSetupWindows::install(testCore().midi, testCore().globals, testCore().editSession, testCore().notices,
                                  testCore().commands);
    }
    ~MidiSetupTest() override
    {
        MidiSetupWindows::uninstall();
        QFile::remove(Declaration_Module::MIDISettingsPath());
    }

    MIDI_IO& window() { return *MIDI_IO::existing(); }

    // The system's endpoints, then the MIDI start-up (which reads the settings file, if any).
    void startUp(const QList<platform::MidiEndpoint>& sources, const QList<platform::MidiEndpoint>& destinations)
    {
        midi.backend().setSources(sources);
        midi.backend().setDestinations(destinations);
        MIDI_OSX_Module::Initialize_MIDI_OSX(testRoad());
    }

    TestMidi midi;
};
