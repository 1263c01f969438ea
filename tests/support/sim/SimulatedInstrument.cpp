/*
 * Simulates the instrument end of a MIDI link. receive() parses each whole message, answering
 * SysEx requests from its own memory through reply() and updating that memory from dumps, NRPNs,
 * bank selects and program changes. Every outgoing packet passes through emitPacket(), which
 * either queues it with a due time on the clock for deliverDue() to inject into the backend's
 * instrument port, or hands it to the output function. reply() applies dropped, missing, short and
 * foreign replies, splitting and delay; the stray switch acts on the program request itself. The
 * player methods send channel messages on the current channel and keep the edit buffer in step.
 */
#include "SimulatedInstrument.h"

#include "midi/MidiTraffic.h"
#include "midi/MidiPorts.h"
#include "model/EditSession.h"
#include "model/InitialProgram.h"
#include "params/ParameterMap.h"
#include "platform/Clock.h"
#include "platform/InMemoryMidiBackend.h"
#include "midi/MidiSession.h"
#include "protocol/SysexProtocol.h"

#include <QTimer>

#include <cmath>

using Port = PortChoice::Port;

namespace {

// Reads byte i as 0-255; a plain char would make status bytes such as F0 negative and the
// comparisons below would fail.
int at(const QByteArray& m, int i) { return static_cast<unsigned char>(m.at(i)); }

const QByteArray deviceHeader("\xF0\x01\x2C", 3);

constexpr int ChannelNrpn = 386; // the instrument's MIDI channel

// Writes the name into bytes 378-397, padded with spaces or cut to 20; e.g. "SIM EDIT BUFFER" (15
// characters) gets five spaces. The record needs at least 398 bytes.
QByteArray named(QByteArray record, const QByteArray& name)
{
    const QByteArray padded = name.leftJustified(20, ' ', true);
    record.replace(378, 20, padded);
    return record;
}

} // namespace

SimulatedInstrument::SimulatedInstrument()
{
    // Every slot copies this one program and differs only in its name and byte 377.
    const QByteArray base = InitialProgram::makeBasicProgram();
    editBuffer = named(base, "SIM EDIT BUFFER");
    static const char* prefixes[8] = {"U1", "U2", "U3", "U4", "F1", "F2", "F3", "F4"};
    for (int b = 0; b < 8; ++b)
        for (int p = 0; p < 99; ++p) {
            // E.g. bank index 4, program index 0 gives "SIM F1 P01".
            QByteArray record = named(base, QByteArray("SIM ") + prefixes[b] + " P"
                                                 + QByteArray::number(p + 1).rightJustified(2, '0'));
            // E.g. bank 1, program 2: (99 + 2) % 26 = 23.
            record[377] = char((b * 99 + p) % 26); // category
            banks[size_t(b)][size_t(p)] = record;
        }
    globalData = QByteArray(45, '\x01');
    playLists = QByteArray(320, '\0');
    // Entry i is a (bank, program) pair (i % 8, i % 99); e.g. i = 100 gives (4, 1).
    for (int i = 0; i < 160; ++i) {
        playLists[2 * i] = char(i % 8);
        playLists[2 * i + 1] = char(i % 99);
    }
    nrpnOffset = [](int n) {
        if (n < 0 || n > ParameterMap::NrpnUpper)
            return -1;
        const int offset = ParameterMap::offsetOfNrpn(n);
        // An offset of 0 counts as a mapping only for NRPN 0; for any other number it means none.
        return offset == 0 && n > 0 ? -1 : offset;
    };
}

SimulatedInstrument::SimulatedInstrument(platform::InMemoryMidiBackend& backend,
                                         const platform::Clock& clock)
    : SimulatedInstrument()
{
    backend_ = &backend;
    clock_ = &clock;
    // Every message sent on the backend reaches receive(); the destructor removes the listener so
    // the backend never calls a destroyed object.
    backend.setListener([this](const QByteArray& message) { receive(message); });
}

