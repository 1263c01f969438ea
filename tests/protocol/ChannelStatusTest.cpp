#include "protocol/ChannelStatus.h"

#include <gtest/gtest.h>

namespace {

namespace Status = protocol::ChannelStatus;
using StatusKind = Status::Kind;

constexpr StatusKind StatusKinds[] = {StatusKind::NoteOff, StatusKind::NoteOn, StatusKind::ControlChange,
                                      StatusKind::ProgramChange, StatusKind::PitchBend};

// A status byte is the kind's and the channel's, and reads back as both; a channel number beyond
// 15 keeps only its low four bits and never makes the message another kind (channel 16 on a note
// on would otherwise be A0, a key pressure, and on a pitch bend F0, the start of a SysEx message).
TEST(ChannelStatus, TheChannelNeverChangesTheKind)
{
    EXPECT_EQ(Status::of(StatusKind::NoteOn, 0), 0x90);
    EXPECT_EQ(Status::of(StatusKind::ControlChange, 15), 0xBF);
    EXPECT_EQ(Status::of(StatusKind::NoteOn, 16), 0x90);
    EXPECT_EQ(Status::of(StatusKind::PitchBend, 17), 0xE1);
    for (StatusKind kind : StatusKinds)
        for (int channel = 0; channel < 256; ++channel) {
            SCOPED_TRACE(testing::Message() << int(kind) << " on " << channel);
            const int status = Status::of(kind, channel);
            EXPECT_TRUE(Status::is(status, kind));
            EXPECT_EQ(Status::channelOf(status), channel % 16);
            EXPECT_TRUE(Status::isChannelStatus(status));
        }
}

// What each byte reads as: a data byte, a note's status, a channel message's status, or none of
// them (a system message's).
TEST(ChannelStatus, EachByteReadsAsItsRange)
{
    struct Range {
        int first, last;
        bool data, note, channel;
    };
    const Range ranges[] = {
        {0x00, 0x7F, true, false, false}, {0x80, 0x9F, false, true, true},
        {0xA0, 0xEF, false, false, true}, {0xF0, 0xFF, false, false, false},
    };
    for (const Range& r : ranges)
        for (int byte = r.first; byte <= r.last; ++byte) {
            SCOPED_TRACE(byte);
            EXPECT_EQ(Status::isDataByte(byte), r.data);
            EXPECT_EQ(Status::isNote(byte), r.note);
            EXPECT_EQ(Status::isChannelStatus(byte), r.channel);
        }
}

} // namespace
