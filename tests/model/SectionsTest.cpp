#include "MapFixture.h"
#include "params/ParameterEntries.h"
#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "model/ZZZZZ_programs.h"

#include <functional>

namespace {

using Declaration_Module::InitialProgram;
namespace EF = Extra_FunctionsModule;

// --- parameter-group clipboard ---

class GroupClipboardTest : public MapTest {};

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
        P2_program target;
        target.SetData(patternRecord(1));
        target.Paste_Fun_Group(testCore().editSession, patternRecord(2), c.group, false, false);
        EXPECT_EQ(changedBytes(patternRecord(1), target.Data()), c.bytes) << "group " << c.group;
    }
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(view.calls.isEmpty());
}

TEST_F(GroupClipboardTest, GroupListsMatchTheParameterMap)
{
    // every byte the map gives a voice group is pasted with that group
    for (int group = 1; group <= 18; ++group) {
        P2_program target;
        target.SetData(patternRecord(1));
        target.Paste_Fun_Group(testCore().editSession, patternRecord(2), group, false, false);
        const std::vector<int> changed = changedBytes(patternRecord(1), target.Data());
        for (int i = 0; i < 1024; ++i) {
            if (testCore().parameters.ParV(i)->description().Group == group) {
                EXPECT_TRUE(std::find(changed.begin(), changed.end(), i) != changed.end())
                    << "group " << group << " byte " << i;
            }
        }
    }
}

TEST_F(GroupClipboardTest, NothingForOtherGroupsShortBlocksOrUnusableTargets)
{
    P2_program target;
    target.SetData(patternRecord(1));
    for (int group : {0, 19, 20, 21, 100, -1})
        target.Paste_Fun_Group(testCore().editSession, patternRecord(2), group, true, true);
    for (const QByteArray& block : {QByteArray(), QByteArray(500, char(9)), QByteArray(1025, char(9))})
        target.Paste_Fun_Group(testCore().editSession, block, 5, true, true);
    EXPECT_EQ(target.Data(), patternRecord(1));

    P2_program shortTarget;
    shortTarget.SetData(QByteArray(100, char(1)));
    shortTarget.Paste_Fun_Group(testCore().editSession, patternRecord(2), 5, true, true);
    EXPECT_EQ(shortTarget.Data(), QByteArray(100, char(1)));
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(view.calls.isEmpty());
}

TEST_F(GroupClipboardTest, CopyFilterLoadAnotherPasteFilter)
{
    testCore().editSession.buffer().SetData(patternRecord(1));
    testCore().editSession.buffer().Copy_Fun_Group(testCore().editSession.clipboards(), 5);
    EXPECT_TRUE(testCore().editSession.clipboards().groupCopied[5]);
    testCore().editSession.buffer().SetByte(91, 0); // an edit after the copy is not in the clipboard
    EXPECT_EQ(testCore().editSession.clipboards().groups[5]->Data(), patternRecord(1));

    testCore().editSession.buffer().SetData(patternRecord(2));
    EXPECT_TRUE(EF::PasteGroup(testCore().editSession, 5));
    EXPECT_EQ(changedBytes(patternRecord(2), testCore().editSession.buffer().Data()),
              (std::vector<int>{90, 91, 92, 93, 179, 184, 189, 194, 199, 204, 209, 216}));
    // shown first, then one edit-buffer dump of the whole program
    EXPECT_TRUE(view.calls.contains("replaced"));
    const auto out = sent();
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0], ZZZZZ::Format_P2_program_Edit(testCore().editSession.buffer()));
}

TEST_F(GroupClipboardTest, PasteOfAGroupNeverCopiedDoesNothing)
{
    testCore().editSession.buffer().SetData(patternRecord(1));
    EXPECT_FALSE(EF::PasteGroup(testCore().editSession, 6));
    EXPECT_FALSE(EF::PasteGroup(testCore().editSession, 25));
    EXPECT_EQ(testCore().editSession.buffer().Data(), patternRecord(1));
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(view.calls.isEmpty());
}

TEST_F(GroupClipboardTest, ResetTakesTheGroupFromTheCurrentSlot)
{
    testCore().editSession.flags().currentBank = 2;
    testCore().editSession.flags().currentProgram = 7;
    testCore().editSession.bankImage().setSlot(2, 7, programWith(patternRecord(3)));
    testCore().editSession.buffer().SetData(patternRecord(1));
    EXPECT_TRUE(EF::ResetGroup(testCore().editSession, 7));
    EXPECT_EQ(changedBytes(patternRecord(1), testCore().editSession.buffer().Data()), (std::vector<int>{101, 102}));
    EXPECT_EQ(sent().size(), 1);
}