SimulatedInstrument::~SimulatedInstrument()
{
    if (backend_)
        backend_->setListener(nullptr);
}

void SimulatedInstrument::offerPorts(platform::InMemoryMidiBackend& backend)
{
    platform::MidiEndpoint in, out;
    in.model = out.model = QStringLiteral("Vir 2");
    in.name = QStringLiteral("MIDI In");
    out.name = QStringLiteral("MIDI Out");
    // The editor's output goes to the destination "MIDI In" and it reads the source "MIDI Out".
    backend.setDestinations({in});
    backend.setSources({out});
}

void SimulatedInstrument::connectEditor(platform::InMemoryMidiBackend& backend, const MidiRoad& road)
{
    offerPorts(backend);
    MidiPorts::connectReadEvents(road);
    // Endpoints are listed after the ports are offered and before number 0 is chosen, so index 0
    // is the one destination and the one source just offered.
    MidiPorts::listEndpoints(road.midi);
    road.midi.ports().setNumber(Port::Output, 0);
    MidiPorts::connectOutputPort(road.midi, road.notices);
    road.midi.ports().setNumber(Port::Instrument, 0);
    MidiPorts::connectInstrumentInput(road.midi, road.notices);
}

QByteArray SimulatedInstrument::programDump(int bank, int program, const QByteArray& record)
{
    // Layout: header, 02, bank, program, the 7-bit-packed record, F7; receive() takes back a dump
    // of exactly this shape.
    return deviceHeader + QByteArray(1, char(0x02)) + char(bank) + char(program)
        + protocol::SevenBitPacking::pack(record) + char(0xF7);
}

QByteArray SimulatedInstrument::editBufferDump(const QByteArray& record)
{
    return deviceHeader + QByteArray(1, char(0x03)) + protocol::SevenBitPacking::pack(record) + char(0xF7);
}

QByteArray SimulatedInstrument::identityReply(Model model, int major, int minor)
{
    // F0 7E <device id> 06 02 <maker> <family lo> <family hi> <member lo> <member hi>
    // <version: 4 bytes> F7
    QByteArray m = QByteArray::fromHex("F07E000602");
    m += char(0x01);
    m += char(int(model));
    m += QByteArray::fromHex("010000");
    m += char(major);
    m += char(minor);
    m += QByteArray::fromHex("0000F7");
    return m;
}

void SimulatedInstrument::emitPacket(const QByteArray& packet, qint64 delayMs)
{
    if (backend_) {
        // Queued replies wait for deliverDue(); with neither backend nor output set, the packet is
        // lost.
        pending_.push_back({clock_->nowMs() + delayMs, packet});
    } else if (output_) {
        // The delayed send needs a running event loop; the delay is cut to int milliseconds.
        if (delayMs > 0)
            QTimer::singleShot(int(delayMs), [out = output_, packet] { out(packet); });
        else
            output_(packet);
    }
}

int SimulatedInstrument::deliverDue()
{
    if (!backend_)
        return 0;
    int delivered = 0;
    // Delivery keeps queue order and stops at the first packet not yet due, even if a later one
    // is.
    while (!pending_.isEmpty() && pending_.first().dueMs <= clock_->nowMs()) {
        const QByteArray packet = pending_.takeFirst().packet;
        backend_->inject(platform::MidiInPort::Instrument, packet);
        ++delivered;
    }
    return delivered;
}

