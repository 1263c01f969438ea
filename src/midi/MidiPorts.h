#pragma once
#include "midi/MidiRoad.h"
#include "midi/PortChoice.h"
#include "platform/MidiBackend.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The system's contact with the MIDI service: one client with an output port and two input ports
// (the instrument and an optional controller keyboard), the listing of sources and destinations
// under their display names, the connection of each port to the endpoint chosen by number, and
// the start-up that restores last run's choice by name.
//
// A display name is the endpoint's model, ":" and its name, then ":" and the connected device's
// name when one is known. Port numbers are 0-based rows of the listing; -1 is none. The listing
// and the choice of ports (PortChoice) and the client are the MIDI session's, handed to each
// function.
namespace MidiPorts {

// --- listing ---
// Lists destinations, then sources (at most 128 of each), into the session's port choice.
void listEndpoints(MidiSession& midi);
QString displayName(const platform::MidiEndpoint& endpoint);

// --- connecting (each reads its port number and sets its port name; the changed choice is
// saved to the MIDI settings file, whose failed write is told through notices) ---
void connectOutputPort(MidiSession& midi, platform::UserNotice& notices);
void connectInstrumentInput(MidiSession& midi, platform::UserNotice& notices);
void connectKeyboardInput(MidiSession& midi, platform::UserNotice& notices);
// The output has no deactivation: sends keep addressing the current destination until the next
// activation decides again.
void disconnectKeyboardInput(MidiSession& midi);

// --- start-up ---
// Reads the MIDI settings file, opens the MIDI client, lists the endpoints, connects each port
// whose saved display name matches a listed endpoint (letter case aside; the last match wins)
// and starts the set-up window's port search once. The input reaches the road's sessions; the
// MIDI client tells the user through the road's notices. When no client opens, the user is told
// "Couldn't create a MIDI Client...", why and how to provide a MIDI service, and the editor
// carries on off-line. A service that has not answered within ServiceAnswerMs is told the same
// way (MIDI not open yet) and the set-up window shows that it waits; it is not given up: once it
// answers, its client is installed, the saved ports are connected as above, the set-up window
// lists them and polls, and the edit buffer is requested, so the editor goes on line without a
// restart (a service that answers late without a client is told then, without waiting).
void startUp(const MidiRoad& road);

// Routes what the road's MIDI session's backend receives, one call per message in bounded
// batches (platform::InputQueue): the instrument's input to MidiTraffic::takeInstrumentMessage
// with MidiTraffic::finishInput at each batch's end, the controller keyboard's to
// MidiTraffic::passKeyboardThrough. The routing keeps the road, so its objects must outlive the
// backend's input.
void connectReadEvents(const MidiRoad& road);

// Opens the MIDI service at once and installs it in the session's MIDI client; returns false
// when no service opens (the client then keeps its in-memory backend). Tests replace it; when
// none is set, the start-up opens the session's service (PortChoice::service, by default the
// system's) on a thread of its own.
using ClientOpener = PortChoice::ClientOpener;
void setClientOpener(MidiSession& midi, ClientOpener opener);
void setClientService(MidiSession& midi, platform::MidiService service);
// How long the start-up waits for the MIDI service before it tells the user that MIDI is not
// open yet and goes on (the service is still waited for, in the background).
constexpr int ServiceAnswerMs = 800;
// What the user is told when no MIDI client opened: "Couldn't create a MIDI Client...", then
// why (what the session's last opening found missing) and how to provide a MIDI service, or,
// while the service is still waited for, that the editor goes on line once it answers.
QString noClientNotice(const MidiSession& midi);
// The client name this run gives the MIDI service ("vir2edit-" and the process id).
QString clientName();

} // namespace MidiPorts