TEST_F(GroupClipboardTest, ResetFromAMissingOrShortSlotDoesNothing)
{
    testCore().editSession.buffer().SetData(patternRecord(1));
    testCore().editSession.flags().currentBank = 1;
    testCore().editSession.flags().currentProgram = 1;
    EXPECT_FALSE(EF::ResetGroup(testCore().editSession, 7));
    testCore().editSession.bankImage().setSlot(1, 1, programWith(QByteArray(300, char(4))));
    EXPECT_FALSE(EF::ResetGroup(testCore().editSession, 7));
    EXPECT_EQ(testCore().editSession.buffer().Data(), patternRecord(1));
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(GroupClipboardTest, PasteArpPastesTheArpeggiatorGroupShownAndSent)
{
    testCore().editSession.buffer().SetData(patternRecord(1));
    testCore().editSession.buffer().Paste_Arp(testCore().editSession, true, true); // nothing copied yet
    EXPECT_EQ(testCore().editSession.buffer().Data(), patternRecord(1));
    EXPECT_TRUE(sent().isEmpty());

    testCore().editSession.buffer().Copy_Fun_Group(testCore().editSession.clipboards(), 14); // "Copy Arp"
    testCore().editSession.buffer().SetData(patternRecord(2));
    testCore().editSession.buffer().Paste_Arp(testCore().editSession, true, true);
    EXPECT_EQ(changedBytes(patternRecord(2), testCore().editSession.buffer().Data()),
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
    P2_program p;
    p.SetData(patternRecord(5));
    EXPECT_TRUE(testCore().editSession.clipboards().layer.isEmpty());
    p.CopyLayer(testCore().editSession.clipboards(), 1);
    EXPECT_EQ(testCore().editSession.clipboards().layer, patternRecord(5).mid(512));
    p.CopyLayer(testCore().editSession.clipboards(), 0);
    EXPECT_EQ(testCore().editSession.clipboards().layer, patternRecord(5).left(512));
    for (int layer : {-1, 2, 512})
        p.CopyLayer(testCore().editSession.clipboards(), layer);
    EXPECT_EQ(testCore().editSession.clipboards().layer, patternRecord(5).left(512));
    EXPECT_EQ(p.Data(), patternRecord(5));

    P2_program shortOne;
    shortOne.SetData(QByteArray(600, char(1)));
    shortOne.CopyLayer(testCore().editSession.clipboards(), 1);
    EXPECT_EQ(testCore().editSession.clipboards().layer, patternRecord(5).left(512));
}

TEST_F(TransferTest, TransfersChooseBytesByGroup)
{
    P2_program source;
    source.SetData(patternRecord(2));
    struct Case {
        const char* what;
        std::function<void(P2_program&)> run;
        std::vector<int> changed;
    };
    const std::vector<int> everyByte = runs({{0, 1023}});
    std::vector<int> allButNameAndCategory = runs({{0, 376}, {398, 1023}});
    std::vector<int> allButSequencer = runs({{0, 397}, {420, 420}, {422, 429}, {510, 511}});
    const Case cases[] = {
        {"group 17", [&](P2_program& p) { p.Fun_SetGroup(17, &source); }, runs({{398, 419}, {421, 421}})},
        {"group 19", [&](P2_program& p) { p.Fun_SetGroup(19, &source); }, runs({{430, 509}, {512, 1023}})},
        {"group 21", [&](P2_program& p) { p.Fun_SetGroup(21, &source); }, {}},
        {"group 101", [&](P2_program& p) { p.Fun_SetGroup(101, &source); }, {377}},
        {"voice and sequencer", [&](P2_program& p) { p.Fun_SetLayer(&source); }, allButNameAndCategory},
        {"voice, category, name", [&](P2_program& p) { p.Get_Layer_From(&source); }, allButSequencer},
        {"no source", [&](P2_program& p) { p.Get_Layer_From(nullptr); }, {}},
        {"no source", [&](P2_program& p) { p.Fun_SetLayer(nullptr); }, {}},
    };
    for (const Case& c : cases) {
        P2_program target;
        target.SetData(patternRecord(1));
        c.run(target);
        EXPECT_EQ(changedBytes(patternRecord(1), target.Data()), c.changed) << c.what;
    }
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(view.calls.isEmpty());
    EXPECT_EQ(testCore().editSession.buffer().Data(), InitialProgram());
}

TEST_F(TransferTest, UnusableSourceOrTargetChangesNothing)
{
    P2_program shortOne;
    shortOne.SetData(QByteArray(700, char(3)));
    P2_program whole;
    whole.SetData(patternRecord(1));
    whole.Fun_SetGroup(1, &shortOne);
    whole.Fun_SetLayer(&shortOne);
    whole.Get_Layer_From(&shortOne);
    EXPECT_EQ(whole.Data(), patternRecord(1));
    shortOne.Fun_SetGroup(1, &whole);
    shortOne.Fun_SetLayer(&whole);
    shortOne.Get_Layer_From(&whole);
    EXPECT_EQ(shortOne.Data(), QByteArray(700, char(3)));
}

// --- sequencer, arpeggiator and filter sections ---

class SectionsTest : public MapTest {};

TEST_F(SectionsTest, CopyKeepsTheClipboardObjectAndTakesTheWholeRecord)
{
    P2_program p;
    p.SetData(patternRecord(1));
    p.Copy_Sequencer_Data(testCore().editSession.clipboards());
    const P2_programPtr first = testCore().editSession.clipboards().sequencer;
    ASSERT_NE(first, nullptr);
    p.SetByte(500, 0);
    EXPECT_EQ(first->Data(), patternRecord(1));
    p.Copy_Sequencer_Data(testCore().editSession.clipboards());
    EXPECT_EQ(testCore().editSession.clipboards().sequencer, first);
    EXPECT_EQ(first->Byte(500), 0);

    p.Copy_Flt_Data(testCore().editSession.clipboards());
    EXPECT_EQ(testCore().editSession.clipboards().filter->Name(), p.Name());
    p.Copy_Arp_Data(testCore().editSession.clipboards());
    EXPECT_EQ(testCore().editSession.clipboards().arpeggiator->Data(), p.Data());
}

TEST_F(SectionsTest, PasteSequencerWithoutFlagsChangesOnlySequencerBytes)
{
    P2_program target;
    target.SetData(patternRecord(1));
    P2_program source;
    source.SetData(patternRecord(2));
    target.Paste_Sequencer(testCore().editSession, &source, false, false, false);
    EXPECT_EQ(changedBytes(patternRecord(1), target.Data()), runs({{398, 419}, {421, 421}, {430, 509}, {512, 1023}}));
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(view.calls.isEmpty());

    P2_program untouched;
    untouched.SetData(patternRecord(1));
    untouched.Paste_Sequencer(testCore().editSession, nullptr, true, true, true);
    EXPECT_EQ(untouched.Data(), patternRecord(1));
}

TEST_F(SectionsTest, PasteSequencerSwitchedOnShownAndSentAsOneDump)
{
    P2_program source;
    source.SetData(patternRecord(2));
    source.SetByte(417, 0);
    source.SetByte(283, 1);
    testCore().editSession.buffer().SetData(patternRecord(1));
    testCore().editSession.buffer().Paste_Sequencer(testCore().editSession, &source, true, true, true);
    EXPECT_EQ(testCore().editSession.buffer().Byte(417), 1);
    EXPECT_EQ(testCore().editSession.buffer().Byte(283), 0);
    EXPECT_TRUE(view.calls.contains("replaced"));
    const auto out = sent();
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0], ZZZZZ::Format_P2_program_Edit(testCore().editSession.buffer()));

    // the Edit menu's paste does not switch the sequencer on
    midi.clear();
    source.SetByte(417, 0);
    testCore().editSession.buffer().Paste_Sequencer(testCore().editSession, &source, false, true, true);
    EXPECT_EQ(testCore().editSession.buffer().Byte(417), 0);
    EXPECT_EQ(sent().size(), 1);
}