void SimulatedInstrument::reply(QByteArray message)
{
    // Dropping comes before the replies mode, so a dropped reply counts against dropReplies even
    // when replies are Missing.
    if (dropReplies > 0) {
        --dropReplies;
        return;
    }
    switch (replies) {
    case Replies::Missing:
        return;
    case Replies::Short:
        // E.g. a 10-byte reply keeps its first 5 bytes plus F7, 6 bytes in all; a reply of 3 bytes
        // or fewer keeps 2.
        message = message.left(std::max<qsizetype>(2, message.size() / 2)) + char(0xF7);
        break;
    case Replies::Foreign:
        // Byte 1 is overwritten in every reply, the identity reply included.
        message[1] = char(0x41); // another maker
        break;
    case Replies::Stray:
    case Replies::Normal:
        break;
    }
    // Pieces are clamped to 1..size; e.g. 11 bytes in 3 pieces gives step 4: bytes 0-3, 4-7, 8-10.
    // Zero or negative sysexPackets means one piece.
    const int pieces = std::max(1, std::min<int>(sysexPackets, int(message.size())));
    const qsizetype step = (message.size() + pieces - 1) / pieces;
    // Wire time is rounded up; e.g. 10 bytes take 3.2 ms, so 4 ms are added. All pieces share the
    // same delay and fall due together.
    const qint64 delayMs = replyDelayMs + (dinSpeed ? qint64(std::ceil(wireMs(message.size()))) : 0);
    for (qsizetype from = 0; from < message.size(); from += step) {
        // The real-time bytes come before every piece but the first, each as a one-byte packet.
        if (from > 0)
            for (char realTime : std::as_const(betweenPieces))
                emitPacket(QByteArray(1, realTime), delayMs);
        emitPacket(message.mid(from, step), delayMs);
    }
}

void SimulatedInstrument::receive(const QByteArray& message)
{
    // Every message is recorded, even an empty or ignored one.
    received.push_back(message);
    if (message.isEmpty())
        return;
    const int status = at(message, 0);
    if (status == 0xF0) {
        // A MIDI device inquiry (7E, sub-IDs 06 01) with any device ID byte is answered with the
        // identity reply.
        if (message.size() >= 6 && at(message, 1) == 0x7E && at(message, 3) == 0x06
            && at(message, 4) == 0x01) {
            reply(identityReply(model, osMajor, osMinor));
            return;
        }
        // Any other SysEx needs the device header; byte 3 then selects the command, and an unknown
        // one is ignored.
        if (message.size() < 5 || !message.startsWith(deviceHeader))
            return;
        switch (at(message, 3)) {
        case 0x05:
            // A request with bank 8 or more, program 99 or more, or fewer than 7 bytes gets no
            // answer.
            if (message.size() >= 7 && at(message, 4) < 8 && at(message, 5) < 99) {
                // With Stray, bank 7 is answered with bank 0's program and number, bank 0 with
                // bank 1's.
                const int bank = replies == Replies::Stray ? (at(message, 4) + 1) % 8 : at(message, 4);
                reply(programDump(bank, at(message, 5), banks[size_t(bank)][size_t(at(message, 5))]));
            }
            break;
        case 0x06:
            reply(editBufferDump(editBuffer));
            break;
        case 0x0E:
            // The global and play-list replies each use a different command byte from their
            // request: 0E is answered with 0F, 5D with 5C.
            reply(deviceHeader + char(0x0F) + globalData + char(0xF7));
            break;
        case 0x5D:
            reply(deviceHeader + char(0x5C) + playLists + char(0xF7));
            break;
        case 0x02:
            // Dumps are stored only at their exact full size; any other length is dropped
            // silently.
            if (message.size() == protocol::SysexProtocol::ProgramDumpSize && at(message, 4) < 8 && at(message, 5) < 99)
                banks[size_t(at(message, 4))][size_t(at(message, 5))] = protocol::SevenBitPacking::unpackDump(message);
            break;
        case 0x03:
            if (message.size() == protocol::SysexProtocol::EditBufferDumpSize)
                editBuffer = protocol::SevenBitPacking::unpackDump(message);
            break;
        case 0x5C:
            // 325 bytes are the header and command (4), the 320 bytes of lists and F7.
            if (message.size() >= 325)
                playLists = message.mid(4, 320);
            break;
        default:
            break;
        }
        return;
    }
    // Channel messages on other channels are ignored unless it listens on every channel.
    const bool heard = allChannels || (status & 0x0F) == channel;
    if ((status & 0xF0) == 0xB0 && heard && message.size() >= 3)
        controller(at(message, 1), at(message, 2));
    else if ((status & 0xF0) == 0xC0 && heard && message.size() >= 2 && at(message, 1) < 99) {
        currentProgram = at(message, 1);
        editBuffer = banks[size_t(currentBank)][size_t(currentProgram)];
    }
}

