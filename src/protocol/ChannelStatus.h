#pragma once

// The status byte of a MIDI channel message: its kind in the high four bits, the channel (0-15)
// in the low four.
namespace protocol::ChannelStatus {

enum class Kind : int {
    NoteOff = 0x80,
    NoteOn = 0x90,
    ControlChange = 0xB0,
    ProgramChange = 0xC0,
    PitchBend = 0xE0,
};

// The status byte of a message of that kind on the channel.
constexpr int of(Kind kind, int channel) { return int(kind) + channel; }

// Whether a status byte is of that kind, on any channel.
constexpr bool is(int status, Kind kind) { return (status & 0xF0) == int(kind); }

// The channel of a status byte.
constexpr int channelOf(int status) { return status & 0x0F; }

} // namespace protocol::ChannelStatus
