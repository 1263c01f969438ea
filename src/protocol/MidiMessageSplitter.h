#pragma once
#include <QByteArray>
#include <QList>

namespace protocol {

// Cuts the bytes an input port receives into MIDI messages by MIDI's own rules, whatever the
// service made of them (one message per packet, several in one, or a SysEx message folded
// together with what arrived between its pieces):
// - a real-time byte (F8-FF) is a message of its own wherever it stands, also inside a SysEx
//   message, and changes nothing else;
// - a SysEx message runs from F0 to F7; any other status byte ends it first, and a message cut
//   so (or longer than MaxSysexBytes) is dropped; the bytes after it are read on their own;
// - channel messages take their data bytes after the status byte, and further data bytes repeat
//   the last channel status (running status); system common messages cancel running status;
// - data bytes that belong to no message are dropped.
// The state carries over from one packet to the next, as on a MIDI cable.
class MidiMessageSplitter {
public:
    // Largest SysEx message passed on: far above the instrument's largest dump, so a stream
    // that never ends in F7 cannot grow without bound.
    static constexpr int MaxSysexBytes = 64 * 1024;

    // The whole messages that this packet completes, in order.
    QList<QByteArray> split(const QByteArray& packet);
    // Forgets everything begun (a port connected anew starts clean).
    void reset();

    // The messages of one packet alone, read from a clean state.
    static QList<QByteArray> splitPacket(const QByteArray& packet);

private:
    void take(unsigned char byte, QList<QByteArray>& out);
    void startStatus(unsigned char status, QList<QByteArray>& out);

    QByteArray sysex_;        // the SysEx message being gathered
    bool inSysex_ = false;
    bool discarding_ = false; // a SysEx message past the cap: its bytes are skipped up to F7
    QByteArray message_;      // the channel or system common message being gathered
    int expected_ = 0;        // data bytes the current status takes
    unsigned char running_ = 0; // channel status that bare data bytes repeat; 0 none
};

} // namespace protocol
