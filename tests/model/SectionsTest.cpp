/*
 * Drives Program's section operations against the parameter map. These cover group copy and paste
 * through the session clipboards, layer and group transfers between programs, sequencer,
 * arpeggiator and filter copy and paste, and initialising sections. Most tests fill a target with
 * patternRecord(1) and a source with patternRecord(2), which differ at every offset, so
 * changedBytes lists exactly the offsets an operation copied. The flags passed to the paste calls
 * decide whether the result is shown to the recording view and sent. A sequencer or group paste
 * goes out as one edit-buffer dump, filter and arpeggiator pastes go out as NRPN messages in a
 * fixed order, and nothing is sent while the session's Applying guard is held.
 */
#include "MapFixture.h"
#include "params/ParameterEntries.h"
#include "model/InitialProgram.h"
#include "model/EditSession.h"
#include "model/ProgramTransfer.h"
#include "protocol/SysexProtocol.h"

#include <functional>

namespace {

using InitialProgram::initialProgram;
namespace EF = GroupClipboard;

// --- parameter-group clipboard ---

class GroupClipboardTest : public MapTest {};

// Each list is the exact set of offsets a group owns; runs gives inclusive ranges, so group 1
// covers 0..40 and 44..75 while 41..43 belong to group 16.
TEST_F(GroupClipboardTest, EachGroupPastesExactlyItsBytes)
{
    struct Case {
        int group;
        std::vector<int> bytes;
    };
    const Case cases[] = {
        {1, runs({{0, 40}, {44, 75}})},
        {2, {99, 100, 181, 186, 191, 196, 201, 206, 211, 218}},
        {4, {85, 86, 98}},
        {5, {90, 91, 92, 93, 179, 184, 189, 194, 199, 204, 209, 216}},
        {8, runs({{103, 142}})},
        {14, {276, 281, 282, 283, 284, 285, 286}},
        {15, {375, 376}},
        {16, {41, 42, 43, 83, 84}},
        {17, runs({{398, 419}, {421, 421}})},
        {18, {277, 278, 279}},
    };
    for (const Case& c : cases) {
        Program target;
        target.setRecord(patternRecord(1));
        // With both flags false the paste only changes the target's bytes; nothing is shown or
        // sent, as the checks after the loop confirm.
        target.pasteGroup(testCore().editSession, patternRecord(2), c.group, false, false);
        EXPECT_EQ(changedBytes(patternRecord(1), target.record()), c.bytes) << "group " << c.group;
    }
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(view.calls.isEmpty());
}

TEST_F(GroupClipboardTest, GroupListsMatchTheParameterMap)
{
    // every byte the map gives a voice group is pasted with that group
    for (int group = 1; group <= 18; ++group) {
        Program target;
        target.setRecord(patternRecord(1));
        target.pasteGroup(testCore().editSession, patternRecord(2), group, false, false);
        const std::vector<int> changed = changedBytes(patternRecord(1), target.record());
        // This checks one direction only, that every map byte of the group is pasted; the exact
        // lists in the previous test keep each group from pasting more.
        for (int i = 0; i < 1024; ++i) {
            if (testCore().parameters.entry(i)->description().groupCode == group) {
                EXPECT_TRUE(std::find(changed.begin(), changed.end(), i) != changed.end())
                    << "group " << group << " byte " << i;
            }
        }
    }
}

TEST_F(GroupClipboardTest, NothingForOtherGroupsShortBlocksOrUnusableTargets)
{
    // pasteGroup accepts only groups 1..18 and a source block of exactly 1024 bytes, and ignores
    // everything else even with both flags set.
    Program target;
    target.setRecord(patternRecord(1));
    for (int group : {0, 19, 20, 21, 100, -1})
        target.pasteGroup(testCore().editSession, patternRecord(2), group, true, true);
    for (const QByteArray& block : {QByteArray(), QByteArray(500, char(9)), QByteArray(1025, char(9))})
        target.pasteGroup(testCore().editSession, block, 5, true, true);
    EXPECT_EQ(target.record(), patternRecord(1));

    Program shortTarget;
    // A 100-byte target is unusable, so even a valid group and block leave it as it was.
    shortTarget.setRecord(QByteArray(100, char(1)));
    shortTarget.pasteGroup(testCore().editSession, patternRecord(2), 5, true, true);
    EXPECT_EQ(shortTarget.record(), QByteArray(100, char(1)));
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(view.calls.isEmpty());
}

TEST_F(GroupClipboardTest, CopyFilterLoadAnotherPasteFilter)
{
    testCore().editSession.buffer().setRecord(patternRecord(1));
    // copyGroup stores a copy of the whole record in that group's clipboard slot and marks it
    // copied, so later edits to the buffer do not reach the clipboard.
    testCore().editSession.buffer().copyGroup(testCore().editSession.clipboards(), 5);
    EXPECT_TRUE(testCore().editSession.clipboards().groupCopied[5]);
    testCore().editSession.buffer().setByteAt(91, 0); // an edit after the copy is not in the clipboard
    EXPECT_EQ(testCore().editSession.clipboards().groups[5]->record(), patternRecord(1));

    testCore().editSession.buffer().setRecord(patternRecord(2));
    // EF::pasteGroup pastes the copied group into the edit buffer, shows the new record and sends
    // it, and returns true only when something was pasted.
    EXPECT_TRUE(EF::pasteGroup(testCore().editSession, 5));
    EXPECT_EQ(changedBytes(patternRecord(2), testCore().editSession.buffer().record()),
              (std::vector<int>{90, 91, 92, 93, 179, 184, 189, 194, 199, 204, 209, 216}));
    // shown first, then one edit-buffer dump of the whole program
    EXPECT_TRUE(view.calls.contains("replaced"));
    const auto out = sent();
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0], protocol::SysexProtocol::editBufferDump(testCore().editSession.buffer().record()));
}

