/*
 * Checks that makeBasicProgram builds a usable record named "Basic Program" padded to twenty
 * bytes, with a category byte in 0..25, sequencer and arpeggiator off, a tempo byte in 30..250 and
 * no empty-slot marker. It also checks that chooseInitialProgram keeps a resource only when it is
 * exactly 1024 bytes.
 */
#include "ModelFixture.h"

namespace {

using Declaration_Module::makeBasicProgram;

TEST(BasicProgram, IsAWholeNamedProgramWithSequencerAndArpeggiatorOff)
{
    P2_program p;
    p.SetData(makeBasicProgram());
    ASSERT_TRUE(p.OK());
    EXPECT_EQ(p.Name(), QByteArray("Basic Program       "));
    // Byte 377 is the category byte, so it must name one of the 26 categories, 0 through 25.
    EXPECT_GE(p.Byte(377), 0);
    EXPECT_LE(p.Byte(377), 25);
    EXPECT_FALSE(p.Seq_ON());
    EXPECT_FALSE(p.Arp_ON());
    EXPECT_GE(p.Byte(276), 30);
    EXPECT_LE(p.Byte(276), 250);
    EXPECT_NE(p.Byte(0), 255) << "not an empty slot";
    // Two builds compare equal, so the record depends on nothing that changes between calls.
    EXPECT_EQ(makeBasicProgram(), makeBasicProgram());
}

TEST(BasicProgram, InitialProgramFallsBackWhenTheResourceIsNotWhole)
{
    const QByteArray built = makeBasicProgram();
    QByteArray other(1024, char(3));
    EXPECT_EQ(Declaration_Module::chooseInitialProgram(other), other);
    // Every other size falls back to the built program, from empty up to 1176, the length of a
    // whole edit-buffer dump.
    for (int size : {0, 5, 1023, 1025, 1176})
        EXPECT_EQ(Declaration_Module::chooseInitialProgram(QByteArray(size, char(3))), built) << size;
    EXPECT_EQ(Declaration_Module::InitialProgram().size(), 1024);
}

} // namespace
