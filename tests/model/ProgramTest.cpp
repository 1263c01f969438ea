/*
 * Exercises Program, the holder of one program's byte record, both on its own and as the session's
 * edit buffer. A record of any size can be set, but only a usable one is read or written through
 * byteAt, nameBytes, category and the setters; other records read as zero and ignore writes. The
 * tests also fix where the name, category, sequencer layout, arpeggiator and tempo bytes live,
 * show that copies never share storage, and check that the edit buffer refuses records it could
 * not use.
 */
#include "ModelFixture.h"
#include "model/InitialProgram.h"

namespace {

using InitialProgram::initialProgram;

class ProgramTest : public ModelTest {};

TEST_F(ProgramTest, NewProgramIsNotUsableAndReadsAsBlank)
{
    Program p;
    EXPECT_FALSE(p.isUsable());
    EXPECT_FALSE(p.isUsable());
    EXPECT_TRUE(p.record().isEmpty());
    EXPECT_EQ(p.nameBytes(), QByteArray(20, ' '));
    EXPECT_EQ(p.category(), 0);
    EXPECT_EQ(p.categoryName(testCore().editSession.categoryNames()), QStringLiteral("- Not Assigned -"));
    EXPECT_EQ(p.byteAt(0), 0);
    p.setByteAt(0, 9); // no byte to write
    p.setCategory(5);
    p.setName(QStringLiteral("abc"));
    EXPECT_TRUE(p.record().isEmpty());
}

TEST_F(ProgramTest, ShortRecordsAreKeptButNeverReadPastTheirEnd)
{
    struct Case {
        const char* what;
        QByteArray block;
    };
    // None of these sizes is usable, whatever its bytes: the usable records in these tests are
    // 1024 bytes long, as the initial program is.
    const Case cases[] = {
        {"empty", QByteArray()},
        {"one byte", QByteArray(1, char(3))},
        {"ends inside the name", QByteArray(380, char(7))},
        {"packed size", QByteArray(1171, char(1))},
        {"one too long", QByteArray(1025, char(1))},
    };
    for (const Case& c : cases) {
        Program p;
        EXPECT_TRUE(p.setRecord(c.block)) << c.what;
        EXPECT_EQ(p.record().size(), c.block.size()) << c.what;
        EXPECT_FALSE(p.isUsable()) << c.what;
        EXPECT_EQ(p.nameBytes(), QByteArray(20, ' ')) << c.what;
        EXPECT_EQ(p.category(), 0) << c.what;
        // Reads at or past the end, or below zero, give 0 rather than failing.
        EXPECT_EQ(p.byteAt(c.block.size()), 0) << c.what;
        EXPECT_EQ(p.byteAt(-1), 0) << c.what;
        // Offset 1023 exists only in the 1025- and 1171-byte blocks, whose bytes are all 1.
        EXPECT_EQ(p.byteAt(1023), c.block.size() > 1023 ? 1 : 0) << c.what;
        p.setByteAt(c.block.size(), 5);
        p.setByteAt(-1, 5);
        EXPECT_EQ(p.record(), c.block) << c.what;
        // readings and switches on a short record
        EXPECT_EQ(p.lastStep(), c.block.size() > 414 ? 31 : 15) << c.what;
        // The switches must not write into, or grow, a record that cannot be used.
        p.switchToSequencer();
        p.switchToArpeggiator();
        EXPECT_EQ(p.record().size(), c.block.size()) << c.what;
    }
}

TEST_F(ProgramTest, SetDataTurnsAnEmptySlotIntoTheInitialProgram)
{
    // A first byte of 0xFF marks an empty slot; at any size, even 1 or 1171 bytes, setRecord then
    // replaces the whole record with the 1024-byte initial program instead of keeping the block.
    for (int size : {1, 5, 1024, 1171}) {
        QByteArray block(size, char(0x11));
        block[0] = char(0xFF);
        Program p;
        p.setRecord(block);
        EXPECT_EQ(p.record(), initialProgram()) << size;
        EXPECT_TRUE(p.isUsable()) << size;
    }
}

TEST_F(ProgramTest, InitialiseGivesTheInitialProgram)
{
    Program p;
    p.setRecord(patternRecord(3));
    p.initialise();
    EXPECT_EQ(p.record(), initialProgram());
    EXPECT_EQ(initialProgram().size(), 1024);
}

TEST_F(ProgramTest, CopiesShareNothing)
{
    Program source;
    source.setRecord(patternRecord(1));

    // The tests expect patternRecord(n) byte i to read (i*7+n)&0xFF, so byte 10 here is 71, and
    // changing the returned copy must leave it at 71.
    QByteArray out = source.recordCopy();
    out[10] = char(0x55);
    EXPECT_EQ(source.byteAt(10), (10 * 7 + 1) & 0xFF);

    Program copy;
    copy.copyFrom(source);
    source.setByteAt(20, 0x66);
    EXPECT_EQ(copy.byteAt(20), (20 * 7 + 1) & 0xFF);
    copy.setByteAt(30, 0x77);
    EXPECT_EQ(source.byteAt(30), (30 * 7 + 1) & 0xFF);

    QByteArray in = patternRecord(2);
    Program fromBlock;
    fromBlock.setRecord(in);
    in[40] = char(0x12);
    EXPECT_EQ(fromBlock.byteAt(40), (40 * 7 + 2) & 0xFF);

    fromBlock.copyFrom(fromBlock); // copying itself keeps the record
    EXPECT_EQ(fromBlock.record(), patternRecord(2));
}

TEST_F(ProgramTest, NameIsStoredAsTwentyPrintableBytes)
{
    struct Case {
        QString given;
        QByteArray stored;
    };
    // The name takes exactly 20 bytes: short text is padded with spaces, long text is cut at 20,
    // and any character outside printable ASCII, such as a tab or an accented letter, becomes '?'.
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
        Program p;
        p.setRecord(patternRecord());
        p.setName(c.given);
        EXPECT_EQ(p.nameBytes(), c.stored) << c.given.toStdString();
        EXPECT_EQ(p.record().mid(378, 20), c.stored);
        EXPECT_EQ(p.byteAt(377), 0) << "category untouched";
        // The byte after the name keeps its pattern value, (398*7)&0xFF = 226.
        EXPECT_EQ(p.byteAt(398), (398 * 7) & 0xFF) << "sequencer untouched";
    }
}

