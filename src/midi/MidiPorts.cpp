#include "midi/MidiPorts.h"

#include "midi/MidiSettingsFile.h"
#include "midi/MidiTraffic.h"
#include "midi/SetupStatus.h"
#include "platform/Clock.h"
#include "platform/MidiClient.h"
#include "platform/RtMidiBackend.h"
#include "platform/UserNotice.h"
#include "midi/MidiSession.h"

#include <QCoreApplication>

namespace MidiPorts {

namespace {

using platform::MidiEndpoint;
using platform::MidiInPort;

platform::MidiBackend& backend(MidiSession& midi) { return midi.client.backend(); }

char byte(int v) { return static_cast<char>(static_cast<unsigned char>(v)); }

// The kept name of a port after a user's choice: save the choice so the next run finds it.
void choiceChanged(MidiSession& midi, platform::UserNotice& notices)
{
    if (!midi.startingUp)
        MidiSettingsFile::saveIfChanged(midi, notices);
}

// Shared by the three activations.
struct PortSlot {
    int& number;
    QString& name;
    const QList<MidiEndpoint>& endpoints;
    const QStringList& names;
    std::optional<MidiEndpoint>& current;
    std::function<bool(int)> connect;
};

void activate(PortSlot slot, MidiSession& midi, platform::UserNotice& notices)
{
    slot.connect(-1);
    if (slot.number < 0) {
        slot.current.reset();
        slot.name.clear();
    } else if (slot.number < slot.endpoints.size()) {
        slot.current = slot.endpoints[slot.number];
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
    return {m.outputNumber, m.outputName, m.destinations, m.outputNames, m.destination,
            [&m](int i) { return backend(m).connectOutput(i); }};
}

PortSlot inSlot(MidiSession& m)
{
    return {m.inputNumber, m.inputName, m.sources, m.inputNames, m.source,
            [&m](int i) { return backend(m).connectInput(MidiInPort::Instrument, i); }};
}

PortSlot kbdSlot(MidiSession& m)
{
    return {m.keyboardNumber, m.keyboardName, m.sources, m.inputNames, m.keyboardSource,
            [&m](int i) { return backend(m).connectInput(MidiInPort::Keyboard, i); }};
}

// The last listed index whose display name equals name, letter case aside; -1 when none does.
int lastMatch(const QString& name, const QStringList& names, int count)
{
    int found = -1;
    for (int i = 0; i < count; ++i)
        if (name.compare(names[i + 1], Qt::CaseInsensitive) == 0)
            found = i;
    return found;
}

} // namespace

QString connectedDeviceName(const MidiEndpoint& endpoint) { return endpoint.connectedDevice; }

QString displayName(const MidiEndpoint& endpoint)
{
    QString name = endpoint.model + QLatin1Char(':') + endpoint.name;
    const QString device = connectedDeviceName(endpoint);
    if (!device.isEmpty())
        name += QLatin1Char(':') + device;
    return name;
}

namespace {

// One direction of a listing: what the service offers (at most the 128 entries the name list
// holds), the endpoint list and the display names from entry 1.
struct Direction {
    QList<MidiEndpoint>& offered;
    QList<MidiEndpoint>& listed;
    QStringList& names;
    int& count;
};

Direction destinations(MidiSession& m)
{
    return {m.serviceDestinations, m.destinations, m.outputNames, m.outputCount};
}

Direction sources(MidiSession& m)
{
    return {m.serviceSources, m.sources, m.inputNames, m.inputCount};
}

void fetch(Direction d, int i)
{
    if (i < 0 || i >= d.offered.size() || i >= MidiTraffic::PortNameBound)
        return;
    d.names[i + 1] = displayName(d.offered[i]);
    d.listed.push_back(d.offered[i]);
}

void setup(MidiSession& midi, Direction d, QList<MidiEndpoint> offered, void (*get)(MidiSession&, int))
{
    d.offered = std::move(offered);
    d.count = int(std::min<qsizetype>(d.offered.size(), MidiTraffic::PortNameBound));
    d.listed.clear();
    for (int i = 0; i < d.count; ++i)
        get(midi, i);
}

} // namespace

void fetchDestination(MidiSession& midi, int i) { fetch(destinations(midi), i); }
void fetchSource(MidiSession& midi, int i) { fetch(sources(midi), i); }
void listDestinations(MidiSession& midi)
{
    setup(midi, destinations(midi), backend(midi).destinations(), &fetchDestination);
}
void listSources(MidiSession& midi) { setup(midi, sources(midi), backend(midi).sources(), &fetchSource); }

void listEndpoints(MidiSession& midi)
{
    listDestinations(midi);
    listSources(midi);
}

const QList<MidiEndpoint>& realDestinations(const MidiSession& midi) { return midi.destinations; }
const QList<MidiEndpoint>& realSources(const MidiSession& midi) { return midi.sources; }
const std::optional<MidiEndpoint>& currentDestination(const MidiSession& midi) { return midi.destination; }
const std::optional<MidiEndpoint>& currentSource(const MidiSession& midi) { return midi.source; }

void connectOutputPort(MidiSession& midi, platform::UserNotice& notices)
{
    activate(outSlot(midi), midi, notices);
}
void connectInstrumentInput(MidiSession& midi, platform::UserNotice& notices)
{
    activate(inSlot(midi), midi, notices);
}
void connectKeyboardInput(MidiSession& midi, platform::UserNotice& notices)
{
    activate(kbdSlot(midi), midi, notices);
}

// The output is not connected to its destination: every send addresses the current destination,
// and a deactivation leaves it so. Only the next activation changes where sends go.
void disconnectOutputPort() {}
void disconnectKeyboardInput(MidiSession& midi) { backend(midi).connectInput(MidiInPort::Keyboard, -1); }

void queueSysex(MidiSession& midi, const QByteArray& message) { midi.client.send(message); }

void queueControlChange(MidiSession& midi, int status, int data1, int data2)
{
    const char bytes[3] = {byte(status), byte(data1), byte(data2)};
    midi.client.send(QByteArray(bytes, 3));
}

void queueProgramChange(MidiSession& midi, int status, int data1)
{
    const char bytes[2] = {byte(status), byte(data1)};
    midi.client.send(QByteArray(bytes, 2));
}

QString clientName() { return QStringLiteral("vir2edit-%1").arg(QCoreApplication::applicationPid()); }

bool openSystemClient(MidiSession& m)
{
    m.openFailure.clear();
    auto rt = platform::RtMidiBackend::open(clientName(), ServiceAnswerMs, &m.openFailure);
    if (!rt)
        return false;
    m.client.install(std::move(rt), platform::makeSystemClock());
    return true;
}

void setClientOpener(MidiSession& midi, ClientOpener o) { midi.opener = std::move(o); }

QString noClientNotice(const MidiSession& midi)
{
    const QString& failure = midi.openFailure;
    const QString why = failure.isEmpty() ? QStringLiteral("No MIDI service answered.") : failure;
    return QStringLiteral("Couldn't create a MIDI Client...") + QLatin1Char('\n') + why + QLatin1Char('\n')
        + platform::RtMidiBackend::setUpAdvice() + QStringLiteral(" Until then the editor works off-line.");
}

void instrumentPortRead(const MidiRoad& road, const QByteArray& packet) { MidiTraffic::handleInstrumentMessage(road, packet); }

void keyboardPortRead(MidiSession& midi, const QByteArray& packet) { MidiTraffic::passKeyboardThrough(midi, packet); }

void connectReadEvents(const MidiRoad& road)
{
    backend(road.midi).setReceiver([road](MidiInPort port, const QByteArray& packet) {
        if (port == MidiInPort::Instrument)
            instrumentPortRead(road, packet);
        else
            keyboardPortRead(road.midi, packet);
    });
}

void startUp(const MidiRoad& road)
{
    MidiSession& midi = road.midi;
    midi.startingUp = true;
    midi.client.setNotice(&road.notices);
    MidiSettingsFile::readOrWrite(midi, road.notices, QStringLiteral("R"));
    const bool opened = midi.opener ? midi.opener() : openSystemClient(midi);
    if (!opened)
        road.notices.tell(noClientNotice(midi));
    connectReadEvents(road);
    listEndpoints(midi);

    midi.inputNumber = midi.outputNumber = midi.keyboardNumber = -1;
    // A display name always holds ":", so an empty saved name never matches.
    midi.inputNumber = lastMatch(midi.inputName, midi.inputNames, midi.inputCount);
    midi.keyboardNumber = lastMatch(midi.keyboardName, midi.inputNames, midi.inputCount);
    midi.outputNumber = lastMatch(midi.outputName, midi.outputNames, midi.outputCount);
    if (midi.outputNumber >= 0)
        connectOutputPort(midi, road.notices);
    if (midi.inputNumber >= 0)
        connectInstrumentInput(midi, road.notices);
    if (midi.keyboardNumber >= 0)
        connectKeyboardInput(midi, road.notices);
    midi.startingUp = false;
    midi.setupStatus().startPortSearch();
}

} // namespace MidiPorts
