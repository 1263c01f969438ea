#pragma once
#include "TestMidi.h"
#include "FreshCore.h"
#include "platform/MidiClient.h"
#include "platform/OutputQueue.h"
#include "sim/SimulatedInstrument.h"

#include <QCoreApplication>

// Lets everything queued leave and every due reply arrive (the replies are handled on the event
// loop, as received packets are), until the link is quiet. False when it never went quiet.
inline bool settleLink(TestMidi& midi, SimulatedInstrument& sim)
{
    for (int round = 0; round < 100; ++round) {
        midi.flush();
        QCoreApplication::processEvents();
        if (sim.deliverDue() == 0 && testCore().midi.client().output().pending() == 0)
            return true;
    }
    return false;
}