TEST_F(ProgramTest, CategoryIsKeptWithinTheInstrumentsCategories)
{
    Program p;
    p.setRecord(patternRecord());
    // Categories 0..25 are stored as given; anything below or above that range is stored as 0.
    for (auto [given, stored] : {std::pair{25, 25}, {0, 0}, {26, 0}, {-1, 0}, {200, 0}, {7, 7}}) {
        p.setCategory(given);
        EXPECT_EQ(p.byteAt(377), stored) << given;
    }

    // Writing the byte directly bypasses setCategory's check; reading the category name, or the
    // category itself, then rewrites the bad byte to 0.
    p.setByteAt(377, 26);
    EXPECT_EQ(p.categoryName(testCore().editSession.categoryNames()), QStringLiteral("- Not Assigned -"));
    EXPECT_EQ(p.byteAt(377), 0) << "a bad category byte is mended";
    p.setByteAt(377, 200);
    EXPECT_EQ(p.category(), 0);
    EXPECT_EQ(p.byteAt(377), 0);

    p.setCategory(24);
    // Names come from the session's category list, in which 25 is the last category.
    EXPECT_EQ(p.categoryName(testCore().editSession.categoryNames()), QStringLiteral("Pads"));
    p.setCategory(25);
    EXPECT_EQ(p.categoryName(testCore().editSession.categoryNames()), QStringLiteral("Arpeggiator"));
}

TEST_F(ProgramTest, ReadingsAndSwitches)
{
    Program p;
    p.setRecord(patternRecord());
    // Byte 414 picks the sequencer layout: 2 gives 32 steps of 8 and 0 gives 16 steps of 16, so
    // lastStep is 31 or 15.
    p.setByteAt(414, 2);
    EXPECT_EQ(p.sequencerTag(), QStringLiteral("S-32"));
    EXPECT_EQ(p.sequencerLayoutText(), QStringLiteral("Seq : 32 x 8"));
    EXPECT_EQ(p.lastStep(), 31);
    EXPECT_FALSE(p.sixteenStepLayout());
    p.setByteAt(414, 0);
    EXPECT_EQ(p.sequencerTag(), QStringLiteral("S-16"));
    EXPECT_EQ(p.sequencerLayoutText(), QStringLiteral("Seq : 16 x 16"));
    EXPECT_EQ(p.lastStep(), 15);
    EXPECT_TRUE(p.sixteenStepLayout());

    // A nonzero byte 283 reads as arpeggiator on; both 255 and 1 are seen as on here.
    p.setByteAt(283, 255);
    EXPECT_TRUE(p.arpeggiatorOn());
    p.setByteAt(283, 0);
    EXPECT_FALSE(p.arpeggiatorOn());

    // Byte 276 is shown as the tempo value itself, with no scaling.
    p.setByteAt(276, 30);
    EXPECT_EQ(p.tempoText(), QStringLiteral("30 BPM"));
    p.setByteAt(276, 250);
    EXPECT_EQ(p.tempoText(), QStringLiteral("250 BPM"));

    // switchToSequencer sets byte 417 to 1 and turns the arpeggiator off; switchToArpeggiator
    // clears 417 and sets 283 to 1, so after each switch exactly one of the two reads as on.
    p.setByteAt(283, 1);
    p.setByteAt(417, 0);
    p.switchToSequencer();
    EXPECT_TRUE(p.sequencerOn());
    EXPECT_FALSE(p.arpeggiatorOn());
    EXPECT_EQ(p.byteAt(417), 1);
    p.switchToArpeggiator();
    EXPECT_FALSE(p.sequencerOn());
    EXPECT_TRUE(p.arpeggiatorOn());
    EXPECT_EQ(p.byteAt(283), 1);
    EXPECT_EQ(p.byteAt(417), 0);
}

TEST_F(ProgramTest, EditBufferNeverHoldsAnUnusableRecord)
{
    Program& edit = testCore().editSession.buffer();
    EXPECT_TRUE(edit.isUsable());
    EXPECT_EQ(edit.record(), initialProgram());

    const QByteArray good = patternRecord(4);
    EXPECT_TRUE(edit.setRecord(good));
    for (const QByteArray& bad : {QByteArray(), QByteArray(5, char(1)), QByteArray(1171, char(1)),
                                  QByteArray(1025, char(1))}) {
        // Each bad size is refused both by setRecord and by copyFrom from a program holding it,
        // and the buffer keeps the last good record.
        EXPECT_FALSE(edit.setRecord(bad)) << bad.size();
        Program other;
        other.setRecord(bad);
        EXPECT_FALSE(edit.copyFrom(other)) << bad.size();
        EXPECT_EQ(edit.record(), good) << bad.size();
    }
    // an empty slot still becomes the initial program
    QByteArray empty(5, char(0));
    empty[0] = char(0xFF);
    EXPECT_TRUE(edit.setRecord(empty));
    EXPECT_EQ(edit.record(), initialProgram());
    // and it is one object for the whole run
    EXPECT_EQ(&testCore().editSession.buffer(), &edit);
}

} // namespace
