#include "midi/MidiTraffic.h"

#include "midi/MidiSession.h"
#include "platform/MidiClient.h"
#include "platform/OutputQueue.h"
#include "protocol/NrpnEncoder.h"
#include "protocol/SysexProtocol.h"

namespace MidiTraffic {

namespace {

char byte(int v) { return static_cast<char>(static_cast<unsigned char>(v)); }

} // namespace

int sysexPieceSize(const MidiSession& midi)
{
    return midi.ports().name(PortChoice::Port::Output).left(2).toLower() == QLatin1String("pr") ? 6 : 3;
}

void sendChannelMessage(MidiSession& midi, int status, int data1, int data2)
{
    const char bytes[3] = {byte(status), byte(data1), byte(data2)};
    midi.client().send(QByteArray(bytes, 3));
}

void sendProgramChange(MidiSession& midi, int status, int data)
{
    const char bytes[2] = {byte(status), byte(data)};
    midi.client().send(QByteArray(bytes, 2));
}

void sendNrpn(MidiSession& midi, int parameter, int value)
{
    sendNrpnOnChannel(midi, midi.channel(), parameter, value);
}

void sendNrpnOnChannel(MidiSession& midi, int channel, int parameter, int value)
{
    for (const QByteArray& message : protocol::NrpnEncoder::messages(channel, parameter, value))
        midi.client().send(message);
}

void sendSysex(MidiSession& midi, const QByteArray& message)
{
    platform::OutputQueue& output = midi.client().output();
    output.setPieceSize(sysexPieceSize(midi));
    const auto send = [&output](QByteArray piece) { output.enqueue(std::move(piece)); };
    // Several messages in a row (a bank or a file's content) leave one by one, each whole and
    // each followed by its own pause: a MIDI service takes one message per send, and a string of
    // several would be refused or cut.
    qsizetype from = 0;
    for (qsizetype i = 0; i + 1 < message.size(); ++i) {
        if (static_cast<unsigned char>(message.at(i)) == protocol::SysexProtocol::SysexEnd
            && static_cast<unsigned char>(message.at(i + 1)) == protocol::SysexProtocol::SysexStart) {
            send(message.mid(from, i + 1 - from));
            from = i + 1;
        }
    }
    send(from == 0 ? message : message.mid(from));
}

} // namespace MidiTraffic
