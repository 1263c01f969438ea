/*
 * Checks which contents yield a single program and what the program does next: loading it into the
 * edit buffer and sending it, or filing it in the library. edit() and dump() wrap the current
 * record member, so changing a byte of record before calling them changes the messages too.
 */
#include "TestLibrary.h"
#include "FilesFixture.h"
#include "model/EditSession.h"
#include "protocol/SysexProtocol.h"

using namespace DataFiles;

namespace {

QByteArray f0() { return QByteArray(1, char(0xF0)); }

} // namespace

class SingleProgram : public FilesTest {
protected:
    QByteArray record = patternRecord(12, 6, "Single");
    QByteArray edit()
    {
        return protocol::SysexProtocol::editBufferDump(programWith(record)->record());
    }
    QByteArray dump() { return protocol::SysexProtocol::programDump(2, 11, programWith(record)->record()); }
};

TEST_F(SingleProgram, EveryAcceptedFormYieldsTheProgram)
{
    QByteArray raw = record;
    // A content exactly a record's length is taken as a raw record as it stands, even with F0, F7
    // and 255 in it.
    raw[100] = char(0xF0);
    raw[200] = char(0xF7);
    raw[0] = char(255);
    struct Case {
        const char* what;
        QByteArray content;
        QByteArray expected;
    } cases[] = {
        {"edit-buffer dump", edit(), record},
        {"program dump", dump(), record},
        {"raw record, whatever its bytes", raw, raw},
        {"edit dump with a stray byte behind", edit() + "x", record},
        {"edit dump with a stray byte in front", "x" + edit(), record},
        {"program dump with a stray byte", dump() + "x", record},
        {"a stray F0 in front", f0() + edit(), QByteArray()},
        {"1025 bytes", record + "x", QByteArray()},
        {"another message first", QByteArray::fromHex("f07e7f0601f7") + edit(), QByteArray()},
    };
    // Stray bytes around a complete dump are tolerated. A stray F0 ahead of it, another message
    // before it, or one byte over a record's length gives an empty array.
    for (const auto& c : cases)
        EXPECT_EQ(singleProgramRecord(c.content), c.expected) << c.what;
}

TEST_F(SingleProgram, LoadMakesItTheEditBufferAndSendsIt)
{
    // Slot 2/11 first holds another program, so its unchanged bytes show that the dump's bank and
    // program numbers write no slot.
    testCore().editSession.bankImage().setSlot(2, 11, programWith(patternRecord(1)));
    const QByteArray before = slot(2, 11);
    ASSERT_TRUE(loadSingleProgram(testCore().editSession, dump()));
    EXPECT_EQ(testCore().editSession.buffer().record(), record);
    EXPECT_EQ(slot(2, 11), before);
    midi.flush();
    ASSERT_EQ(midi.sent().size(), 1);
    EXPECT_EQ(midi.sent()[0], edit());
}

TEST_F(SingleProgram, NoProgramChangesNothing)
{
    const QByteArray before = testCore().editSession.buffer().record();
    EXPECT_FALSE(loadSingleProgram(testCore().editSession, record + "x"));
    EXPECT_FALSE(loadSingleProgram(testCore().editSession, f0() + edit()));
    EXPECT_EQ(testCore().editSession.buffer().record(), before);
    midi.flush();
    EXPECT_TRUE(midi.sent().isEmpty());
}

TEST_F(SingleProgram, ToLibraryFilesUnderItsOwnCategory)
{
    // edit() is built after this change, so it carries 40 at byte 377. The library files it under
    // category 0 with that byte stored as 0, while 9 below files under category 9.
    record[377] = char(40);
    ASSERT_TRUE(fileSingleProgramInLibrary(testCore().notices, testLibrary(), edit()));
    ASSERT_EQ(testLibrary().count(0), 1);
    EXPECT_EQ(testLibrary().programAt(0, 0)->byteAt(377), 0);

    record[377] = char(9);
    ASSERT_TRUE(fileSingleProgramInLibrary(testCore().notices, testLibrary(), record));
    EXPECT_EQ(testLibrary().programAt(9, 0)->record(), record);

    // Refused contents add nothing, so category 9 still has one entry.
    EXPECT_FALSE(fileSingleProgramInLibrary(testCore().notices, testLibrary(), record + "x"));
    EXPECT_FALSE(fileSingleProgramInLibrary(testCore().notices, testLibrary(), record + record));
    EXPECT_EQ(testLibrary().count(9), 1);
}
