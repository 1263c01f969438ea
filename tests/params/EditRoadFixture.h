#pragma once
#include "app/App.h"
#include "FreshCore.h"
#include "TestMidi.h"
#include "midi/ControllerNames.h"
#include "midisetup/ComputerKeyPiano.h"
#include "model/EditSession.h"
#include "params/ParameterEntries.h"
#include "params/ParameterEntry.h"
#include "params/ParameterMap.h"

#include <QList>
#include <gtest/gtest.h>

// The parameter map built, the edit buffer holding the initial program and every sent MIDI
// message recorded.
class EditRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        App::loadParameterMap(testCore());
        midi.clear();
    }
    void TearDown() override
    {
    }

    QList<QByteArray> sent()
    {
        midi.flush();
        return midi.sent();
    }
    static Program& edit() { return testCore().editSession.buffer(); }
    static ParameterEntry& entry(int offset) { return *testCore().parameters.entry(offset); }
    // The user's change of one byte, as a control hands it to the edit session.
    static void userSet(int offset, int value)
    {
        testCore().editSession.set(offset, value, Origin::User);
    }

    // The four controller messages of one NRPN on channel 1.
    static QList<QByteArray> nrpn(int number, int value)
    {
        auto cc = [](int c, int v) {
            const char b[3] = {char(0xB0), char(c), char(v)};
            return QByteArray(b, 3);
        };
        return {cc(99, number / 128), cc(98, number % 128), cc(6, value / 128), cc(38, value % 128)};
    }

    TestMidi midi;
};