TEST_F(SectionsTest, PasteFilterSendsTwentySevenParametersInOrder)
{
    P2_program source;
    source.SetData(makeRecordWithin());
    testCore().editSession.buffer().Paste_Filter(testCore().editSession, &source, true, true, true);
    const std::vector<int> expected = {99,  100, 98,  129, 140, 93,  90,  91,  92,  94,  95,  96,  97, 124,
                                       135, 125, 136, 126, 137, 127, 138, 128, 139, 122, 133, 123, 134};
    EXPECT_EQ(nrpnNumbersSent(), expected);
    for (int offset : {85, 86, 98, 216, 217, 90, 91, 97, 189, 210, 179, 185})
        EXPECT_EQ(testCore().editSession.buffer().Byte(offset), source.Byte(offset)) << offset;
    EXPECT_EQ(testCore().editSession.buffer().Byte(87), InitialProgram().at(87));
}

TEST_F(SectionsTest, PasteFilterUnderTheGuardChangesTheEditBufferOnly)
{
    P2_program source;
    source.SetData(makeRecordWithin());
    {
        EditSession::Applying guard(testCore().editSession, Origin::Instrument);
        testCore().editSession.buffer().Paste_Filter(testCore().editSession, &source, true, true, true);
    }
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(testCore().editSession.buffer().Byte(92), source.Byte(92));
}

