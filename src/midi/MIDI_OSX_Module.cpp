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

QList<MidiEndpoint> destinationsList;
QList<MidiEndpoint> sourcesList;
// What the service listed at the last listing, before the cap of 128 entries.
QList<MidiEndpoint> serviceDestinations;
QList<MidiEndpoint> serviceSources;
std::optional<MidiEndpoint> dest;
std::optional<MidiEndpoint> source;
std::optional<MidiEndpoint> sourceKbd;
ClientOpener opener;
bool startingUp = false;
// Why the last opening of the MIDI service failed, for the user; empty when it did not fail.
QString openFailure;

platform::MidiBackend& backend() { return platform::MidiClient::instance().backend(); }

char byte(int v) { return static_cast<char>(static_cast<unsigned char>(v)); }

// The kept name of a port after a user's choice: save the choice so the next run finds it.
void choiceChanged()
{
    if (!startingUp)
        Declaration_Module::SaveMIDISettings();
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

void activate(PortSlot slot)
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
    choiceChanged();
}

PortSlot outSlot()
{
    return {MidiSession::current().MIDI_OUT_NUMBER, MidiSession::current().MIDI_OUT_STRING, destinationsList,
            MidiSession::current().MIDIPORT_OUT_NAME, dest, [](int i) { return backend().connectOutput(i); }};
}

PortSlot inSlot()
{
    return {MidiSession::current().MIDI_IN_NUMBER, MidiSession::current().MIDI_IN_STRING, sourcesList,
            MidiSession::current().MIDIPORT_IN_NAME, source,
            [](int i) { return backend().connectInput(MidiInPort::Instrument, i); }};
}

PortSlot kbdSlot()
{
    return {MidiSession::current().MIDI_KBD_NUMBER, MidiSession::current().MIDI_KBD_STRING, sourcesList,
            MidiSession::current().MIDIPORT_IN_NAME, sourceKbd,
            [](int i) { return backend().connectInput(MidiInPort::Keyboard, i); }};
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

QString MSBGetDeviceNames(const MidiEndpoint& endpoint) { return endpoint.connectedDevice; }

QString DisplayName(const MidiEndpoint& endpoint)
{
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
    QList<MidiEndpoint>& offered;
    QList<MidiEndpoint>& listed;
    QStringList& names;
    int& count;
};

Direction destinations()
{
    return {serviceDestinations, destinationsList, MidiSession::current().MIDIPORT_OUT_NAME,
            MidiSession::current().MIDIPORT_OUT_COUNT};
}

Direction sources()
{
    return {serviceSources, sourcesList, MidiSession::current().MIDIPORT_IN_NAME, MidiSession::current().MIDIPORT_IN_COUNT};
}

void fetch(Direction d, int i)
{
    if (i < 0 || i >= d.offered.size() || i >= MIDI_Module::PortNameBound)
        return;
    d.names[i + 1] = DisplayName(d.offered[i]);
    d.listed.push_back(d.offered[i]);
}

void setup(Direction d, QList<MidiEndpoint> offered, void (*get)(int))
{
    d.offered = std::move(offered);
    d.count = int(std::min<qsizetype>(d.offered.size(), MIDI_Module::PortNameBound));
    d.listed.clear();
    for (int i = 0; i < d.count; ++i)
        get(i);
}

} // namespace

void GetOSXDestination(int i) { fetch(destinations(), i); }
void GetOSXSource(int i) { fetch(sources(), i); }
void MSBSetupDestinations() { setup(destinations(), backend().destinations(), &GetOSXDestination); }
void MSBSetupSources() { setup(sources(), backend().sources(), &GetOSXSource); }

void GetDeviceNamesOSX()
{
    MSBSetupDestinations();
    MSBSetupSources();
}

const QList<MidiEndpoint>& realDestinations() { return destinationsList; }
const QList<MidiEndpoint>& realSources() { return sourcesList; }
const std::optional<MidiEndpoint>& currentDest() { return dest; }
const std::optional<MidiEndpoint>& currentSource() { return source; }
const std::optional<MidiEndpoint>& currentSourceKBD() { return sourceKbd; }

void MIDI_OUT_OSX_ACTIVATE() { activate(outSlot()); }
void MIDI_IN_OSX_ACTIVATE() { activate(inSlot()); }
void MIDI_KBD_OSX_ACTIVATE() { activate(kbdSlot()); }