TEST_F(GroupClipboardTest, PasteOfAGroupNeverCopiedDoesNothing)
{
    testCore().editSession.buffer().setRecord(patternRecord(1));
    // Group 6 was never copied and 25 is outside the groups, so both calls return false without
    // changing, showing or sending anything.
    EXPECT_FALSE(EF::pasteGroup(testCore().editSession, 6));
    EXPECT_FALSE(EF::pasteGroup(testCore().editSession, 25));
    EXPECT_EQ(testCore().editSession.buffer().record(), patternRecord(1));
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(view.calls.isEmpty());
}

TEST_F(GroupClipboardTest, ResetTakesTheGroupFromTheCurrentSlot)
{
    // resetGroup copies the group from the slot named by the current bank and program flags, here
    // bank 2 program 7; group 7 covers only offsets 101 and 102.
    testCore().editSession.flags().setCurrentBank(2);
    testCore().editSession.flags().setCurrentProgram(7);
    testCore().editSession.bankImage().setSlot(2, 7, programWith(patternRecord(3)));
    testCore().editSession.buffer().setRecord(patternRecord(1));
    EXPECT_TRUE(EF::resetGroup(testCore().editSession, 7));
    EXPECT_EQ(changedBytes(patternRecord(1), testCore().editSession.buffer().record()), (std::vector<int>{101, 102}));
    EXPECT_EQ(sent().size(), 1);
}

TEST_F(GroupClipboardTest, ResetFromAMissingOrShortSlotDoesNothing)
{
    testCore().editSession.buffer().setRecord(patternRecord(1));
    testCore().editSession.flags().setCurrentBank(1);
    testCore().editSession.flags().setCurrentProgram(1);
    EXPECT_FALSE(EF::resetGroup(testCore().editSession, 7));
    // A 300-byte program in the slot is unusable, so the reset is refused just as it is for an
    // empty slot.
    testCore().editSession.bankImage().setSlot(1, 1, programWith(QByteArray(300, char(4))));
    EXPECT_FALSE(EF::resetGroup(testCore().editSession, 7));
    EXPECT_EQ(testCore().editSession.buffer().record(), patternRecord(1));
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(GroupClipboardTest, PasteArpPastesTheArpeggiatorGroupShownAndSent)
{
    testCore().editSession.buffer().setRecord(patternRecord(1));
    // pasteArpGroup uses group 14's clipboard, and with nothing copied there it does nothing.
    testCore().editSession.buffer().pasteArpGroup(testCore().editSession, true, true); // nothing copied yet
    EXPECT_EQ(testCore().editSession.buffer().record(), patternRecord(1));
    EXPECT_TRUE(sent().isEmpty());

    testCore().editSession.buffer().copyGroup(testCore().editSession.clipboards(), 14); // "Copy Arp"
    testCore().editSession.buffer().setRecord(patternRecord(2));
    testCore().editSession.buffer().pasteArpGroup(testCore().editSession, true, true);
    EXPECT_EQ(changedBytes(patternRecord(2), testCore().editSession.buffer().record()),
              (std::vector<int>{276, 281, 282, 283, 284, 285, 286}));
    EXPECT_TRUE(view.calls.contains("replaced"));
    const auto out = sent();
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0].size(), 1176);
}

// --- layers and group transfers ---

class TransferTest : public MapTest {};

