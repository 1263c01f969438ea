#pragma once
#include "app/App.h"
#include "FreshCore.h"
#include "TestMidi.h"
#include "platform/Settings.h"
#include "midi/ControllerNames.h"
#include "model/EditSession.h"
#include "params/ParameterEntries.h"
#include "params/ParameterEntry.h"
#include "params/ParameterMap.h"

#include <QList>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

// The parameter map built, the edit buffer holding the initial program with every sequencer byte
// cleared, and every NRPN sent recorded as (number, value).
class SeqFixture : public ::testing::Test {
protected:
    using Nrpn = std::pair<int, int>;
    using Nrpns = std::vector<Nrpn>;

    void SetUp() override
    {
        App::loadParameterMap(testCore());
        settings = platform::Settings();
        for (int n = 398; n <= 1023; ++n)
            setByte(n, 0);
        setByte(417, 0);
        midi.clear();
    }
    void TearDown() override
    {
    }

    // The preferences the track's wheel follows (the wheel up raises values).
    platform::Settings settings;

    static Program& edit() { return testCore().editSession.buffer(); }
    static int byte(int n) { return edit().byteAt(n); }
    // A byte as the editor last showed it: in the record and in its parameter entry.
    static void setByte(int n, int v)
    {
        edit().setByteAt(n, v);
        if (ParameterEntry* e = testCore().parameters.entry(n))
            e->holdValue(v);
    }
    static void layout32(bool on) { setByte(414, on ? 1 : 0); }

    // The NRPN messages sent since the last call (each four controller messages on channel 1).
    Nrpns sentNrpns()
    {
        midi.flush();
        const QList<QByteArray> all = midi.sent();
        midi.clear();
        Nrpns out;
        for (int i = 0; i + 3 < all.size(); i += 4) {
            auto v = [&](int k) { return static_cast<unsigned char>(all[i + k].at(2)); };
            EXPECT_EQ(static_cast<unsigned char>(all[i].at(1)), 99);
            out.push_back({v(0) * 128 + v(1), v(2) * 128 + v(3)});
        }
        EXPECT_EQ(all.size() % 4, 0);
        return out;
    }

    TestMidi midi;
};