void SimulatedInstrument::controller(int number, int value)
{
    switch (number) {
    case 99:
        // The selected NRPN and data MSB persist, so a later CC 38 alone writes again to the same
        // NRPN.
        nrpnMsb_ = value;
        break;
    case 98:
        nrpnLsb_ = value;
        break;
    case 6:
        dataMsb_ = value;
        break;
    case 38: {
        // Before any CC 99 or 98, both halves are 127, giving NRPN 16383. E.g. the channel NRPN
        // 386 is MSB 3, LSB 2.
        const int nrpn = nrpnMsb_ * 128 + nrpnLsb_;
        const int data = dataMsb_ * 128 + value;
        if (nrpn == ChannelNrpn) {
            // Its MIDI channel: 0 every channel, 1-16 that channel.
            if (data <= 16) {
                allChannels = data == 0;
                channel = data == 0 ? 0 : data - 1;
            }
            break;
        }
        // NRPNs 4096 to 4140 go to globals and never touch the edit buffer.
        if (nrpn >= FirstGlobalNrpn && nrpn < FirstGlobalNrpn + int(globals.size())) {
            globals[size_t(nrpn - FirstGlobalNrpn)] = data;
            break;
        }
        const int offset = nrpnOffset ? nrpnOffset(nrpn) : -1;
        if (offset >= 0 && offset < editBuffer.size())
            editBuffer[offset] = char(data & 0xFF);
        break;
    }
    case 32:
        // Bank select values of 8 or more are ignored.
        if (value < 8)
            currentBank = value;
        break;
    default:
        break;
    }
}

void SimulatedInstrument::turnKnob(int nrpn, int value, bool onePacket)
{
    const char status = char(0xB0 + channel);
    // Values split into 7-bit halves; e.g. NRPN 386, value 300 sends 99:3, 98:2, 6:2, 38:44.
    const QByteArray quad[4] = {
        QByteArray(1, status) + char(99) + char(nrpn / 128),
        QByteArray(1, status) + char(98) + char(nrpn % 128),
        QByteArray(1, status) + char(6) + char(value / 128),
        QByteArray(1, status) + char(38) + char(value % 128),
    };
    const int offset = nrpnOffset ? nrpnOffset(nrpn) : -1;
    // The edit buffer is updated the same way receive() applies an NRPN, so its memory matches
    // what it sends.
    if (offset >= 0 && offset < editBuffer.size())
        editBuffer[offset] = char(value & 0xFF);
    if (onePacket)
        emitPacket(quad[0] + quad[1] + quad[2] + quad[3], 0);
    else
        for (const QByteArray& m : quad)
            emitPacket(m, 0);
}

void SimulatedInstrument::selectProgram(int bank, int program)
{
    // Bank and program are not checked: bank must be below 8 and program below 99.
    currentBank = bank;
    currentProgram = program;
    editBuffer = banks[size_t(bank)][size_t(program)];
    // Bank select goes before the program change, as receive() needs: CC 32 sets the bank the next
    // program change uses.
    emitPacket(QByteArray(1, char(0xB0 + channel)) + char(32) + char(bank), 0);
    emitPacket(QByteArray(1, char(0xC0 + channel)) + char(program), 0);
}

void SimulatedInstrument::playNote(int note, int velocity)
{
    emitPacket(QByteArray(1, char(0x90 + channel)) + char(note) + char(velocity), 0);
}

void SimulatedInstrument::releaseNote(int note)
{
    // A note-off with release velocity 64.
    emitPacket(QByteArray(1, char(0x80 + channel)) + char(note) + char(0x40), 0);
}

// Goes out at once and bypasses reply(), so the reply switches do not affect it.
void SimulatedInstrument::sendRaw(const QByteArray& packet) { emitPacket(packet, 0); }
