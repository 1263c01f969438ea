#pragma once
#include "app/App.h"
#include "TestMidi.h"
#include "ValueMenuAnswer.h"
#include "FreshCore.h"
#include "instrumentsettings/GlobalSettings.h"
#include "instrumentsettings/GlobalParameters.h"
#include "instrumentsettings/GlobalEntry.h"
#include "midi/ControllerNames.h"
#include "midisetup/ComputerKeyPiano.h"
#include "params/MenuItem.h"
#include "params/ParameterMap.h"

#include <QStringList>
#include <gtest/gtest.h>

// The parameter map with the global table built as at start-up, on the in-memory MIDI backend.
class GlobalSettingsTest : public ::testing::Test {
protected:
    GlobalSettingsTest() { App::loadParameterMap(testCore()); }

    // The session's global settings, whose table the parameter map built.
    static GlobalSettings& globalSettings() { return testCore().globalSettings; }
    static GlobalEntry& entry(int index) { return *globalSettings().entry(index); }

    // What left the output queue since the last call.
    QList<QByteArray> sentNow()
    {
        midi.flush();
        const QList<QByteArray> s = midi.sent();
        midi.clear();
        return s;
    }

    TestMidi midi;
};

// NRPN `number` = `value` on `channel` as the four controller messages.
inline QList<QByteArray> nrpnBytes(int channel, int number, int value)
{
    const auto cc = [channel](int controller, int v) {
        const char bytes[3] = {char(0xB0 + channel), char(controller), char(v)};
        return QByteArray(bytes, 3);
    };
    return {cc(0x63, number / 128), cc(0x62, number % 128), cc(0x06, value / 128),
            cc(0x26, value % 128)};
}