TEST_F(TransferTest, CopyLayerTakesOneHalf)
{
    Program p;
    p.setRecord(patternRecord(5));
    EXPECT_TRUE(testCore().editSession.clipboards().layer.isEmpty());
    // Layer 0 is the first 512 bytes and layer 1 the last 512; an invalid layer number or an
    // unusable program leaves the clipboard's layer as it was.
    p.copyLayer(testCore().editSession.clipboards(), 1);
    EXPECT_EQ(testCore().editSession.clipboards().layer, patternRecord(5).mid(512));
    p.copyLayer(testCore().editSession.clipboards(), 0);
    EXPECT_EQ(testCore().editSession.clipboards().layer, patternRecord(5).left(512));
    for (int layer : {-1, 2, 512})
        p.copyLayer(testCore().editSession.clipboards(), layer);
    EXPECT_EQ(testCore().editSession.clipboards().layer, patternRecord(5).left(512));
    EXPECT_EQ(p.record(), patternRecord(5));

    Program shortOne;
    shortOne.setRecord(QByteArray(600, char(1)));
    shortOne.copyLayer(testCore().editSession.clipboards(), 1);
    EXPECT_EQ(testCore().editSession.clipboards().layer, patternRecord(5).left(512));
}

TEST_F(TransferTest, TransfersChooseBytesByGroup)
{
    Program source;
    source.setRecord(patternRecord(2));
    struct Case {
        const char* what;
        std::function<void(Program&)> run;
        std::vector<int> changed;
    };
    const std::vector<int> everyByte = runs({{0, 1023}});
    std::vector<int> allButNameAndCategory = runs({{0, 376}, {398, 1023}});
    // Taking all but the sequencer copies the name and category too, but it leaves out 398..419,
    // 421, 430..509 and 512..1023, the bytes of groups 17 and 19.
    std::vector<int> allButSequencer = runs({{0, 397}, {420, 420}, {422, 429}, {510, 511}});
    // Groups 17 and 19 together make up the sequencer section that pasteSequencer copies; group
    // 101 is the category byte 377 alone, group 21 takes nothing, and takeVoiceFrom copies
    // everything except 377..397, the category and the name.
    const Case cases[] = {
        {"group 17", [&](Program& p) { p.takeGroupFrom(17, &source); }, runs({{398, 419}, {421, 421}})},
        {"group 19", [&](Program& p) { p.takeGroupFrom(19, &source); }, runs({{430, 509}, {512, 1023}})},
        {"group 21", [&](Program& p) { p.takeGroupFrom(21, &source); }, {}},
        {"group 101", [&](Program& p) { p.takeGroupFrom(101, &source); }, {377}},
        {"voice and sequencer", [&](Program& p) { p.takeVoiceFrom(&source); }, allButNameAndCategory},
        {"voice, category, name", [&](Program& p) { p.takeAllButSequencerFrom(&source); }, allButSequencer},
        {"no source", [&](Program& p) { p.takeAllButSequencerFrom(nullptr); }, {}},
        {"no source", [&](Program& p) { p.takeVoiceFrom(nullptr); }, {}},
    };
    for (const Case& c : cases) {
        Program target;
        target.setRecord(patternRecord(1));
        c.run(target);
        EXPECT_EQ(changedBytes(patternRecord(1), target.record()), c.changed) << c.what;
    }
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(view.calls.isEmpty());
    // These transfers leave the edit buffer alone, so it still holds the initial program.
    EXPECT_EQ(testCore().editSession.buffer().record(), initialProgram());
}

TEST_F(TransferTest, UnusableSourceOrTargetChangesNothing)
{
    // A 700-byte program is unusable, so transfers from it and into it both change nothing.
    Program shortOne;
    shortOne.setRecord(QByteArray(700, char(3)));
    Program whole;
    whole.setRecord(patternRecord(1));
    whole.takeGroupFrom(1, &shortOne);
    whole.takeVoiceFrom(&shortOne);
    whole.takeAllButSequencerFrom(&shortOne);
    EXPECT_EQ(whole.record(), patternRecord(1));
    shortOne.takeGroupFrom(1, &whole);
    shortOne.takeVoiceFrom(&whole);
    shortOne.takeAllButSequencerFrom(&whole);
    EXPECT_EQ(shortOne.record(), QByteArray(700, char(3)));
}

// --- sequencer, arpeggiator and filter sections ---

class SectionsTest : public MapTest {};

