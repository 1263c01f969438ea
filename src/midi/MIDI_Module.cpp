#include "midi/MIDI_Module.h"

#include "midi/Key_Piano_Module_midi.h"
#include "midi/MidiSession.h"
#include "midi/VUD_Protocol.h"
#include "platform/MidiClient.h"
#include "platform/OutputQueue.h"

namespace MIDI_Module {

namespace {

char byte(int v) { return static_cast<char>(static_cast<unsigned char>(v)); }

} // namespace

int sysexPieceSize()
{
    return MidiSession::current().MIDI_OUT_STRING.left(2).toLower() == QLatin1String("pr") ? 6 : 3;
}

std::pair<int, int> nrpnValueBytes(int value)
{
    if (value < 0 || value >= 512)
        return {0, 0};
    return {value / 128, value % 128};
}

void Send_CC(int status, int data1, int data2)
{
    const char bytes[3] = {byte(status), byte(data1), byte(data2)};
    platform::MidiClient::instance().send(QByteArray(bytes, 3));
}

void Send_PR(int status, int data)
{
    const char bytes[2] = {byte(status), byte(data)};
    platform::MidiClient::instance().send(QByteArray(bytes, 2));
}

void Send_NRPN(int parameter, int value)
{
    const int status = 0xB0 + Key_Piano_Module::MIDI_CH;
    const int msb = parameter / 128;
    const int lsb = parameter - 128 * msb;
    const auto [range, within] = nrpnValueBytes(value);
    Send_CC(status, 99, msb);
    Send_CC(status, 98, lsb);
    Send_CC(status, 6, range);
    Send_CC(status, 38, within);
}

void Send_sysex(const QByteArray& message)
{
    platform::OutputQueue& output = platform::MidiClient::instance().output();
    output.setPieceSize(sysexPieceSize());
    const auto send = [&output](QByteArray piece) {
        // An edit-buffer dump still waiting is replaced by a newer one: auditions keep up with
        // the hand instead of playing every program passed over.
        if (VUD_Protocol::classify(piece) == VUD_Protocol::Kind::EditBufferDump)
            output.enqueueLatest(std::move(piece));
        else
            output.enqueue(std::move(piece));
    };
    // Several messages in a row (a bank or a file's content) leave one by one, each whole and
    // each followed by its own pause: a MIDI service takes one message per send, and a string of
    // several would be refused or cut.
    qsizetype from = 0;
    for (qsizetype i = 0; i + 1 < message.size(); ++i) {
        if (static_cast<unsigned char>(message.at(i)) == 0xF7
            && static_cast<unsigned char>(message.at(i + 1)) == 0xF0) {
            send(message.mid(from, i + 1 - from));
            from = i + 1;
        }
    }
    send(from == 0 ? message : message.mid(from));
}

} // namespace MIDI_Module
