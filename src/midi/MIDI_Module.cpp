#include "midi/MIDI_Module.h"

#include "midi/MidiSession.h"
#include "protocol/VUD_Protocol.h"
#include "platform/MidiClient.h"
#include "platform/OutputQueue.h"
#include "protocol/NrpnEncoder.h"
#include "protocol/VUD_Protocol.h"

namespace MIDI_Module {

namespace {

char byte(int v) { return static_cast<char>(static_cast<unsigned char>(v)); }

platform::MidiClient& client() { return MidiSession::current().client; }

} // namespace

int sysexPieceSize()
{
    return MidiSession::current().MIDI_OUT_STRING.left(2).toLower() == QLatin1String("pr") ? 6 : 3;
}

void Send_CC(int status, int data1, int data2)
{
    const char bytes[3] = {byte(status), byte(data1), byte(data2)};
    client().send(QByteArray(bytes, 3));
}

void Send_PR(int status, int data)
{
    const char bytes[2] = {byte(status), byte(data)};
    client().send(QByteArray(bytes, 2));
}

void Send_NRPN(int parameter, int value)
{
    sendNrpnOnChannel(MidiSession::current().MIDI_CH, parameter, value);
}

void sendNrpnOnChannel(int channel, int parameter, int value)
{
    for (const QByteArray& message : NrpnEncoder::messages(channel, parameter, value))
        client().send(message);
}

void Send_sysex(const QByteArray& message)
{
    platform::OutputQueue& output = client().output();
    output.setPieceSize(sysexPieceSize());
    const auto send = [&output](QByteArray piece) { output.enqueue(std::move(piece)); };
    // Several messages in a row (a bank or a file's content) leave one by one, each whole and
    // each followed by its own pause: a MIDI service takes one message per send, and a string of
    // several would be refused or cut.
    qsizetype from = 0;
    for (qsizetype i = 0; i + 1 < message.size(); ++i) {
        if (static_cast<unsigned char>(message.at(i)) == VUD_Protocol::SysexEnd
            && static_cast<unsigned char>(message.at(i + 1)) == VUD_Protocol::SysexStart) {
            send(message.mid(from, i + 1 - from));
            from = i + 1;
        }
    }
    send(from == 0 ? message : message.mid(from));
}

} // namespace MIDI_Module
