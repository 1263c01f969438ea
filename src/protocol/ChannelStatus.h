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

// The status byte of a message of that kind on the channel. Only the channel's low four bits
// count, so no channel number turns the message into another kind.
constexpr int of(Kind kind, int channel) { return int(kind) | (channel & 0x0F); }

// Whether a status byte is of that kind, on any channel.
constexpr bool is(int status, Kind kind) { return (status & 0xF0) == int(kind); }

// Whether a status byte is a note's (note on or note off), on any channel.
constexpr bool isNote(int status) { return is(status, Kind::NoteOff) || is(status, Kind::NoteOn); }

// The channel of a status byte.
constexpr int channelOf(int status) { return status & 0x0F; }

// Whether a byte is a status byte of a channel message (80-EF); system messages (F0-FF) are not.
constexpr bool isChannelStatus(int byte) { return byte >= 0x80 && byte < 0xF0; }

// Whether a byte is a data byte (00-7F), no status byte at all.
constexpr bool isDataByte(int byte) { return byte < 0x80; }

} // namespace protocol::ChannelStatus
