#include "protocol/MidiMessageSplitter.h"

#include "protocol/SysexProtocol.h"

namespace protocol {

namespace {

using SysexProtocol::SysexEnd;
using SysexProtocol::SysexStart;
constexpr unsigned char FirstRealTime = 0xF8;

// Data bytes that follow a status byte.
int dataBytes(unsigned char status)
{
    if (status < 0xF0) {
        const unsigned char kind = status & 0xF0;
        return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
    }
    switch (status) {
    case 0xF1: // time code quarter frame
    case 0xF3: // song select
        return 1;
    case 0xF2: // song position
        return 2;
    default: // F4, F5 (undefined), F6 (tune request)
        return 0;
    }
}

} // namespace

QList<QByteArray> MidiMessageSplitter::split(const QByteArray& packet)
{
    QList<QByteArray> out;
    for (char c : packet)
        take(static_cast<unsigned char>(c), out);
    return out;
}

QList<QByteArray> MidiMessageSplitter::splitPacket(const QByteArray& packet)
{
    MidiMessageSplitter splitter;
    return splitter.split(packet);
}

void MidiMessageSplitter::reset() { *this = MidiMessageSplitter(); }

void MidiMessageSplitter::startStatus(unsigned char status, QList<QByteArray>& out)
{
    // Any status byte ends a SysEx message that has not reached its F7: it is dropped.
    inSysex_ = false;
    discarding_ = false;
    sysex_.clear();
    message_.clear();
    expected_ = 0;
    if (status == SysexStart) {
        running_ = 0;
        inSysex_ = true;
        sysex_.append(char(status));
        return;
    }
    if (status == SysexEnd) {
        running_ = 0; // an end with no message begun
        return;
    }
    running_ = status < 0xF0 ? status : 0;
    message_.append(char(status));
    expected_ = dataBytes(status);
    if (expected_ == 0) {
        out.push_back(message_);
        message_.clear();
    }
}

void MidiMessageSplitter::take(unsigned char byte, QList<QByteArray>& out)
{
    if (byte >= FirstRealTime) {
        out.push_back(QByteArray(1, char(byte)));
        return;
    }
    if (inSysex_ && byte == SysexEnd) {
        if (!discarding_) {
            sysex_.append(char(byte));
            out.push_back(sysex_);
        }
        inSysex_ = false;
        discarding_ = false;
        sysex_.clear();
        return;
    }
    if (byte >= 0x80) {
        startStatus(byte, out);
        return;
    }
    if (inSysex_) {
        if (discarding_)
            return;
        if (sysex_.size() >= MaxSysexBytes) {
            discarding_ = true;
            sysex_.clear();
            return;
        }
        sysex_.append(char(byte));
        return;
    }
    if (message_.isEmpty()) {
        if (running_ == 0)
            return; // a data byte that belongs to no message
        message_.append(char(running_));
        expected_ = dataBytes(running_);
    }
    message_.append(char(byte));
    if (message_.size() == 1 + expected_) {
        out.push_back(message_);
        message_.clear();
    }
}

} // namespace protocol
