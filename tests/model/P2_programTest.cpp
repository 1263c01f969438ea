/*
 * Checks P2_program across the record sizes it may hold. Only a whole 1024-byte record is OK,
 * while reads outside the record give 0 and writes there change nothing. A first byte of 0xFF
 * marks an empty slot and turns into the initial program. Copies share no bytes, the name is
 * stored as 20 printable bytes at offset 378, and category values outside 0..25 become 0. The
 * sequencer and arpeggiator switches exclude each other, and the session's edit buffer refuses any
 * record that is not usable.
 */
#include "ModelFixture.h"

namespace {

using Declaration_Module::InitialProgram;

class P2_programTest : public ModelTest {};

TEST_F(P2_programTest, NewProgramIsNotUsableAndReadsAsBlank)
{
    P2_program p;
    EXPECT_FALSE(p.OK());
    EXPECT_FALSE(p.OK());
    EXPECT_TRUE(p.Data().isEmpty());
    EXPECT_EQ(p.Name(), QByteArray(20, ' '));
    EXPECT_EQ(p.Cat(), 0);
    EXPECT_EQ(p.Category(testCore().editSession.categoryNames()), QStringLiteral("- Not Assigned -"));
    // An empty record answers every read with a neutral value: a blank name, category 0 and byte
    // 0.
    EXPECT_EQ(p.Byte(0), 0);
    p.SetByte(0, 9); // no byte to write
    p.SetCat(5);
    p.SetNameA(QStringLiteral("abc"));
    EXPECT_TRUE(p.Data().isEmpty());
}

TEST_F(P2_programTest, ShortRecordsAreKeptButNeverReadPastTheirEnd)
{
    struct Case {
        const char* what;
        QByteArray block;
    };
    const Case cases[] = {
        {"empty", QByteArray()},
        {"one byte", QByteArray(1, char(3))},
        {"ends inside the name", QByteArray(380, char(7))},
        {"packed size", QByteArray(1171, char(1))},
        {"one too long", QByteArray(1025, char(1))},
    };
    for (const Case& c : cases) {
        P2_program p;
        // SetData keeps a record of any size and reports true. Only OK() tells whether the record
        // is whole.
        EXPECT_TRUE(p.SetData(c.block)) << c.what;
        EXPECT_EQ(p.Data().size(), c.block.size()) << c.what;
        EXPECT_FALSE(p.OK()) << c.what;
        // The 380-byte record ends inside the name bytes 378..397, so the name still reads as
        // blank.
        EXPECT_EQ(p.Name(), QByteArray(20, ' ')) << c.what;
        EXPECT_EQ(p.Cat(), 0) << c.what;
        EXPECT_EQ(p.Byte(c.block.size()), 0) << c.what;
        EXPECT_EQ(p.Byte(-1), 0) << c.what;
        // Only the 1025- and 1171-byte records reach offset 1023, where they hold 1.
        EXPECT_EQ(p.Byte(1023), c.block.size() > 1023 ? 1 : 0) << c.what;
        p.SetByte(c.block.size(), 5);
        p.SetByte(-1, 5);
        EXPECT_EQ(p.Data(), c.block) << c.what;
        // readings and switches on a short record
        EXPECT_EQ(p.Sequen_Len(), c.block.size() > 414 ? 31 : 15) << c.what;
        p.TurnOn_Seq();
        p.TurnOn_Arp();
        EXPECT_EQ(p.Data().size(), c.block.size()) << c.what;
    }
}

TEST_F(P2_programTest, SetDataTurnsAnEmptySlotIntoTheInitialProgram)
{
    for (int size : {1, 5, 1024, 1171}) {
        QByteArray block(size, char(0x11));
        // 0xFF in byte 0 marks an empty slot, so even a one-byte block becomes the whole initial
        // program.
        block[0] = char(0xFF);
        P2_program p;
        p.SetData(block);
        EXPECT_EQ(p.Data(), InitialProgram()) << size;
        EXPECT_TRUE(p.OK()) << size;
    }
}

TEST_F(P2_programTest, InitialiseGivesTheInitialProgram)
{
    P2_program p;
    p.SetData(patternRecord(3));
    p.INITIALIZE();
    EXPECT_EQ(p.Data(), InitialProgram());
    EXPECT_EQ(InitialProgram().size(), 1024);
}

TEST_F(P2_programTest, CopiesShareNothing)
{
    P2_program source;
    source.SetData(patternRecord(1));

    // GetData hands out a copy, so changing byte 10 here leaves the program at (10 × 7 + 1) & 0xFF
    // = 71.
    QByteArray out = source.GetData();
    out[10] = char(0x55);
    EXPECT_EQ(source.Byte(10), (10 * 7 + 1) & 0xFF);

    P2_program copy;
    copy.CopyFrom(source);
    source.SetByte(20, 0x66);
    EXPECT_EQ(copy.Byte(20), (20 * 7 + 1) & 0xFF);
    copy.SetByte(30, 0x77);
    EXPECT_EQ(source.Byte(30), (30 * 7 + 1) & 0xFF);

    QByteArray in = patternRecord(2);
    P2_program fromBlock;
    fromBlock.SetData(in);
    in[40] = char(0x12);
    EXPECT_EQ(fromBlock.Byte(40), (40 * 7 + 2) & 0xFF);

    // Copying a program onto itself must not clear or truncate its record.
    fromBlock.CopyFrom(fromBlock); // copying itself keeps the record
    EXPECT_EQ(fromBlock.Data(), patternRecord(2));
}

TEST_F(P2_programTest, NameIsStoredAsTwentyPrintableBytes)
{
    struct Case {
        QString given;
        QByteArray stored;
    };
    const Case cases[] = {
        {QString(), QByteArray(20, ' ')},
        {QStringLiteral("abc"), QByteArray("abc                 ")},
        {QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"), QByteArray("ABCDEFGHIJKLMNOPQRST")},
        {QStringLiteral("Caf\u00e9 Bass"), QByteArray("Caf? Bass           ")},
        {QStringLiteral("Tab\there"), QByteArray("Tab?here            ")},
        // a character beyond 20 is dropped whole, never cut into bytes
        {QStringLiteral("1234567890123456789\u00fc\u00fc"), QByteArray("1234567890123456789?")},
    };
    for (const Case& c : cases) {
        P2_program p;
        p.SetData(patternRecord());
        // The name is padded with spaces to 20 characters, cut after 20, and written only to bytes
        // 378..397.
        p.SetNameA(c.given);
        EXPECT_EQ(p.Name(), c.stored) << c.given.toStdString();
        EXPECT_EQ(p.Data().mid(378, 20), c.stored);
        // Seed 0 puts category 0 in byte 377, and byte 398, just past the name, keeps (398 × 7) &
        // 0xFF = 142.
        EXPECT_EQ(p.Byte(377), 0) << "category untouched";
        EXPECT_EQ(p.Byte(398), (398 * 7) & 0xFF) << "sequencer untouched";
    }
}

TEST_F(P2_programTest, CategoryIsKeptWithinTheInstrumentsCategories)
{
    P2_program p;
    p.SetData(patternRecord());
    // Values 0..25 are stored as given, while 26, −1 and 200 all store 0.
    for (auto [given, stored] : {std::pair{25, 25}, {0, 0}, {26, 0}, {-1, 0}, {200, 0}, {7, 7}}) {
        p.SetCat(given);
        EXPECT_EQ(p.Byte(377), stored) << given;
    }

    // Reading Category or Cat with an out-of-range byte writes 0 back into byte 377 as well as
    // reporting it.
    p.SetByte(377, 26);
    EXPECT_EQ(p.Category(testCore().editSession.categoryNames()), QStringLiteral("- Not Assigned -"));
    EXPECT_EQ(p.Byte(377), 0) << "a bad category byte is mended";
    p.SetByte(377, 200);
    EXPECT_EQ(p.Cat(), 0);
    EXPECT_EQ(p.Byte(377), 0);

    p.SetCat(24);
    EXPECT_EQ(p.Category(testCore().editSession.categoryNames()), QStringLiteral("Pads"));
    p.SetCat(25);
    EXPECT_EQ(p.Category(testCore().editSession.categoryNames()), QStringLiteral("Arpeggiator"));
}

TEST_F(P2_programTest, ReadingsAndSwitches)
{
    P2_program p;
    p.SetData(patternRecord());
    // Byte 414 at 2 selects the 32 × 8 sequencer with last step 31, and 0 selects 16 × 16 with
    // last step 15.
    p.SetByte(414, 2);
    EXPECT_EQ(p.Seq_Type(), QStringLiteral("S-32"));
    EXPECT_EQ(p.Seq_TypeLG(), QStringLiteral("Seq : 32 x 8"));
    EXPECT_EQ(p.Sequen_Len(), 31);
    EXPECT_FALSE(p.Sequen_16());
    p.SetByte(414, 0);
    EXPECT_EQ(p.Seq_Type(), QStringLiteral("S-16"));
    EXPECT_EQ(p.Seq_TypeLG(), QStringLiteral("Seq : 16 x 16"));
    EXPECT_EQ(p.Sequen_Len(), 15);
    EXPECT_TRUE(p.Sequen_16());

    // Any nonzero value in byte 283 counts as the arpeggiator being on.
    p.SetByte(283, 255);
    EXPECT_TRUE(p.Arp_ON());
    p.SetByte(283, 0);
    EXPECT_FALSE(p.Arp_ON());

    p.SetByte(276, 30);
    EXPECT_EQ(p.Arp_Tempo(), QStringLiteral("30 BPM"));
    p.SetByte(276, 250);
    EXPECT_EQ(p.Arp_Tempo(), QStringLiteral("250 BPM"));

    p.SetByte(283, 1);
    p.SetByte(417, 0);
    // Byte 417 is the sequencer switch. Turning either mode on turns the other off, so TurnOn_Seq
    // sets 417 to 1 and TurnOn_Arp clears it.
    p.TurnOn_Seq();
    EXPECT_TRUE(p.Seq_ON());
    EXPECT_FALSE(p.Arp_ON());
    EXPECT_EQ(p.Byte(417), 1);
    p.TurnOn_Arp();
    EXPECT_FALSE(p.Seq_ON());
    EXPECT_TRUE(p.Arp_ON());
    EXPECT_EQ(p.Byte(283), 1);
    EXPECT_EQ(p.Byte(417), 0);
}

TEST_F(P2_programTest, EditBufferNeverHoldsAnUnusableRecord)
{
    P2_program& edit = testCore().editSession.buffer();
    EXPECT_TRUE(edit.OK());
    // The edit buffer starts with the initial program and is therefore usable from the start.
    EXPECT_EQ(edit.Data(), InitialProgram());

    const QByteArray good = patternRecord(4);
    EXPECT_TRUE(edit.SetData(good));
    for (const QByteArray& bad : {QByteArray(), QByteArray(5, char(1)), QByteArray(1171, char(1)),
                                  QByteArray(1025, char(1))}) {
        // Refusals through both SetData and CopyFrom return false and keep the previous good
        // record.
        EXPECT_FALSE(edit.SetData(bad)) << bad.size();
        P2_program other;
        other.SetData(bad);
        EXPECT_FALSE(edit.CopyFrom(other)) << bad.size();
        EXPECT_EQ(edit.Data(), good) << bad.size();
    }
    // an empty slot still becomes the initial program
    QByteArray empty(5, char(0));
    empty[0] = char(0xFF);
    // An empty-slot block is accepted because it is turned into the initial program, which is
    // whole.
    EXPECT_TRUE(edit.SetData(empty));
    EXPECT_EQ(edit.Data(), InitialProgram());
    // and it is one object for the whole run
    EXPECT_EQ(&testCore().editSession.buffer(), &edit);
}

} // namespace
