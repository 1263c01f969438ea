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

QString displayName(const MidiEndpoint& endpoint)
{
    QString name = endpoint.model + QLatin1Char(':') + endpoint.name;
    if (!endpoint.connectedDevice.isEmpty())
        name += QLatin1Char(':') + endpoint.connectedDevice;
    return name;
}

namespace {

// One direction of a listing: the endpoint list, the display names from entry 1 and their
// count.
struct Direction {
    QList<MidiEndpoint>& listed;
    QStringList& names;
    int& count;
};

Direction destinations(MidiSession& m) { return {m.destinations, m.outputNames, m.outputCount}; }
Direction sources(MidiSession& m) { return {m.sources, m.inputNames, m.inputCount}; }

// Takes what the service offers, at most the 128 entries the name list holds: endpoint i goes
// into name entry i + 1 and the endpoint list.
void list(Direction d, const QList<MidiEndpoint>& offered)
{
    d.count = int(std::min<qsizetype>(offered.size(), MidiTraffic::PortNameBound));
    d.listed.clear();
    for (int i = 0; i < d.count; ++i) {
        d.names[i + 1] = displayName(offered[i]);
        d.listed.push_back(offered[i]);
    }
}

} // namespace

void listEndpoints(MidiSession& midi)
{
    list(destinations(midi), backend(midi).destinations());
    list(sources(midi), backend(midi).sources());
}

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

void disconnectKeyboardInput(MidiSession& midi) { backend(midi).connectInput(MidiInPort::Keyboard, -1); }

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

void connectReadEvents(const MidiRoad& road)
{
    backend(road.midi).setReceiver(
        [road](MidiInPort port, const QByteArray& message) {
            if (port == MidiInPort::Instrument)
                MidiTraffic::takeInstrumentMessage(road, message);
            else
                MidiTraffic::passKeyboardThrough(road.midi, message);
        },
        [road] { MidiTraffic::finishInput(road); });
}

void startUp(const MidiRoad& road)
{
    MidiSession& midi = road.midi;
    midi.startingUp = true;
    midi.client.setNotice(&road.notices);
    MidiSettingsFile::read(midi);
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
