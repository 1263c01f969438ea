/*
 * Drives the instrument's system-exclusive protocol through the test core: building dump requests,
 * reading identity replies, edit-buffer, global and play-list dumps, and the name and hex text
 * helpers. Every message goes in through handleSysex on the test road and out through the
 * recording MIDI fake. The fixture's status, view and grid fakes record what the windows were
 * told. Most tests also check that the session's applying flag is down again afterwards and that
 * nothing received is sent back.
 */
#include "ProtocolFakes.h"
#include "sim/CoreRoad.h"
#include "FreshCore.h"
#include "protocol/SevenBitPacking.h"
#include "model/EditSession.h"
#include "midi/MidiSession.h"

namespace {

using InstrumentSysex::requestDump;
using InstrumentSysex::handleSysex;

class DeviceProtocol : public ProtocolTest {};

TEST_F(DeviceProtocol, RequestsAreBuiltAndSent)
{
    struct Case {
        DumpRequest request;
        int bank, program;
        const char* expected; // empty: nothing is sent
    };
    using R = DumpRequest;
    // Program requests carry bank then program after command 05, so bank 7 program 98 ends 07 62.
    // Banks outside 0 to 7, programs outside 0 to 98 and values outside the enumeration send
    // nothing, while global and play-list requests ignore bank and program.
    const Case cases[] = {
        {R::Program, 4, 0, "F0012C050400F7"}, {R::Program, 7, 98, "F0012C050762F7"}, {R::EditBuffer, 0, 0, "F0012C06F7"},
        {R::Global, 3, 50, "F0012C0EF7"},     {R::PlayLists, 0, 0, "F0012C5DF7"},    {R::Program, 8, 0, ""},
        {R::Program, 0, 99, ""},              {R::Program, -1, 0, ""},
        {R(7), 0, 0, ""}, // no request of the enumeration: nothing
    };
    for (const Case& c : cases) {
        midi.clear();
        requestDump(testCore().midi, testCore().editSession, c.request, c.bank, c.program);
        const QByteArray expected = bytesFromHex(c.expected);
        if (expected.isEmpty()) {
            EXPECT_TRUE(midi.sent().isEmpty()) << int(c.request) << " " << c.bank << " " << c.program;
            continue;
        }
        ASSERT_EQ(midi.sent().size(), 1) << int(c.request);
        EXPECT_EQ(midi.sent()[0], expected) << hex(midi.sent()[0]).toStdString();
    }
}

TEST_F(DeviceProtocol, EditBufferRequestAndPollMarkTheLinkNotConnected)
{
    testCore().editSession.flags().setInstrumentConnected(true);
    // A global request leaves the link flag as it was; in this test only the edit-buffer request
    // and the device inquiry clear it.
    requestDump(testCore().midi, testCore().editSession, DumpRequest::Global);
    EXPECT_TRUE(testCore().editSession.flags().instrumentConnected());
    requestDump(testCore().midi, testCore().editSession, DumpRequest::EditBuffer);
    EXPECT_FALSE(testCore().editSession.flags().instrumentConnected());
    // Clearing the link through a request shows OFF-LINE on the session view, while the inquiry
    // reports through the status fake's showOffLine instead.
    EXPECT_EQ(view.onlineMarks, QStringList{"OFF-LINE"});

    testCore().editSession.flags().setInstrumentConnected(true);
    midi.clear();
    MidiTraffic::sendDeviceInquiry(testCore().midi, testCore().editSession);
    EXPECT_FALSE(testCore().editSession.flags().instrumentConnected());
    EXPECT_EQ(status.calls, QStringList{"showOffLine"});
    ASSERT_EQ(midi.sent().size(), 1);
    // The inquiry is the universal identity request F0 7E 7F 06 01 F7.
    EXPECT_EQ(midi.sent()[0], bytesFromHex("F07E7F0601F7"));
}

TEST_F(DeviceProtocol, IdentityReplyNamesTheModelAndConnects)
{
    struct Case {
        const char* reply;
        const char* text;
        bool connects;
    };
    // The byte after 02 01 picks the model text: 2D gives the module, 2C the keyboard, and
    // anything else gives "Connected - Device Unknown" and leaves the link down. The two version
    // bytes print in decimal, so 0C 22 reads 12.34, and a reply cut short after the version bytes
    // still reads 1.7.
    const Case cases[] = {
        {"F07E00060201 2D 01000001070000F7", " VUD - Vir 2 Module -  OS version: 1.7", true},
        {"F07E00060201 2C 01000001070000F7", " VUD - Vir 2 Kbd-  OS version: 1.7", true},
        {"F07E7F060201 2D 0100000C220000F7", " VUD - Vir 2 Module -  OS version: 12.34", true},
        {"F07E00060201 2E 01000001070000F7", "Connected - Device Unknown", false},
        {"F07E00060201 2D 0100000107F7", " VUD - Vir 2 Module -  OS version: 1.7", true}, // 12 bytes
    };
    for (const Case& c : cases) {
        testCore().editSession.flags().setInstrumentConnected(false);
        status.calls.clear();
        view.onlineMarks.clear();
        // The spaces in the reply strings only group the fields and are removed before the hex is
        // decoded.
        handleSysex(testRoad(), bytesFromHex(QByteArray(c.reply).replace(" ", "").constData()));
        EXPECT_EQ(status.calls, QStringList{QStringLiteral("setStatusText:") + c.text}) << c.reply;
        EXPECT_EQ(testCore().editSession.flags().instrumentConnected(), c.connects) << c.reply;
        EXPECT_EQ(view.onlineMarks, c.connects ? QStringList{"ON-LINE"} : QStringList{}) << c.reply;
        EXPECT_FALSE(testCore().editSession.applying());
    }
    // Already connected: the mark is not set again.
    view.onlineMarks.clear();
    handleSysex(testRoad(), bytesFromHex("F07E000602012D01000001070000F7"));
    EXPECT_TRUE(view.onlineMarks.isEmpty());
}

TEST_F(DeviceProtocol, AnEditMadeWhileADumpIsStillHandledIsNotSentBack)
{
    // A window that answers the on-line mark, which comes after the dump is shown, by moving a
    // control.
    class EditingView final : public SessionView {
    public:
        // Sets offset 99 to 33 as a user edit from inside the dump's handling; the checks below
        // expect it to be stored but not sent.
        void setOnline(bool) override { testCore().editSession.set(99, 33, Origin::User); }
    } editing;
    handleSysex(testRoad(), bytesFromHex("F0012C03") + protocol::SevenBitPacking::pack(record("FROM DEVICE")) + bytesFromHex("F7"));
    EXPECT_TRUE(testCore().editSession.flags().instrumentConnected());
    EXPECT_EQ(testCore().editSession.buffer().byteAt(99), 33);
    EXPECT_TRUE(midi.sent().isEmpty()) << "nothing of the received dump's handling goes back";
    EXPECT_FALSE(testCore().editSession.applying());

    // Once handling has ended, a user edit sends the full NRPN on channel 0: parameter 0 × 128 +
    // 0x6B = 107, with controller 6 at 0 and the value 34 = 0x22 in controller 38.
    testCore().editSession.set(99, 34, Origin::User); // "Voice Volume", NRPN 107
    EXPECT_EQ(midi.sent().mid(0, 4), (QList<QByteArray>{bytesFromHex("B06300"), bytesFromHex("B0626B"),
                                                         bytesFromHex("B00600"), bytesFromHex("B02622")}))
        << "the user's next edit is sent";
}

TEST_F(DeviceProtocol, ForeignShortAndEchoedMessagesAreIgnored)
{
    // Copies of this valid dump are spoiled only at byte 1 or byte 2, so the header alone decides
    // that they are ignored.
    const QByteArray edit = bytesFromHex("F0012C03") + protocol::SevenBitPacking::pack(record("NEW")) + bytesFromHex("F7");
    QByteArray foreignEdit = edit;
    foreignEdit[1] = 0x41;
    QByteArray otherDevice = edit;
    otherDevice[2] = 0x2D;
    const QByteArray before = testCore().editSession.buffer().record();
    const QByteArray ignored[] = {
        foreignEdit,                          // another maker
        otherDevice,                          // another device of the same maker
        bytesFromHex("F0F7"),                 // too short to read
        bytesFromHex("F07EF7"),
        bytesFromHex("F0012CF7"),
        bytesFromHex("F07E7F0601F7"),         // the system's own inquiry come back through a loop
        bytesFromHex("F07E00060201F7"),       // a reply too short for what is read
        bytesFromHex("F0012C06F7"),           // not an inquiry reply: byte 1 is 01
        bytesFromHex("F0012C7701F7"),         // unknown command
        bytesFromHex("F0012C5C0000F7"),       // a play-list dump too short
    };
    for (const QByteArray& m : ignored) {
        status.calls.clear();
        handleSysex(testRoad(), m);
        EXPECT_FALSE(testCore().editSession.applying()) << hex(m).toStdString();
        EXPECT_TRUE(status.calls.isEmpty()) << hex(m).toStdString();
    }
    EXPECT_EQ(testCore().editSession.buffer().record(), before);
    EXPECT_FALSE(testCore().editSession.flags().instrumentConnected());
    EXPECT_EQ(grids.playListShown, 0);
    EXPECT_TRUE(midi.sent().isEmpty());
}

TEST_F(DeviceProtocol, EditBufferDumpConnectsOnlyWhenTaken)
{
    const QByteArray edit = bytesFromHex("F0012C03") + protocol::SevenBitPacking::pack(record("FROM DEVICE")) + bytesFromHex("F7");
    // An edit-buffer dump is exactly 1176 bytes. One extra F7 makes it 1177, and it is then
    // neither shown nor taken as proof of a link.
    handleSysex(testRoad(), edit + bytesFromHex("F7")); // 1177 bytes: dropped, proves nothing
    EXPECT_FALSE(testCore().editSession.flags().instrumentConnected());
    EXPECT_EQ(view.shown, 0);

    // Only a dump that is taken raises the link, shows ON-LINE and shows the received name.
    handleSysex(testRoad(), edit);
    EXPECT_TRUE(testCore().editSession.flags().instrumentConnected());
    EXPECT_EQ(view.onlineMarks, QStringList{"ON-LINE"});
    EXPECT_EQ(view.name.trimmed(), "FROM DEVICE");
    EXPECT_FALSE(testCore().editSession.applying());

    // A program dump leaves the link as it was.
    testCore().editSession.flags().setInstrumentConnected(false);
    // A program dump carries bank and program (00 00) after command 02 and does not touch the link
    // flag.
    handleSysex(testRoad(), bytesFromHex("F0012C020000") + protocol::SevenBitPacking::pack(record("P")) + bytesFromHex("F7"));
    EXPECT_FALSE(testCore().editSession.flags().instrumentConnected());
}

TEST_F(DeviceProtocol, GlobalDataMarksOnlyTheOpenSetUpWindow)
{
    // Global data reports on-line only through the set-up window, and only while status.open says
    // that window is open. It never raises the session's link flag or the view's mark.
    handleSysex(testRoad(), bytesFromHex("F0012C0F0102F7"));
    EXPECT_TRUE(status.calls.isEmpty());
    status.open = true;
    handleSysex(testRoad(), bytesFromHex("F0012C0F0102F7"));
    EXPECT_EQ(status.calls, QStringList{"showOnLine"});
    EXPECT_FALSE(testCore().editSession.flags().instrumentConnected());
    EXPECT_TRUE(view.onlineMarks.isEmpty());
}

TEST_F(DeviceProtocol, PlayListDumpBothWays)
{
    // In list 0, entry i holds bank 0 program i; lists 1 to 3 hold bank 4 program 98 in every
    // entry.
    auto& lists = testCore().editSession.playLists();
    for (int i = 0; i < 40; ++i) {
        lists[0].setEntry(i, 0, i);
        for (int n = 1; n < 4; ++n)
            lists[size_t(n)].setEntry(i, 4, 98);
    }
    const QByteArray dump = MidiTraffic::sessionPlayListDump(testCore().editSession);
    // 325 bytes: the four-byte header F0 01 2C 5C, then 4 lists × 40 entries × 2 bytes = 320, then
    // F7. Entry i of list n sits at 4 + 2 × (40n + i), so list 0 entry 39 is at 82 and lists 1 to
    // 3 fill offsets 84 to 323.
    ASSERT_EQ(dump.size(), 325);
    EXPECT_EQ(dump.left(8), bytesFromHex("F0012C5C00000001"));
    EXPECT_EQ(dump.mid(82, 2), bytesFromHex("0027"));
    EXPECT_EQ(dump.mid(84, 240), bytesFromHex("0462").repeated(120));
    EXPECT_EQ(uchar(dump[324]), 0xF7);

    QByteArray changed = dump;
    // Offset 174 is entry (174 − 4) / 2 = 85, that is list 2 entry 5; its bank and program become
    // 3 and 10.
    changed[174] = 3;
    changed[175] = 10;
    handleSysex(testRoad(), changed);
    EXPECT_EQ(lists[2].bankAt(5), 3);
    EXPECT_EQ(lists[2].programAt(5), 10);
    EXPECT_EQ(lists[0].programAt(39), 39);
    EXPECT_EQ(grids.playListShown, 1);
    // With the original values put back, taking the dump directly must reproduce the first dump
    // byte for byte. One byte short, the dump is refused.
    changed[174] = 4;
    changed[175] = 98;
    InstrumentSysex::takePlayListDump(testCore().editSession, changed);
    EXPECT_EQ(MidiTraffic::sessionPlayListDump(testCore().editSession), dump) << "read back unchanged";
    EXPECT_FALSE(InstrumentSysex::takePlayListDump(testCore().editSession, dump.left(324)));
}

// A received play-list dump with a status byte among its entries is damaged: the play lists keep
// their entries, wherever the byte is.
TEST_F(DeviceProtocol, ADamagedPlayListDumpIsNotTaken)
{
    for (int n = 0; n < 4; ++n)
        testCore().editSession.playLists()[size_t(n)].setEntry(3, 2, 17);
    const QByteArray before = MidiTraffic::sessionPlayListDump(testCore().editSession);
    // playListDump wraps 320 entry bytes, each 5, in the header and F7, so the entry bytes lie at
    // offsets 4 to 323. The cases damage the first, the last and two in between, each with a value
    // of 0x80 or above.
    const QByteArray received = protocol::SysexProtocol::playListDump(QByteArray(320, '\x05'));
    const struct {
        int at;
        int value;
    } cases[] = {{4, 0x80}, {100, 0x96}, {200, 0xC0}, {323, 0xFF}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        QByteArray damaged = received;
        damaged[c.at] = char(c.value);
        handleSysex(testRoad(), damaged);
        // Each damaged dump leaves every list as before and shows no play list.
        EXPECT_EQ(MidiTraffic::sessionPlayListDump(testCore().editSession), before);
        EXPECT_EQ(grids.playListShown, 0);
    }
    handleSysex(testRoad(), received);
    EXPECT_EQ(testCore().editSession.playLists()[3].bankAt(3), 5) << "an undamaged one is taken";
}

TEST_F(DeviceProtocol, NameAndHexTexts)
{
    // Names are cut or padded with spaces to 16 bytes, keeping their start.
    EXPECT_EQ(InstrumentSysex::paddedName("Bass"), QByteArray("Bass            "));
    EXPECT_EQ(InstrumentSysex::paddedName("ABCDEFGHIJKLMNOPQRST"), QByteArray("ABCDEFGHIJKLMNOP"))
        << "the name's beginning is kept";
    EXPECT_EQ(InstrumentSysex::paddedName("0123456789abcdef"), QByteArray("0123456789abcdef"));
    EXPECT_EQ(InstrumentSysex::paddedName(""), QByteArray(16, ' '));
    // hexText writes upper-case hex without leading zeros and one space between bytes, so 01
    // prints as 1.
    EXPECT_EQ(InstrumentSysex::hexText(bytesFromHex("F07E7F0601F7")), "F0 7E 7F 6 1 F7");
    EXPECT_EQ(InstrumentSysex::hexText(bytesFromHex("F0012C06F7")), "F0 1 2C 6 F7");
    EXPECT_EQ(InstrumentSysex::hexText(QByteArray()), "");
}

} // namespace