// The output is not connected to its destination: every send addresses the current destination,
// and a deactivation leaves it so. Only the next activation changes where sends go.
void MIDI_OUT_OSX_DEACTIVATE() {}
void MIDI_IN_OSX_DEACTIVATE() { backend().connectInput(MidiInPort::Instrument, -1); }
void MIDI_KBD_OSX_DEACTIVATE() { backend().connectInput(MidiInPort::Keyboard, -1); }

void MSBMIDIActionOutSYX(const QByteArray& message) { platform::MidiClient::instance().send(message); }

void MSBMIDIActionOutCC(int status, int data1, int data2)
{
    const char bytes[3] = {byte(status), byte(data1), byte(data2)};
    platform::MidiClient::instance().send(QByteArray(bytes, 3));
}

void MSBMIDIActionOutPR(int status, int data1)
{
    const char bytes[2] = {byte(status), byte(data1)};
    platform::MidiClient::instance().send(QByteArray(bytes, 2));
}

QString clientName() { return QStringLiteral("vir2edit-%1").arg(QCoreApplication::applicationPid()); }

bool openSystemClient()
{
    openFailure.clear();
    auto rt = platform::RtMidiBackend::open(clientName(), ServiceAnswerMs, &openFailure);
    if (!rt)
        return false;
    platform::MidiClient::instance().install(std::move(rt), platform::makeSystemClock());
    return true;
}

void setClientOpener(ClientOpener o) { opener = std::move(o); }

QString noClientNotice()
{
    const QString why = openFailure.isEmpty() ? QStringLiteral("No MIDI service answered.") : openFailure;
    return QStringLiteral("Couldn't create a MIDI Client...") + QLatin1Char('\n') + why + QLatin1Char('\n')
        + platform::RtMidiBackend::setUpAdvice() + QStringLiteral(" Until then the editor works off-line.");
}

void InPortRead(const QByteArray& packet) { MIDI_Module::SysexFilter(packet); }

void KbdPortRead(const QByteArray& packet) { MIDI_Module::KeyboardThru(packet); }

void ConnectReadEvents()
{
    backend().setReceiver([](MidiInPort port, const QByteArray& packet) {
        if (port == MidiInPort::Instrument)
            InPortRead(packet);
        else
            KbdPortRead(packet);
    });
}

void Initialize_MIDI_OSX()
{
    startingUp = true;
    Declaration_Module::ReadWriteMIDI(QStringLiteral("R"));
    const bool opened = opener ? opener() : openSystemClient();
    if (!opened)
        platform::tellUser(noClientNotice());
    ConnectReadEvents();
    GetDeviceNamesOSX();

    MidiSession& midi = MidiSession::current();
    midi.MIDI_IN_NUMBER = midi.MIDI_OUT_NUMBER = midi.MIDI_KBD_NUMBER = -1;
    // A display name always holds ":", so an empty saved name never matches.
    midi.MIDI_IN_NUMBER = lastMatch(midi.MIDI_IN_STRING, midi.MIDIPORT_IN_NAME, midi.MIDIPORT_IN_COUNT);
    midi.MIDI_KBD_NUMBER = lastMatch(midi.MIDI_KBD_STRING, midi.MIDIPORT_IN_NAME, midi.MIDIPORT_IN_COUNT);
    midi.MIDI_OUT_NUMBER = lastMatch(midi.MIDI_OUT_STRING, midi.MIDIPORT_OUT_NAME, midi.MIDIPORT_OUT_COUNT);
    if (midi.MIDI_OUT_NUMBER >= 0)
        MIDI_OUT_OSX_ACTIVATE();
    if (midi.MIDI_IN_NUMBER >= 0)
        MIDI_IN_OSX_ACTIVATE();
    if (midi.MIDI_KBD_NUMBER >= 0)
        MIDI_KBD_OSX_ACTIVATE();
    startingUp = false;
    MidiSession::current().setupStatus().StartSearchForIF();
}

void resetForTests()
{
    destinationsList.clear();
    sourcesList.clear();
    serviceDestinations.clear();
    serviceSources.clear();
    dest.reset();
    source.reset();
    sourceKbd.reset();
    opener = nullptr;
    startingUp = false;
    openFailure.clear();
}

} // namespace MIDI_OSX_Module
