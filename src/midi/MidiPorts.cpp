#include "midi/MidiPorts.h"

#include "midi/InstrumentSysex.h"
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

platform::MidiBackend& backend(MidiSession& midi) { return midi.client().backend(); }

using Port = PortChoice::Port;

// The kept name of a port after a user's choice: save the choice so the next run finds it.
void choiceChanged(MidiSession& midi, platform::UserNotice& notices)
{
    if (!midi.ports().startingUp())
        MidiSettingsFile::saveIfChanged(midi, notices);
}

// Connects the port to the endpoint at its number (the backend's connection of that port).
bool connectBackend(MidiSession& midi, Port port, int row)
{
    switch (port) {
    case Port::Output:
        return backend(midi).connectOutput(row);
    case Port::Instrument:
        return backend(midi).connectInput(MidiInPort::Instrument, row);
    case Port::Keyboard:
        return backend(midi).connectInput(MidiInPort::Keyboard, row);
    }
    return false;
}

// Shared by the three activations.
void activate(Port port, MidiSession& midi, platform::UserNotice& notices)
{
    PortChoice& ports = midi.ports();
    const int number = ports.number(port);
    connectBackend(midi, port, -1);
    if (number < 0) {
        ports.setConnected(port, std::nullopt);
        ports.setName(port, QString());
    } else if (number < ports.endpoints(port).size()) {
        ports.setConnected(port, ports.endpoints(port)[number]);
        if (!connectBackend(midi, port, number))
            ports.setConnected(port, std::nullopt);
        ports.setName(port, ports.names(port)[number + 1]);
    } else {
        // A row that the last listing does not have: nothing to connect to.
        ports.setConnected(port, std::nullopt);
    }
    choiceChanged(midi, notices);
}

using Opening = platform::MidiClient::Opening;

// Lists the endpoints and connects each port to the one of its saved name (none when no listed
// endpoint has it); what comes in reaches the road's sessions.
void connectSavedPorts(const MidiRoad& road)
{
    MidiSession& midi = road.midi;
    PortChoice& ports = midi.ports();
    connectReadEvents(road);
    listEndpoints(midi);
    for (const Port port : {Port::Instrument, Port::Keyboard, Port::Output})
        ports.setNumber(port, ports.rowOfName(port));
    if (ports.number(Port::Output) >= 0)
        connectOutputPort(midi, road.notices);
    if (ports.number(Port::Instrument) >= 0)
        connectInstrumentInput(midi, road.notices);
    if (ports.number(Port::Keyboard) >= 0)
        connectKeyboardInput(midi, road.notices);
}

// A service that answered after the start-up stopped waiting for it. With a client: its ports
// are connected as at the start-up, the set-up window shows them and polls, and the edit buffer
// is requested, as after the splash. Without one: the user is told why, without waiting.
void serviceAnswered(const MidiRoad& road, bool opened, const QString& why)
{
    MidiSession& midi = road.midi;
    midi.ports().setOpenFailure(opened ? QString() : why);
    if (!opened) {
        midi.setupStatus().showOffLine();
        road.notices.inform(noClientNotice(midi));
        return;
    }
    midi.ports().setStartingUp(true);
    connectSavedPorts(road);
    midi.ports().setStartingUp(false);
    midi.setupStatus().showServiceOpen();
    if (midi.ports().connected(Port::Output))
        InstrumentSysex::requestDump(midi, road.edit, DumpRequest::EditBuffer);
}

// Opens the client: through the session's opener, at once, when one is set; otherwise the
// session's service (the system's by default), waited for at most ServiceAnswerMs and, when it
// answers later, taken then.
Opening openClient(const MidiRoad& road)
{
    PortChoice& ports = road.midi.ports();
    if (ports.opener()) {
        ports.setOpenFailure(QString());
        return ports.opener()() ? Opening::Open : Opening::Absent;
    }
    platform::MidiService service = ports.service().open ? ports.service() : platform::RtMidiBackend::service(clientName());
    QString why;
    const Opening opening = road.midi.client().open(
        std::move(service), ServiceAnswerMs, &why,
        [road](bool opened, const QString& lateWhy) { serviceAnswered(road, opened, lateWhy); });
    ports.setOpenFailure(why);
    return opening;
}

} // namespace

QString displayName(const MidiEndpoint& endpoint)
{
    QString name = endpoint.model + QLatin1Char(':') + endpoint.name;
    if (!endpoint.connectedDevice.isEmpty())
        name += QLatin1Char(':') + endpoint.connectedDevice;
    return name;
}

void listEndpoints(MidiSession& midi) { midi.ports().list(backend(midi).destinations(), backend(midi).sources()); }

void connectOutputPort(MidiSession& midi, platform::UserNotice& notices)
{
    activate(Port::Output, midi, notices);
}
void connectInstrumentInput(MidiSession& midi, platform::UserNotice& notices)
{
    activate(Port::Instrument, midi, notices);
}
void connectKeyboardInput(MidiSession& midi, platform::UserNotice& notices)
{
    activate(Port::Keyboard, midi, notices);
}

void disconnectKeyboardInput(MidiSession& midi) { backend(midi).connectInput(MidiInPort::Keyboard, -1); }

QString clientName() { return QStringLiteral("vir2edit-%1").arg(QCoreApplication::applicationPid()); }

void setClientOpener(MidiSession& midi, ClientOpener o) { midi.ports().setOpener(std::move(o)); }

void setClientService(MidiSession& midi, platform::MidiService service) { midi.ports().setService(std::move(service)); }

QString noClientNotice(const MidiSession& midi)
{
    const QString& failure = midi.ports().openFailure();
    const QString why = failure.isEmpty() ? QStringLiteral("No MIDI service answered.") : failure;
    const QString after = midi.client().waitingForService()
        ? QStringLiteral("MIDI is not open yet: the editor works off-line until the service answers, then opens its "
                         "MIDI ports and goes on line by itself.")
        : platform::RtMidiBackend::setUpAdvice() + QStringLiteral(" Until then the editor works off-line.");
    return QStringLiteral("Couldn't create a MIDI Client...") + QLatin1Char('\n') + why + QLatin1Char('\n') + after;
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
    midi.ports().setStartingUp(true);
    midi.client().setNotice(&road.notices);
    MidiSettingsFile::read(midi);
    const Opening opening = openClient(road);
    connectSavedPorts(road);
    midi.ports().setStartingUp(false);
    midi.setupStatus().startPortSearch();
    if (opening == Opening::Waiting)
        midi.setupStatus().showServiceWaiting();
    // Told last: a service that answers while the message is on the screen finds the start-up done.
    if (opening != Opening::Open)
        road.notices.tell(noClientNotice(midi));
}

} // namespace MidiPorts
