#pragma once
#include "midi/MidiSettingsFile.h"
#include "sim/CoreRoad.h"
#include "FreshCore.h"
#include "midi/MidiPorts.h"
#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "platform/MidiClient.h"
#include "platform/RtMidiBackend.h"

#include <QFile>
#include <QString>

// The editor's MIDI start-up on JACK, with last run's port choice naming the simulated
// instrument's client (started by the JACK test script), so that the start-up finds its ports.
// False when the settings file could not be written.
inline bool startMidiOnJackWithInstrument(const QString& simClient)
{
    if (!platform::writeFileAtomically(MidiSettingsFile::settingsPath(),
                                       QStringLiteral("0\n0\n0\n%1-out:MIDI Out\n\n%1:MIDI In\n").arg(simClient).toUtf8()))
        return false;
    MidiPorts::setClientOpener(testCore().midi, [] {
        auto backend = platform::RtMidiBackend::openApi(platform::RtMidiBackend::Api::Jack, MidiPorts::clientName());
        if (!backend)
            return false;
        testCore().midi.client().install(std::move(backend), platform::makeSystemClock());
        return true;
    });
    MidiPorts::startUp(testRoad());
    return true;
}

// Back to the in-memory MIDI client, the settings file gone.
inline void stopMidiOnJack()
{
    testCore().midi.client().useInMemoryBackend();
    QFile::remove(MidiSettingsFile::settingsPath());
}