TEST_F(SectionsTest, CopyKeepsTheClipboardObjectAndTakesTheWholeRecord)
{
    Program p;
    p.setRecord(patternRecord(1));
    // copySequencer copies the whole record into a clipboard program; later copies overwrite that
    // same object rather than making a new one, so a pointer already held sees the new record.
    p.copySequencer(testCore().editSession.clipboards());
    const ProgramPtr first = testCore().editSession.clipboards().sequencer;
    ASSERT_NE(first, nullptr);
    p.setByteAt(500, 0);
    EXPECT_EQ(first->record(), patternRecord(1));
    p.copySequencer(testCore().editSession.clipboards());
    EXPECT_EQ(testCore().editSession.clipboards().sequencer, first);
    EXPECT_EQ(first->byteAt(500), 0);

    p.copyFilter(testCore().editSession.clipboards());
    // Filter and arpeggiator copies also keep the whole record, name included.
    EXPECT_EQ(testCore().editSession.clipboards().filter->nameBytes(), p.nameBytes());
    p.copyArpeggiator(testCore().editSession.clipboards());
    EXPECT_EQ(testCore().editSession.clipboards().arpeggiator->record(), p.record());
}

TEST_F(SectionsTest, PasteSequencerWithoutFlagsChangesOnlySequencerBytes)
{
    Program target;
    target.setRecord(patternRecord(1));
    Program source;
    source.setRecord(patternRecord(2));
    // The first flag switches the sequencer on and the other two decide showing and sending; with
    // all three false, only the bytes of groups 17 and 19 change.
    target.pasteSequencer(testCore().editSession, &source, false, false, false);
    EXPECT_EQ(changedBytes(patternRecord(1), target.record()), runs({{398, 419}, {421, 421}, {430, 509}, {512, 1023}}));
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(view.calls.isEmpty());

    Program untouched;
    untouched.setRecord(patternRecord(1));
    // A null source is ignored even with every flag set.
    untouched.pasteSequencer(testCore().editSession, nullptr, true, true, true);
    EXPECT_EQ(untouched.record(), patternRecord(1));
}

TEST_F(SectionsTest, PasteSequencerSwitchedOnShownAndSentAsOneDump)
{
    Program source;
    source.setRecord(patternRecord(2));
    source.setByteAt(417, 0);
    source.setByteAt(283, 1);
    testCore().editSession.buffer().setRecord(patternRecord(1));
    // Switching on sets byte 417 to 1 and clears the arpeggiator byte 283, even though the source
    // holds them the other way round.
    testCore().editSession.buffer().pasteSequencer(testCore().editSession, &source, true, true, true);
    EXPECT_EQ(testCore().editSession.buffer().byteAt(417), 1);
    EXPECT_EQ(testCore().editSession.buffer().byteAt(283), 0);
    EXPECT_TRUE(view.calls.contains("replaced"));
    const auto out = sent();
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0], protocol::SysexProtocol::editBufferDump(testCore().editSession.buffer().record()));

    // the Edit menu's paste does not switch the sequencer on
    midi.clear();
    source.setByteAt(417, 0);
    testCore().editSession.buffer().pasteSequencer(testCore().editSession, &source, false, true, true);
    EXPECT_EQ(testCore().editSession.buffer().byteAt(417), 0);
    EXPECT_EQ(sent().size(), 1);
}

TEST_F(SectionsTest, PasteFilterSendsTwentySevenParametersInOrder)
{
    Program source;
    source.setRecord(makeRecordWithin());
    testCore().editSession.buffer().pasteFilter(testCore().editSession, &source, true, true, true);
    // The filter parameters go out as 27 NRPN numbers in this order, which is not the order of
    // their offsets.
    const std::vector<int> expected = {99,  100, 98,  129, 140, 93,  90,  91,  92,  94,  95,  96,  97, 124,
                                       135, 125, 136, 126, 137, 127, 138, 128, 139, 122, 133, 123, 134};
    EXPECT_EQ(nrpnNumbersSent(), expected);
    for (int offset : {85, 86, 98, 216, 217, 90, 91, 97, 189, 210, 179, 185})
        EXPECT_EQ(testCore().editSession.buffer().byteAt(offset), source.byteAt(offset)) << offset;
    // Byte 87 lies outside the filter section, so it keeps the edit buffer's initial value.
    EXPECT_EQ(testCore().editSession.buffer().byteAt(87), initialProgram().at(87));
}

TEST_F(SectionsTest, PasteFilterUnderTheGuardChangesTheEditBufferOnly)
{
    Program source;
    source.setRecord(makeRecordWithin());
    {
        // While the guard is held for an Instrument-origin change, the paste is applied to the
        // edit buffer but nothing is sent.
        EditSession::Applying guard(testCore().editSession, Origin::Instrument);
        testCore().editSession.buffer().pasteFilter(testCore().editSession, &source, true, true, true);
    }
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(testCore().editSession.buffer().byteAt(92), source.byteAt(92));
}

