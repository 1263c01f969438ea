/*
 * Lists the MIDI client's destinations and sources and connects its output, instrument and
 * keyboard ports to the rows chosen. Setup fetches the backend's endpoints, caps them at
 * PortNameBound, and stores each endpoint in a list with its display name one entry later in a
 * name list. The three activations share activate through PortSlot, which binds one port's number,
 * name, listing and connect call to the session. activate drops the old connection, connects the
 * chosen row and saves the choice unless start-up is running. Initialize_MIDI_OSX runs in order:
 * read settings, open the client, route input, list endpoints, find the saved ports by name,
 * activate them and start the port search.
 */
#include "midi/MIDI_OSX_Module.h"

#include "midi/Declaration_Module_midi.h"
#include "midi/MIDI_Module.h"
#include "midi/SetupStatus.h"
#include "platform/Clock.h"
#include "platform/MidiClient.h"
#include "platform/RtMidiBackend.h"
#include "platform/UserNotice.h"
#include "midi/MidiSession.h"

#include <QCoreApplication>

namespace MIDI_OSX_Module {

namespace {

using platform::MidiEndpoint;
using platform::MidiInPort;

platform::MidiBackend& backend(MidiSession& midi) { return midi.client.backend(); }

// Keeps the low 8 bits of v, so 0x1B0 is sent as 0xB0.
char byte(int v) { return static_cast<char>(static_cast<unsigned char>(v)); }

// The kept name of a port after a user's choice: save the choice so the next run finds it.
void choiceChanged(MidiSession& midi, platform::UserNotice& notices)
{
    // During start-up the choice just restored from the settings is not written back.
    if (!midi.startingUp)
        Declaration_Module::SaveMIDISettings(midi, notices);
}

// Shared by the three activations.
struct PortSlot {
    // All fields refer into the session, so activate writes its result straight into it; names
    // runs one entry ahead of endpoints.
    int& number;
    QString& name;
    const QList<MidiEndpoint>& endpoints;
    const QStringList& names;
    std::optional<MidiEndpoint>& current;
    std::function<bool(int)> connect;
};

void activate(PortSlot slot, MidiSession& midi, platform::UserNotice& notices)
{
    // Drops the port's old connection first, so a failed or empty choice leaves nothing connected.
    slot.connect(-1);
    if (slot.number < 0) {
        slot.current.reset();
        slot.name.clear();
    } else if (slot.number < slot.endpoints.size()) {
        slot.current = slot.endpoints[slot.number];
        // A failed connection clears current but still records the row's name, so the choice is
        // kept by name for the next run.
        if (!slot.connect(slot.number))
            slot.current.reset();
        slot.name = slot.names[slot.number + 1];
    } else {
        // A row that the last listing does not have: nothing to connect to.
        slot.current.reset();
    }
    choiceChanged(midi, notices);
}

PortSlot outSlot(MidiSession& m)
{
    // The output uses the destinations; the instrument and keyboard inputs share the sources and
    // their names.
    return {m.MIDI_OUT_NUMBER, m.MIDI_OUT_STRING, m.destinationsList, m.MIDIPORT_OUT_NAME, m.dest,
            [&m](int i) { return backend(m).connectOutput(i); }};
}

PortSlot inSlot(MidiSession& m)
{
    return {m.MIDI_IN_NUMBER, m.MIDI_IN_STRING, m.sourcesList, m.MIDIPORT_IN_NAME, m.source,
            [&m](int i) { return backend(m).connectInput(MidiInPort::Instrument, i); }};
}

PortSlot kbdSlot(MidiSession& m)
{
    return {m.MIDI_KBD_NUMBER, m.MIDI_KBD_STRING, m.sourcesList, m.MIDIPORT_IN_NAME, m.sourceKbd,
            [&m](int i) { return backend(m).connectInput(MidiInPort::Keyboard, i); }};
}

// The last listed index whose display name equals name, letter case aside; -1 when none does.
int lastMatch(const QString& name, const QStringList& names, int count)
{
    // The loop keeps overwriting found, so the last match wins: equal names at rows 1 and 4 give
    // 4.
    int found = -1;
    for (int i = 0; i < count; ++i)
        if (name.compare(names[i + 1], Qt::CaseInsensitive) == 0)
            found = i;
    return found;
}

} // namespace

QString MSBGetDeviceNames(const MidiEndpoint& endpoint) { return endpoint.connectedDevice; }

QString DisplayName(const MidiEndpoint& endpoint)
{
    // A model "M" and name "Out" give "M:Out", and with a connected device "D" they give
    // "M:Out:D".
    QString name = endpoint.model + QLatin1Char(':') + endpoint.name;
    const QString device = MSBGetDeviceNames(endpoint);
    if (!device.isEmpty())
        name += QLatin1Char(':') + device;
    return name;
}

namespace {

// One direction of a listing: what the service offers (at most the 128 entries the name list
// holds), the endpoint list and the display names from entry 1.
struct Direction {
    // Each field refers to session storage, so fetch and setup fill the session directly.
    QList<MidiEndpoint>& offered;
    QList<MidiEndpoint>& listed;
    QStringList& names;
    int& count;
};

Direction destinations(MidiSession& m)
{
    return {m.serviceDestinations, m.destinationsList, m.MIDIPORT_OUT_NAME, m.MIDIPORT_OUT_COUNT};
}

Direction sources(MidiSession& m)
{
    return {m.serviceSources, m.sourcesList, m.MIDIPORT_IN_NAME, m.MIDIPORT_IN_COUNT};
}

void fetch(Direction d, int i)
{
    // An index outside the offered endpoints, or beyond what the name list holds, adds nothing.
    if (i < 0 || i >= d.offered.size() || i >= MIDI_Module::PortNameBound)
        return;
    d.names[i + 1] = DisplayName(d.offered[i]);
    d.listed.push_back(d.offered[i]);
}

void setup(MidiSession& midi, Direction d, QList<MidiEndpoint> offered, void (*get)(MidiSession&, int))
{
    // The listing is rebuilt from empty, and get is called for rows 0 to count-1 in order, so row
    // i of listed matches names[i + 1].
    d.offered = std::move(offered);
    d.count = int(std::min<qsizetype>(d.offered.size(), MIDI_Module::PortNameBound));
    d.listed.clear();
    for (int i = 0; i < d.count; ++i)
        get(midi, i);
}

} // namespace

void GetOSXDestination(MidiSession& midi, int i) { fetch(destinations(midi), i); }
void GetOSXSource(MidiSession& midi, int i) { fetch(sources(midi), i); }
void MSBSetupDestinations(MidiSession& midi)
{
    setup(midi, destinations(midi), backend(midi).destinations(), &GetOSXDestination);
}
void MSBSetupSources(MidiSession& midi) { setup(midi, sources(midi), backend(midi).sources(), &GetOSXSource); }

void GetDeviceNamesOSX(MidiSession& midi)
{
    MSBSetupDestinations(midi);
    MSBSetupSources(midi);
}

const QList<MidiEndpoint>& realDestinations(const MidiSession& midi) { return midi.destinationsList; }
const QList<MidiEndpoint>& realSources(const MidiSession& midi) { return midi.sourcesList; }
const std::optional<MidiEndpoint>& currentDest(const MidiSession& midi) { return midi.dest; }
const std::optional<MidiEndpoint>& currentSource(const MidiSession& midi) { return midi.source; }
const std::optional<MidiEndpoint>& currentSourceKBD(const MidiSession& midi) { return midi.sourceKbd; }

void MIDI_OUT_OSX_ACTIVATE(MidiSession& midi, platform::UserNotice& notices)
{
    activate(outSlot(midi), midi, notices);
}
void MIDI_IN_OSX_ACTIVATE(MidiSession& midi, platform::UserNotice& notices)
{
    activate(inSlot(midi), midi, notices);
}
void MIDI_KBD_OSX_ACTIVATE(MidiSession& midi, platform::UserNotice& notices)
{
    activate(kbdSlot(midi), midi, notices);
}

// The output is not connected to its destination: every send addresses the current destination,
// and a deactivation leaves it so. Only the next activation changes where sends go.
void MIDI_OUT_OSX_DEACTIVATE() {}
void MIDI_IN_OSX_DEACTIVATE(MidiSession& midi) { backend(midi).connectInput(MidiInPort::Instrument, -1); }
void MIDI_KBD_OSX_DEACTIVATE(MidiSession& midi) { backend(midi).connectInput(MidiInPort::Keyboard, -1); }

// Every send goes through the session's client, whatever backend it holds.
void MSBMIDIActionOutSYX(MidiSession& midi, const QByteArray& message) { midi.client.send(message); }

void MSBMIDIActionOutCC(MidiSession& midi, int status, int data1, int data2)
{
    const char bytes[3] = {byte(status), byte(data1), byte(data2)};
    midi.client.send(QByteArray(bytes, 3));
}

void MSBMIDIActionOutPR(MidiSession& midi, int status, int data1)
{
    const char bytes[2] = {byte(status), byte(data1)};
    midi.client.send(QByteArray(bytes, 2));
}

// The process id gives each run a client name of its own.
QString clientName() { return QStringLiteral("vir2edit-%1").arg(QCoreApplication::applicationPid()); }

bool openSystemClient(MidiSession& m)
{
    // Cleared first so a failure from an earlier opening is not reported again.
    m.openFailure.clear();
    auto rt = platform::RtMidiBackend::open(clientName(), ServiceAnswerMs, &m.openFailure);
    if (!rt)
        return false;
    // The opened backend is installed together with the system clock.
    m.client.install(std::move(rt), platform::makeSystemClock());
    return true;
}

void setClientOpener(MidiSession& midi, ClientOpener o) { midi.opener = std::move(o); }

QString noClientNotice(const MidiSession& midi)
{
    const QString& failure = midi.openFailure;
    // With no recorded reason, the user gets the generic line.
    const QString why = failure.isEmpty() ? QStringLiteral("No MIDI service answered.") : failure;
    return QStringLiteral("Couldn't create a MIDI Client...") + QLatin1Char('\n') + why + QLatin1Char('\n')
        + platform::RtMidiBackend::setUpAdvice() + QStringLiteral(" Until then the editor works off-line.");
}

void InPortRead(const MidiRoad& road, const QByteArray& packet) { MIDI_Module::SysexFilter(road, packet); }

void KbdPortRead(MidiSession& midi, const QByteArray& packet) { MIDI_Module::KeyboardThru(midi, packet); }

void ConnectReadEvents(const MidiRoad& road)
{
    // The receiver keeps a copy of road, which holds only references, so the sessions must outlive
    // the backend's input.
    backend(road.midi).setReceiver([road](MidiInPort port, const QByteArray& packet) {
        if (port == MidiInPort::Instrument)
            InPortRead(road, packet);
        else
            KbdPortRead(road.midi, packet);
    });
}

void Initialize_MIDI_OSX(const MidiRoad& road)
{
    MidiSession& midi = road.midi;
    // While set, the activations below do not save the settings they were restored from.
    midi.startingUp = true;
    midi.client.setNotice(&road.notices);
    Declaration_Module::ReadWriteMIDI(midi, road.notices, QStringLiteral("R"));
    // A set opener takes the place of opening the system client.
    const bool opened = midi.opener ? midi.opener() : openSystemClient(midi);
    // Start-up goes on without a client: ports are still listed and matched, and the editor works
    // off-line.
    if (!opened)
        road.notices.Notice(noClientNotice(midi));
    ConnectReadEvents(road);
    GetDeviceNamesOSX(midi);

    midi.MIDI_IN_NUMBER = midi.MIDI_OUT_NUMBER = midi.MIDI_KBD_NUMBER = -1;
    // A display name always holds ":", so an empty saved name never matches.
    midi.MIDI_IN_NUMBER = lastMatch(midi.MIDI_IN_STRING, midi.MIDIPORT_IN_NAME, midi.MIDIPORT_IN_COUNT);
    midi.MIDI_KBD_NUMBER = lastMatch(midi.MIDI_KBD_STRING, midi.MIDIPORT_IN_NAME, midi.MIDIPORT_IN_COUNT);
    midi.MIDI_OUT_NUMBER = lastMatch(midi.MIDI_OUT_STRING, midi.MIDIPORT_OUT_NAME, midi.MIDIPORT_OUT_COUNT);
    // Only ports whose saved name matched a listed endpoint are activated.
    if (midi.MIDI_OUT_NUMBER >= 0)
        MIDI_OUT_OSX_ACTIVATE(midi, road.notices);
    if (midi.MIDI_IN_NUMBER >= 0)
        MIDI_IN_OSX_ACTIVATE(midi, road.notices);
    if (midi.MIDI_KBD_NUMBER >= 0)
        MIDI_KBD_OSX_ACTIVATE(midi, road.notices);
    midi.startingUp = false;
    // The port search starts only once start-up is over.
    midi.setupStatus().StartSearchForIF();
}

} // namespace MIDI_OSX_Module
