// The simulated instrument as a process of its own on a JACK server: a client with a virtual
// input port "MIDI In" (the instrument's MIDI in) and, as a second client named <name>-out, an
// output port "MIDI Out". It answers the editor as SimulatedInstrument does and prints "ready"
// once both ports exist. What it sends leaves whole and in order at any period of the server: a
// cycle takes what its buffer has room for and the rest waits for the next (JackCycleWriter).
//
// The tests set its switches and play it over MIDI, with SysEx of the maker ID for
// non-commercial use (7D), which the editor never sends:
//   F0 7D 01 n F7          SysEx replies leave in n pieces, with F8 and FE between the pieces
//   F0 7D 02 <halves> F7   sends the bytes given as 4-bit halves (high first) as one event
//   F0 7D 03 <7 bytes> F7  the first seven bytes of its edit buffer
//
// Usage: vir2sim_jack <client name> [seconds to live]

#include "params/ParamLinks.h"
#include "params/ProgramEdits.h"
#include "params/ParameterEntries.h"
#include "sim/SimulatedInstrument.h"
#include "sim/jack/JackOutPort.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>

#include <rtmidi/RtMidi.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <memory>

namespace {

std::atomic<bool> stopAsked{false};

void onTerminate(int) { stopAsked = true; }

struct Link {
    QObject* receiver = nullptr;
    SimulatedInstrument* sim = nullptr;
};

// A switch set by a test; false for anything else.
bool control(SimulatedInstrument& sim, const QByteArray& m)
{
    if (m.size() < 4 || uchar(m.at(0)) != 0xF0 || uchar(m.at(1)) != 0x7D || uchar(m.back()) != 0xF7)
        return false;
    const QByteArray body = m.mid(3, m.size() - 4);
    switch (m.at(2)) {
    case 0x01:
        sim.sysexPackets = body.isEmpty() ? 1 : int(body.at(0));
        sim.betweenPieces = sim.sysexPackets > 1 ? QByteArray("\xF8\xFE", 2) : QByteArray();
        break;
    case 0x02: {
        QByteArray bytes;
        for (qsizetype i = 0; i + 1 < body.size(); i += 2)
            bytes.append(char((body.at(i) << 4) | (body.at(i + 1) & 0x0F)));
        sim.sendRaw(bytes);
        break;
    }
    case 0x03:
        if (body.size() == 7)
            sim.editBuffer.replace(0, 7, body);
        break;
    default:
        break;
    }
    return true;
}

void onMessage(double, std::vector<unsigned char>* message, void* user)
{
    if (!message || message->empty())
        return;
    auto* link = static_cast<Link*>(user);
    const QByteArray bytes(reinterpret_cast<const char*>(message->data()), qsizetype(message->size()));
    QMetaObject::invokeMethod(
        link->receiver,
        [sim = link->sim, bytes] {
            std::fprintf(stderr, "in  %4d %s\n", int(bytes.size()), bytes.left(8).toHex(' ').constData());
            if (!control(*sim, bytes))
                sim->receive(bytes);
        },
        Qt::QueuedConnection);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <client name> [seconds to live]\n", argv[0]);
        return 2;
    }
    const std::string name = argv[1];
    const int lifetime = argc > 2 ? std::atoi(argv[2]) : 60;

    // The NRPN numbers of the knobs; the instrument edits no program and has no globals panel.
    ProgramEdits noEdits;
    ParamLinks noLinks;
    ParameterEntries entries;
    entries.load(noEdits, noLinks);
    SimulatedInstrument sim;
    Link link{&app, &sim};
    std::unique_ptr<RtMidiIn> in;
    try {
        in = std::make_unique<RtMidiIn>(RtMidi::UNIX_JACK, name);
        in->ignoreTypes(false, false, false);
        in->setCallback(&onMessage, &link);
        in->openVirtualPort("MIDI In");
    } catch (const RtMidiError& e) {
        std::fprintf(stderr, "vir2sim_jack: %s\n", e.what());
        return 1;
    }
    auto out = std::make_unique<JackOutPort>();
    if (!out->open(name + "-out")) {
        std::fprintf(stderr, "vir2sim_jack: the output client could not open\n");
        return 1;
    }
    sim.setOutput([&out](const QByteArray& packet) {
        const bool queued = out->send(packet);
        std::fprintf(stderr, "out %4d %s%s (cycle %d, frame %u)\n", int(packet.size()),
                     packet.left(8).toHex(' ').constData(), queued ? "" : " (no room: lost)", out->cycles(),
                     out->lastFrame());
    });

    // Stopped by its PID: leave the event loop so both JACK clients close properly.
    std::signal(SIGTERM, onTerminate);
    std::signal(SIGINT, onTerminate);
    QTimer stopCheck;
    QObject::connect(&stopCheck, &QTimer::timeout, &app, [] {
        if (stopAsked)
            QCoreApplication::quit();
    });
    stopCheck.start(20);
    QTimer::singleShot(lifetime * 1000, &app, &QCoreApplication::quit);
    std::printf("ready\n");
    std::fflush(stdout);
    const int rc = app.exec();
    in.reset(); // stops the input thread before the instrument it feeds goes
    out.reset();
    return rc;
}