TEST_F(SectionsTest, PasteArpegioSendsItsParametersAndNeverTheTempo)
{
    Program source;
    source.setRecord(makeRecordWithin());
    source.setByteAt(283, 1);
    source.setByteAt(276, 200);
    const int tempo = testCore().editSession.buffer().byteAt(276);
    // Six arpeggiator parameters are sent; the tempo byte 276 is neither sent nor copied, and with
    // the first flag false byte 283 ends as the source's 1.
    testCore().editSession.buffer().pasteArpeggiator(testCore().editSession, &source, false, true, true);
    EXPECT_EQ(nrpnNumbersSent(), (std::vector<int>{321, 322, 325, 323, 324, 320}));
    EXPECT_EQ(testCore().editSession.buffer().byteAt(276), tempo);
    EXPECT_EQ(testCore().editSession.buffer().byteAt(283), 1);
    for (int offset : {281, 282, 284, 285, 286})
        EXPECT_EQ(testCore().editSession.buffer().byteAt(offset), source.byteAt(offset)) << offset;
}

TEST_F(SectionsTest, PasteArpegioChecksItsSourceFirst)
{
    // Byte 417 is set first so that any switching done by a rejected paste would show up in 417 or
    // 283.
    testCore().editSession.buffer().setByteAt(417, 1);
    testCore().editSession.buffer().pasteArpeggiator(testCore().editSession, nullptr, true, true, true);
    Program shortOne;
    shortOne.setRecord(QByteArray(10, char(1)));
    testCore().editSession.buffer().pasteArpeggiator(testCore().editSession, &shortOne, true, true, true);
    testCore().editSession.buffer().pasteFilter(testCore().editSession, &shortOne, true, true, true);
    EXPECT_EQ(testCore().editSession.buffer().byteAt(417), 1);
    EXPECT_EQ(testCore().editSession.buffer().byteAt(283), 0);
    EXPECT_TRUE(sent().isEmpty());
}

// --- initialising sections ---

class InitialiseTest : public MapTest {};

TEST_F(InitialiseTest, SequencerAndStepRows)
{
    const QByteArray initial = initialProgram();
    const QByteArray before = patternRecord(1);
    // initialised(bytes) is the pattern record with just those offsets put back to the initial
    // program's values.
    const auto initialised = [&](const std::vector<int>& bytes) {
        QByteArray r = before;
        for (int i : bytes)
            r[i] = initial.at(i);
        return r;
    };

    Program p;
    p.setRecord(before);
    // initialiseSequencer resets 414..419, 421 and the step rows but leaves 398..413 as they were,
    // and calling it twice gives the same record.
    p.initialiseSequencer();
    EXPECT_EQ(p.record(), initialised(runs({{414, 419}, {421, 421}, {430, 509}, {512, 1023}})));
    p.initialiseSequencer();
    EXPECT_EQ(p.record(), initialised(runs({{414, 419}, {421, 421}, {430, 509}, {512, 1023}})));

    p.setRecord(before);
    // initialiseSteps resets only the step rows, 430..509 and 512..1023.
    p.initialiseSteps();
    EXPECT_EQ(p.record(), initialised(runs({{430, 509}, {512, 1023}})));

    p.setRecord(before);
    p.initialiseVoice();
    for (int i = 0; i < 1024; ++i) {
        // initialiseVoice resets a byte only when it lies below 377 and the map puts it in some
        // group, so the name, category and sequencer keep their pattern values.
        const bool parameter = i < 377 && testCore().parameters.entry(i)->description().groupCode > 0;
        ASSERT_EQ(p.byteAt(i), quint8(parameter ? initial.at(i) : before.at(i))) << i;
    }
    // None of the initialisers touches the edit buffer, shows anything or sends anything.
    EXPECT_EQ(testCore().editSession.buffer().record(), initial);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(view.calls.isEmpty());
}

// --- the initial program against the parameter map ---

TEST_F(InitialiseTest, BasicProgramLiesWithinEveryParametersRange)
{
    // makeBasicProgram must give every offset a value within its map entry's minValue..maxValue.
    const QByteArray basic = InitialProgram::makeBasicProgram();
    for (int i = 0; i < 1024; ++i) {
        const ParameterEntry* e = testCore().parameters.entry(i);
        const int v = quint8(basic.at(i));
        EXPECT_GE(v, e->description().minValue) << i << " " << e->description().captionText.toStdString();
        EXPECT_LE(v, e->description().maxValue) << i << " " << e->description().captionText.toStdString();
    }
}

} // namespace
