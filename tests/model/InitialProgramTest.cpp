/*
 * Checks that makeBasicProgram builds a usable record named "Basic Program" with a valid category,
 * sequencer and arpeggiator off, a tempo byte in 30..250 and no empty-slot marker. It also checks
 * that chooseInitialProgram keeps only a 1024-byte resource and otherwise falls back to the built
 * record.
 */
#include "ModelFixture.h"
#include "model/InitialProgram.h"

namespace {

using InitialProgram::makeBasicProgram;

TEST(InitialProgram, IsAWholeNamedProgramWithSequencerAndArpeggiatorOff)
{
    Program p;
    p.setRecord(makeBasicProgram());
    ASSERT_TRUE(p.isUsable());
    EXPECT_EQ(p.nameBytes(), QByteArray("Basic Program       "));
    EXPECT_GE(p.byteAt(377), 0);
    EXPECT_LE(p.byteAt(377), 25);
    EXPECT_FALSE(p.sequencerOn());
    EXPECT_FALSE(p.arpeggiatorOn());
    EXPECT_GE(p.byteAt(276), 30);
    EXPECT_LE(p.byteAt(276), 250);
    EXPECT_NE(p.byteAt(0), 255) << "not an empty slot";
    // Equal results from two builds show the record is fixed.
    EXPECT_EQ(makeBasicProgram(), makeBasicProgram());
}

TEST(InitialProgram, InitialProgramFallsBackWhenTheResourceIsNotWhole)
{
    const QByteArray built = makeBasicProgram();
    QByteArray other(1024, char(3));
    EXPECT_EQ(InitialProgram::chooseInitialProgram(other), other);
    // Empty, short, long and dump-sized inputs alike yield the built program.
    for (int size : {0, 5, 1023, 1025, 1176})
        EXPECT_EQ(InitialProgram::chooseInitialProgram(QByteArray(size, char(3))), built) << size;
    EXPECT_EQ(InitialProgram::initialProgram().size(), 1024);
}

} // namespace