TEST_F(SectionsTest, PasteArpegioSendsItsParametersAndNeverTheTempo)
{
    P2_program source;
    source.SetData(makeRecordWithin());
    source.SetByte(283, 1);
    source.SetByte(276, 200);
    const int tempo = testCore().editSession.buffer().Byte(276);
    testCore().editSession.buffer().Paste_Arpegio(testCore().editSession, &source, false, true, true);
    EXPECT_EQ(nrpnNumbersSent(), (std::vector<int>{321, 322, 325, 323, 324, 320}));
    EXPECT_EQ(testCore().editSession.buffer().Byte(276), tempo);
    EXPECT_EQ(testCore().editSession.buffer().Byte(283), 1);
    for (int offset : {281, 282, 284, 285, 286})
        EXPECT_EQ(testCore().editSession.buffer().Byte(offset), source.Byte(offset)) << offset;
}

TEST_F(SectionsTest, PasteArpegioChecksItsSourceFirst)
{
    testCore().editSession.buffer().SetByte(417, 1);
    testCore().editSession.buffer().Paste_Arpegio(testCore().editSession, nullptr, true, true, true);
    P2_program shortOne;
    shortOne.SetData(QByteArray(10, char(1)));
    testCore().editSession.buffer().Paste_Arpegio(testCore().editSession, &shortOne, true, true, true);
    testCore().editSession.buffer().Paste_Filter(testCore().editSession, &shortOne, true, true, true);
    EXPECT_EQ(testCore().editSession.buffer().Byte(417), 1);
    EXPECT_EQ(testCore().editSession.buffer().Byte(283), 0);
    EXPECT_TRUE(sent().isEmpty());
}

// --- initialising sections ---

class InitialiseTest : public MapTest {};

TEST_F(InitialiseTest, SequencerAndStepRows)
{
    const QByteArray initial = InitialProgram();
    const QByteArray before = patternRecord(1);
    const auto initialised = [&](const std::vector<int>& bytes) {
        QByteArray r = before;
        for (int i : bytes)
            r[i] = initial.at(i);
        return r;
    };

    P2_program p;
    p.SetData(before);
    p.Initialize_Seq();
    EXPECT_EQ(p.Data(), initialised(runs({{414, 419}, {421, 421}, {430, 509}, {512, 1023}})));
    p.Initialize_Seq();
    EXPECT_EQ(p.Data(), initialised(runs({{414, 419}, {421, 421}, {430, 509}, {512, 1023}})));

    p.SetData(before);
    p.Initialize_Seq_OK();
    EXPECT_EQ(p.Data(), initialised(runs({{430, 509}, {512, 1023}})));

    p.SetData(before);
    p.Initialize_Voice();
    for (int i = 0; i < 1024; ++i) {
        const bool parameter = i < 377 && testCore().parameters.ParV(i)->description().Group > 0;
        ASSERT_EQ(p.Byte(i), quint8(parameter ? initial.at(i) : before.at(i))) << i;
    }
    EXPECT_EQ(testCore().editSession.buffer().Data(), initial);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(view.calls.isEmpty());
}

// --- the initial program against the parameter map ---

TEST_F(InitialiseTest, BasicProgramLiesWithinEveryParametersRange)
{
    const QByteArray basic = Declaration_Module::makeBasicProgram();
    for (int i = 0; i < 1024; ++i) {
        const QrvVirCont* e = testCore().parameters.ParV(i);
        const int v = quint8(basic.at(i));
        EXPECT_GE(v, e->description().Min) << i << " " << e->description().Caption.toStdString();
        EXPECT_LE(v, e->description().Max) << i << " " << e->description().Caption.toStdString();
    }
}

} // namespace
