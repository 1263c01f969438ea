// The group panels on their own: sizes and entries, the group menu (copy, paste, reset), clicks
// on hidden entries, the tempo knob of the tall sequencer panel, programs received from the
// instrument, and pictures of every panel in the build folder.
#include "FreshCore.h"
#include "sim/CoreRoad.h"
#include "PanelFixture.h"
#include "midi/VUD_MIDI_Module.h"
#include "model/Declaration_Module.h"
#include "protocol/VUD_Protocol.h"
#include "sim/SimulatedInstrument.h"

namespace {

constexpr int ShapeMod1 = 28;   // "Shape Mod" knob of oscillator 1 (group 1)
constexpr int Cutoff1 = 91;     // "Cutoff" knob of filter 1 (group 5)
constexpr int SeqLayout = 414;  // 0: 16 tracks of 16 steps, else 8 tracks of 32
constexpr int Track9Dest = 406; // destination box of track 9, hidden in the 32-step layout
constexpr int EnvTrigStep = 419;

} // namespace

using GroupPanel = GroupPanels;

TEST_F(GroupPanel, PanelsTakeTheSizeAndEntriesOfTheirGroup)
{
    struct Case {
        int panel, group, width, height;
    } const cases[] = {
        {1, 1, 956, 319},   {2, 2, 716, 160},   {3, 3, 236, 160},    {4, 4, 220, 319},
        {5, 5, 740, 160},   {6, 6, 740, 160},   {7, 7, 108, 160},    {8, 8, 830, 319},
        {9, 9, 830, 322},   {10, 10, 740, 160}, {11, 11, 740, 160},  {12, 12, 950, 544},
        {13, 13, 108, 160}, {14, 14, 236, 160}, {15, 15, 236, 160},  {16, 16, 220, 160},
        {17, 17, 236, 160}, {18, 18, 236, 160}, {19, 19, 1126, 620}, {20, 17, 200, 640},
        {21, 21, 950, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        Group_Class* p = panel(c.panel);
        EXPECT_EQ(p->GroupType, c.group);
        EXPECT_EQ(QSize(p->mWidth, p->mHeight), QSize(c.width, c.height));
        EXPECT_TRUE(p->BackG.isNull()) << "a panel not shown yet keeps no picture";
        only(c.panel);
        EXPECT_EQ(p->BackG.deviceIndependentSize().toSize(), QSize(c.width, c.height));
        p->HideMe();
        EXPECT_TRUE(p->BackG.isNull()) << "a hidden panel lets its picture go";
        if (c.panel == 19 || c.panel == 21)
            continue;
        ASSERT_EQ(p->ParEnd, int(p->CntNo.size()) - 1);
        EXPECT_GE(p->ParEnd, 0);
        for (std::size_t i = 0; i < p->CntNo.size(); ++i) {
            EXPECT_EQ(entry(p->CntNo[i]).description().Group, c.group);
            EXPECT_LE(p->CntNo[i], 511);
            if (i > 0) {
                EXPECT_LT(p->CntNo[i - 1], p->CntNo[i]);
            }
        }
    }
    EXPECT_EQ(panel(19)->ParEnd, -1);
    EXPECT_EQ(panel(20)->CntNo, panel(17)->CntNo);
}

TEST_F(GroupPanel, EveryVoicePanelBeforeThe15thOffersCopyPasteAndReset)
{
    for (int g = 1; g <= 14; ++g) {
        SCOPED_TRACE(g);
        Group_Class* p = only(g);
        ModalAnswerer answers;
        answers.dismissMenu();
        // A spot of the title bar, where no control lies.
        click(p, QPoint(3, 3), Qt::RightButton);
        ASSERT_TRUE(answers.allAnswered());
        const QString name = Vir2Module::GrpName(g);
        ASSERT_EQ(answers.seen().size(), 1);
        EXPECT_EQ(answers.seen().first(),
                  QStringLiteral("Copy %1\nPaste %1\n-\nReset %1").arg(name));
    }
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(GroupPanel, SlidersSequencerAndTheRestShowNoMenu)
{
    for (int i = 15; i <= 21; ++i) {
        SCOPED_TRACE(i);
        Group_Class* p = only(i);
        ModalAnswerer answers; // fails the test should any menu show
        click(p, QPoint(230, 150), Qt::RightButton);
        click(p, QPoint(3, 3), Qt::RightButton);
        QCoreApplication::processEvents(); // a menu posted by the clicks would open now
        EXPECT_TRUE(answers.seen().isEmpty());
    }
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(GroupPanel, PasteRestoresTheGroupKeepsOtherEditsAndSendsOneDump)
{
    Group_Class* osc = only(1);
    panel(5)->setPosition(0, 330);
    panel(5)->ShowMe();
    const int shapeModBefore = edit().Byte(ShapeMod1);
    const int cutoffBefore = edit().Byte(Cutoff1);

    ModalAnswerer answers;
    answers.chooseMenuItem(QStringLiteral("Copy OSCILLATORS"));
    click(osc, QPoint(3, 3), Qt::RightButton);
    ASSERT_TRUE(answers.allAnswered());
    EXPECT_TRUE(sent().isEmpty()) << "copying sends nothing";

    // One wheel step on each knob, towards the middle of its range.
    auto step = [](int offset) { return entry(offset).xValue < entry(offset).description().Max / 2 ? 1 : -1; };
    const int shapeModStep = step(ShapeMod1), cutoffStep = step(Cutoff1);
    wheel(osc, centreOf(ShapeMod1), shapeModStep);
    wheel(panel(5), centreOf(Cutoff1), cutoffStep);
    ASSERT_EQ(edit().Byte(ShapeMod1), shapeModBefore + shapeModStep);
    ASSERT_EQ(edit().Byte(Cutoff1), cutoffBefore + cutoffStep);
    clearSent();

    answers.chooseMenuItem(QStringLiteral("Paste OSCILLATORS"));
    click(osc, QPoint(3, 3), Qt::RightButton);
    ASSERT_TRUE(answers.allAnswered());

    const QList<QByteArray> out = sent();
    ASSERT_EQ(out.size(), 1) << "one edit-buffer dump and no parameter change";
    ASSERT_EQ(out.first().size(), VUD_Protocol::EditBufferDumpSize);
    EXPECT_TRUE(out.first().startsWith(QByteArray("\xF0\x01\x2C\x03", 4)));
    const QByteArray record = VUD_Zip::UnPackData(out.first());
    EXPECT_EQ(quint8(record.at(ShapeMod1)), shapeModBefore);
    EXPECT_EQ(quint8(record.at(Cutoff1)), cutoffBefore + cutoffStep);
    EXPECT_EQ(record, edit().Data());
    // The panels show the pasted value.
    EXPECT_EQ(entry(ShapeMod1).xValue, shapeModBefore);
    EXPECT_EQ(pieceOf(*osc, QRect(entry(ShapeMod1).Left, entry(ShapeMod1).Top, 65, 65)),
              entry(ShapeMod1).ImageX.convertToFormat(QImage::Format_ARGB32));
}

TEST_F(GroupPanel, PasteWithAnEmptyClipboardDoesNothing)
{
    Group_Class* osc = only(1);
    const QByteArray before = edit().Data();
    ModalAnswerer answers;
    answers.chooseMenuItem(QStringLiteral("Paste OSCILLATORS"));
    click(osc, QPoint(3, 3), Qt::RightButton);
    ASSERT_TRUE(answers.allAnswered());
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(edit().Data(), before);
}

TEST_F(GroupPanel, ResetTakesTheGroupFromTheCurrentBankSlot)
{
    Group_Class* osc = only(1);
    auto stored = std::make_shared<P2_program>();
    stored->CopyFrom(edit());
    stored->SetByte(ShapeMod1, 5);
    stored->SetByte(Cutoff1, 6);
    testCore().editSession.flags().currentBank = 2;
    testCore().editSession.flags().currentProgram = 17;
    testCore().editSession.bankImage().setSlot(2, 17, stored);
    receive(ShapeMod1, 100);
    receive(Cutoff1, 101);

    ModalAnswerer answers;
    answers.chooseMenuItem(QStringLiteral("Reset OSCILLATORS"));
    click(osc, QPoint(3, 3), Qt::RightButton);
    ASSERT_TRUE(answers.allAnswered());
    EXPECT_EQ(edit().Byte(ShapeMod1), 5);
    EXPECT_EQ(edit().Byte(Cutoff1), 101);
    const QList<QByteArray> out = sent();
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out.first().size(), VUD_Protocol::EditBufferDumpSize);
}

TEST_F(GroupPanel, AHiddenEntryTakesNoClick)
{
    Group_Class* seq = only(20);
    const QPoint onBox(entry(Track9Dest).Left + 30, entry(Track9Dest).Top + 9);

    // In the 16-step layout the box of track 9 is there: its press and release open its menu.
    {
        ModalAnswerer answers;
        answers.dismissMenu();
        click(seq, onBox);
        EXPECT_TRUE(answers.allAnswered());
        EXPECT_EQ(seq->CurControl, Track9Dest);
    }
    seq->CurControl = 0;
    receive(SeqLayout, 1); // 8 tracks of 32 steps: tracks 9-16 go
    ASSERT_FALSE(entry(Track9Dest).Visible);
    EXPECT_EQ(seq->FindControl(onBox.x(), onBox.y()), -1);
    {
        ModalAnswerer answers; // any menu fails the test
        click(seq, onBox);
        QCoreApplication::processEvents(); // a menu posted by the click would open now
        EXPECT_TRUE(answers.seen().isEmpty());
    }
    EXPECT_EQ(seq->CurControl, 0);
    EXPECT_TRUE(sent().isEmpty());
    savePicture(seq, QStringLiteral("panel_20_32_steps"));
}

TEST_F(GroupPanel, TheTallSequencerPanelCarriesTheTempoKnob)
{
    Group_Class* seq = only(20);
    const QrvVirCont& tempo = entry(Group_Class::TempoParam);
    // A point of the knob that no sequencer entry covers, and one that "Env Trig / Step" does.
    EXPECT_EQ(seq->FindControl(120 + tempo.Width / 2, 140 + tempo.Height / 2), Group_Class::TempoParam);
    EXPECT_EQ(seq->FindControl(121, 145), EnvTrigStep);
    EXPECT_EQ(panel(17)->FindControl(120 + tempo.Width / 2, 140 + tempo.Height / 2), -1);

    // A tempo received from the instrument shows on the arpeggiator panel and here.
    receive(Group_Class::TempoParam, 200);
    EXPECT_EQ(tempo.xValue, 200);
    QImage knob = tempo.ImageX.convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(pieceOf(*seq, QRect(120, 140, tempo.Width, tempo.Height)), knob);

    // Turning it there sends the arpeggiator's tempo.
    clearSent();
    wheel(seq, QPoint(120 + tempo.Width / 2, 140 + tempo.Height / 2), 1);
    EXPECT_EQ(sent(), nrpn(tempo.description().NRPN, 201));
    EXPECT_EQ(edit().Byte(Group_Class::TempoParam), 201);
}

TEST_F(GroupPanel, AReceivedProgramRepaintsEveryVisiblePanel)
{
    // Panels 1-18 and 20 shown (19 and 21 hold no values).
    for (int i = 1; i <= 21; ++i) {
        if (i == 19 || i == 21)
            panel(i)->HideMe();
        else
            panel(i)->ShowMe();
    }
    // A program that differs from the edit buffer in one shown control of every panel.
    QByteArray record = edit().Data();
    std::map<int, int> changed; // panel -> offset
    for (int i = 1; i <= 20; ++i) {
        if (i == 19)
            continue;
        const Group_Class* p = panel(i);
        for (int n : p->CntNo) {
            const QrvVirCont& e = entry(n);
            // (The tempo knob is drawn for two places in turn; panel 20 checks it.)
            if (n != Group_Class::TempoParam && e.Visible && e.description().Max > e.description().Min
                && e.Top + e.Height <= p->mHeight) {
                const int now = quint8(record.at(n));
                record[n] = char(now == e.description().Max ? e.description().Min : now + 1);
                changed[i] = n;
                break;
            }
        }
        ASSERT_TRUE(changed.count(i)) << "panel " << i;
    }
    clearSent();
    VUD_MIDI_Module::MIDIExclRec(testRoad(), SimulatedInstrument::editBufferDump(record));
    ASSERT_EQ(edit().Data(), record);

    for (const auto& [i, n] : changed) {
        SCOPED_TRACE(QStringLiteral("panel %1, byte %2").arg(i).arg(n).toStdString());
        const QrvVirCont& e = entry(n);
        EXPECT_EQ(e.xValue, quint8(record.at(n)));
        EXPECT_EQ(pieceOf(*panel(i), QRect(e.Left, e.Top, e.Width, e.Height)),
                  e.ImageX.convertToFormat(QImage::Format_ARGB32));
    }
    EXPECT_TRUE(sent().isEmpty()) << "showing a received program sends nothing back";
}

TEST_F(GroupPanel, AValueShownOnAHiddenPanelIsThereWhenItShows)
{
    Group_Class* osc = panel(1);
    osc->HideMe();
    receive(ShapeMod1, 3);
    edit().SetByte(ShapeMod1, 77); // changed behind the panel's back
    osc->ShowMe();
    EXPECT_EQ(entry(ShapeMod1).xValue, 77);
    EXPECT_EQ(pieceOf(*osc, QRect(entry(ShapeMod1).Left, entry(ShapeMod1).Top, 65, 65)),
              entry(ShapeMod1).ImageX.convertToFormat(QImage::Format_ARGB32));
}

TEST_F(GroupPanel, PositionChangesOnlyWhatDiffers)
{
    Group_Class* p = panel(3);
    p->setPosition(40, 50);
    EXPECT_EQ(p->pos(), QPoint(40, 50));
    p->setPosition(40, 50);
    EXPECT_EQ(QPoint(p->mLeft, p->mTop), QPoint(40, 50));
    p->setPosition(-200, 50);
    EXPECT_EQ(p->pos(), QPoint(-200, 50));
}

TEST_F(GroupPanel, PicturesOfEveryPanel)
{
    // Some values that show: oscillator shapes, the filter pad, a touch slider.
    receive(12, 1);
    receive(13, 3);
    receive(14, 5);
    receive(15, 31);
    receive(29, 100);
    receive(31, 90);
    receive(86, 64);
    receive(98, 32);
    for (int i = 1; i <= 21; ++i) {
        Group_Class* p = only(i);
        p->Paint_Me();
        p->repaint();
        savePicture(p, QStringLiteral("panel_%1").arg(i, 2, 10, QLatin1Char('0')));
        // A panel's screen is its picture.
        const QImage screen = p->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(screen.size(), p->size());
        EXPECT_EQ(screen.pixel(p->width() / 2, 8), pixelOf(*p, p->width() / 2, 8)) << "panel " << i;
    }
    // Titled panels carry their title bar; 19 is a flat dark ground, 21 has no title bar (each
    // shown again: a hidden panel keeps no picture).
    EXPECT_EQ(pixelOf(*only(1), 2, 2), qRgb(0x91, 0x06, 0x11));
    EXPECT_EQ(pixelOf(*only(19), 500, 300), qRgb(0x0f, 0x0f, 0x0f));
    EXPECT_EQ(pixelOf(*panel(19), 2, 2), qRgb(0x0f, 0x0f, 0x0f));
    EXPECT_NE(pixelOf(*only(21), 2, 2), qRgb(0x91, 0x06, 0x11));
}

TEST_F(GroupPanel, AValueThatChangesWhileThePanelIsHiddenShowsWhenItIsShownAgain)
{
    for (int i : {1, 4, 15, 20}) {
        SCOPED_TRACE(i);
        Group_Class* p = only(i);
        const int n = p->CntNo.front();
        const QrvVirCont& e = entry(n);
        receive(n, e.description().Max);
        const QImage shownAlong = p->BackG.copy();
        receive(n, e.description().Min);
        p->HideMe();
        receive(n, e.description().Max); // drawn nowhere: the panel has no picture now
        EXPECT_TRUE(p->BackG.isNull());
        p->ShowMe();
        EXPECT_EQ(p->BackG, shownAlong);
    }
}
