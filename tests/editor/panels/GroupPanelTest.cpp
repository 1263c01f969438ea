// The group panels on their own: sizes and entries, the group menu (copy, paste, reset), clicks
// on hidden entries, the tempo knob of the tall sequencer panel, programs received from the
// instrument, and pictures of every panel in the build folder.
#include "FreshCore.h"
#include "sim/CoreRoad.h"
#include "PanelFixture.h"
#include "midi/InstrumentSysex.h"
#include "model/EditSession.h"
#include "protocol/SysexProtocol.h"
#include "sim/SimulatedInstrument.h"
#include "ui/ScreenPixels.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

namespace {

constexpr int ShapeMod1 = 28;   // "Shape Mod" knob of oscillator 1 (group 1)
constexpr int Cutoff1 = 91;     // "Cutoff" knob of filter 1 (group 5)
constexpr int SeqLayout = 414;  // 0: 16 tracks of 16 steps, else 8 tracks of 32
constexpr int Track9Dest = 406; // destination box of track 9, hidden in the 32-step layout
constexpr int EnvTrigStep = 419;

} // namespace

using GroupPanelTest = GroupPanels;

TEST_F(GroupPanelTest, PanelsTakeTheSizeAndEntriesOfTheirGroup)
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
        GroupPanel* p = panel(c.panel);
        EXPECT_EQ(p->group(), c.group);
        EXPECT_EQ(QSize(p->placedWidth(), p->placedHeight()), QSize(c.width, c.height));
        only(c.panel);
        EXPECT_EQ(p->picture().deviceIndependentSize().toSize(), QSize(c.width, c.height));
        p->hidePanel();
        if (c.panel == 19 || c.panel == 21)
            continue;
        ASSERT_EQ(p->lastParameterIndex(), int(p->parameters().size()) - 1);
        EXPECT_GE(p->lastParameterIndex(), 0);
        for (std::size_t i = 0; i < p->parameters().size(); ++i) {
            EXPECT_EQ(entry(p->parameters()[i]).description().groupCode, c.group);
            EXPECT_LE(p->parameters()[i], 511);
            if (i > 0) {
                EXPECT_LT(p->parameters()[i - 1], p->parameters()[i]);
            }
        }
    }
    EXPECT_EQ(panel(19)->lastParameterIndex(), -1);
    EXPECT_EQ(panel(20)->parameters(), panel(17)->parameters());
}

TEST_F(GroupPanelTest, EveryVoicePanelBeforeThe15thOffersCopyPasteAndReset)
{
    for (int g = 1; g <= 14; ++g) {
        SCOPED_TRACE(g);
        GroupPanel* p = only(g);
        ModalAnswerer answers;
        answers.dismissMenu();
        // A spot of the title bar, where no control lies.
        click(p, QPoint(3, 3), Qt::RightButton);
        ASSERT_TRUE(answers.allAnswered());
        const QString name = ParameterMap::groupTitle(g);
        ASSERT_EQ(answers.seen().size(), 1);
        EXPECT_EQ(answers.seen().first(),
                  QStringLiteral("Copy %1\nPaste %1\n-\nReset %1").arg(name));
    }
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(GroupPanelTest, SlidersSequencerAndTheRestShowNoMenu)
{
    for (int i = 15; i <= 21; ++i) {
        SCOPED_TRACE(i);
        GroupPanel* p = only(i);
        ModalAnswerer answers; // fails the test should any menu show
        click(p, QPoint(230, 150), Qt::RightButton);
        click(p, QPoint(3, 3), Qt::RightButton);
        QCoreApplication::processEvents(); // a menu posted by the clicks would open now
        EXPECT_TRUE(answers.seen().isEmpty());
    }
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(GroupPanelTest, PasteRestoresTheGroupKeepsOtherEditsAndSendsOneDump)
{
    GroupPanel* osc = only(1);
    panel(5)->setPosition(0, 330);
    panel(5)->showPanel();
    const int shapeModBefore = edit().byteAt(ShapeMod1);
    const int cutoffBefore = edit().byteAt(Cutoff1);

    ModalAnswerer answers;
    answers.chooseMenuItem(QStringLiteral("Copy OSCILLATORS"));
    click(osc, QPoint(3, 3), Qt::RightButton);
    ASSERT_TRUE(answers.allAnswered());
    EXPECT_TRUE(sent().isEmpty()) << "copying sends nothing";

    // One wheel step on each knob, towards the middle of its range.
    auto step = [](int offset) { return entry(offset).shownValue() < entry(offset).description().maxValue / 2 ? 1 : -1; };
    const int shapeModStep = step(ShapeMod1), cutoffStep = step(Cutoff1);
    wheel(osc, centreOf(ShapeMod1), shapeModStep);
    wheel(panel(5), centreOf(Cutoff1), cutoffStep);
    ASSERT_EQ(edit().byteAt(ShapeMod1), shapeModBefore + shapeModStep);
    ASSERT_EQ(edit().byteAt(Cutoff1), cutoffBefore + cutoffStep);
    clearSent();

    answers.chooseMenuItem(QStringLiteral("Paste OSCILLATORS"));
    click(osc, QPoint(3, 3), Qt::RightButton);
    ASSERT_TRUE(answers.allAnswered());

    const QList<QByteArray> out = sent();
    ASSERT_EQ(out.size(), 1) << "one edit-buffer dump and no parameter change";
    ASSERT_EQ(out.first().size(), protocol::SysexProtocol::EditBufferDumpSize);
    EXPECT_TRUE(out.first().startsWith(QByteArray("\xF0\x01\x2C\x03", 4)));
    const QByteArray record = protocol::SevenBitPacking::unpackDump(out.first());
    EXPECT_EQ(quint8(record.at(ShapeMod1)), shapeModBefore);
    EXPECT_EQ(quint8(record.at(Cutoff1)), cutoffBefore + cutoffStep);
    EXPECT_EQ(record, edit().record());
    // The panels show the pasted value.
    EXPECT_EQ(entry(ShapeMod1).shownValue(), shapeModBefore);
    EXPECT_EQ(pieceOf(*osc, QRect(entry(ShapeMod1).rectLeft(), entry(ShapeMod1).rectTop(), 65, 65)),
              ParamControl::picture(entry(ShapeMod1)).convertToFormat(QImage::Format_ARGB32));
}

TEST_F(GroupPanelTest, PasteWithAnEmptyClipboardDoesNothing)
{
    GroupPanel* osc = only(1);
    const QByteArray before = edit().record();
    ModalAnswerer answers;
    answers.chooseMenuItem(QStringLiteral("Paste OSCILLATORS"));
    click(osc, QPoint(3, 3), Qt::RightButton);
    ASSERT_TRUE(answers.allAnswered());
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(edit().record(), before);
}

TEST_F(GroupPanelTest, ResetTakesTheGroupFromTheCurrentBankSlot)
{
    GroupPanel* osc = only(1);
    auto stored = std::make_shared<Program>();
    stored->copyFrom(edit());
    stored->setByteAt(ShapeMod1, 5);
    stored->setByteAt(Cutoff1, 6);
    testCore().editSession.flags().setCurrentSlot(2, 17);
    testCore().editSession.bankImage().setSlot(2, 17, stored);
    receive(ShapeMod1, 100);
    receive(Cutoff1, 101);

    ModalAnswerer answers;
    answers.chooseMenuItem(QStringLiteral("Reset OSCILLATORS"));
    click(osc, QPoint(3, 3), Qt::RightButton);
    ASSERT_TRUE(answers.allAnswered());
    EXPECT_EQ(edit().byteAt(ShapeMod1), 5);
    EXPECT_EQ(edit().byteAt(Cutoff1), 101);
    const QList<QByteArray> out = sent();
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out.first().size(), protocol::SysexProtocol::EditBufferDumpSize);
}

TEST_F(GroupPanelTest, AHiddenEntryTakesNoClick)
{
    GroupPanel* seq = only(20);
    const QPoint onBox(entry(Track9Dest).rectLeft() + 30, entry(Track9Dest).rectTop() + 9);

    // In the 16-step layout the box of track 9 is there: its press and release open its menu.
    {
        ModalAnswerer answers;
        answers.dismissMenu();
        click(seq, onBox);
        EXPECT_TRUE(answers.allAnswered());
        EXPECT_EQ(seq->pressedParameter(), Track9Dest);
    }
    receive(SeqLayout, 1); // 8 tracks of 32 steps: tracks 9-16 go
    ASSERT_FALSE(entry(Track9Dest).isVisible());
    EXPECT_EQ(seq->parameterAt(onBox.x(), onBox.y()), -1);
    EXPECT_FALSE(seq->pressAt(onBox.x(), onBox.y())) << "the press is taken by nothing";
    {
        ModalAnswerer answers; // any menu fails the test
        click(seq, onBox);
        QCoreApplication::processEvents(); // a menu posted by the click would open now
        EXPECT_TRUE(answers.seen().isEmpty());
    }
    EXPECT_TRUE(sent().isEmpty());
    savePicture(seq, QStringLiteral("panel_20_32_steps"));
}

TEST_F(GroupPanelTest, TheTallSequencerPanelCarriesTheTempoKnob)
{
    GroupPanel* seq = only(20);
    const ParameterEntry& tempo = entry(GroupPanel::TempoParam);
    // A point of the knob that no sequencer entry covers, and one that "Env Trig / Step" does.
    EXPECT_EQ(seq->parameterAt(120 + tempo.rectWidth() / 2, 140 + tempo.rectHeight() / 2), GroupPanel::TempoParam);
    EXPECT_EQ(seq->parameterAt(121, 145), EnvTrigStep);
    EXPECT_EQ(panel(17)->parameterAt(120 + tempo.rectWidth() / 2, 140 + tempo.rectHeight() / 2), -1);

    // A tempo received from the instrument shows on the arpeggiator panel and here, each time
    // over the ground of its own place.
    receive(GroupPanel::TempoParam, 200);
    EXPECT_EQ(tempo.shownValue(), 200);
    GroupPanel* arp = panel(ParameterMap::GroupArpeggiator);
    arp->showPanel();
    const QRect home(tempo.rectLeft(), tempo.rectTop(), tempo.rectWidth(), tempo.rectHeight());
    const QImage atHome = ParamControl::picture(entry(GroupPanel::TempoParam)).convertToFormat(QImage::Format_ARGB32);
    const QImage onSeq = pieceOf(*seq, QRect(120, 140, tempo.rectWidth(), tempo.rectHeight()));
    EXPECT_EQ(pieceOf(*arp, home), atHome) << "drawing the knob elsewhere leaves its own place as it is";
    QImage there(seq->size(), QImage::Format_ARGB32_Premultiplied);
    there.fill(Qt::black);
    {
        QPainter p(&there);
        ParamControl::drawEntryAt(p, entry(GroupPanel::TempoParam), 120, 140);
    }
    EXPECT_EQ(onSeq, there.copy(120, 140, tempo.rectWidth(), tempo.rectHeight()).convertToFormat(QImage::Format_ARGB32));
    EXPECT_NE(onSeq, atHome) << "each place shows the knob over its own ground";

    // Turning it there sends the arpeggiator's tempo.
    clearSent();
    wheel(seq, QPoint(120 + tempo.rectWidth() / 2, 140 + tempo.rectHeight() / 2), 1);
    EXPECT_EQ(sent(), nrpn(tempo.description().nrpnNumber, 201));
    EXPECT_EQ(edit().byteAt(GroupPanel::TempoParam), 201);
}

// The tall sequencer panel draws the tempo knob whether or not its entry is shown: with the entry
// hidden, the knob shows at (120, 140) as it does with the entry shown, when a tempo arrives and
// when the panel is painted anew.
TEST_F(GroupPanelTest, TheTallSequencerPanelDrawsTheTempoKnobWithItsEntryHidden)
{
    GroupPanel* seq = only(20);
    ParameterEntry& tempo = entry(GroupPanel::TempoParam);
    ASSERT_TRUE(tempo.isVisible());
    const QRect knob(120, 140, tempo.rectWidth(), tempo.rectHeight());
    receive(GroupPanel::TempoParam, 150);
    ASSERT_TRUE(screenCaughtUp(seq));
    const QImage shown = screenPixels(seq).copy(knob);
    receive(GroupPanel::TempoParam, 200);
    ASSERT_TRUE(screenCaughtUp(seq));
    ASSERT_NE(screenPixels(seq).copy(knob), shown);

    tempo.setVisible(false);
    receive(GroupPanel::TempoParam, 150);
    ASSERT_TRUE(screenCaughtUp(seq));
    EXPECT_TRUE(screenPixels(seq).copy(knob) == shown) << "a tempo received";
    seq->update();
    ASSERT_TRUE(screenCaughtUp(seq));
    EXPECT_TRUE(screenPixels(seq).copy(knob) == shown) << "the panel painted anew";
    tempo.setVisible(true);
}

TEST_F(GroupPanelTest, AReceivedProgramRepaintsEveryVisiblePanel)
{
    // Panels 1-18 and 20 shown (19 and 21 hold no values).
    for (int i = 1; i <= 21; ++i) {
        if (i == 19 || i == 21)
            panel(i)->hidePanel();
        else
            panel(i)->showPanel();
    }
    // A program that differs from the edit buffer in one shown control of every panel.
    QByteArray record = edit().record();
    std::map<int, int> changed; // panel -> offset
    for (int i = 1; i <= 20; ++i) {
        if (i == 19)
            continue;
        const GroupPanel* p = panel(i);
        for (int n : p->parameters()) {
            const ParameterEntry& e = entry(n);
            // (The tempo knob is drawn for two places in turn; panel 20 checks it.)
            if (n != GroupPanel::TempoParam && e.isVisible() && e.description().maxValue > e.description().minValue
                && e.rectTop() + e.rectHeight() <= p->placedHeight()) {
                const int now = quint8(record.at(n));
                record[n] = char(now == e.description().maxValue ? e.description().minValue : now + 1);
                changed[i] = n;
                break;
            }
        }
        ASSERT_TRUE(changed.count(i)) << "panel " << i;
    }
    clearSent();
    InstrumentSysex::handleSysex(testRoad(), SimulatedInstrument::editBufferDump(record));
    ASSERT_EQ(edit().record(), record);

    for (const auto& [i, n] : changed) {
        SCOPED_TRACE(QStringLiteral("panel %1, byte %2").arg(i).arg(n).toStdString());
        const ParameterEntry& e = entry(n);
        EXPECT_EQ(e.shownValue(), quint8(record.at(n)));
        EXPECT_EQ(pieceOf(*panel(i), QRect(e.rectLeft(), e.rectTop(), e.rectWidth(), e.rectHeight())),
                  ParamControl::picture(entry(n)).convertToFormat(QImage::Format_ARGB32));
    }
    EXPECT_TRUE(sent().isEmpty()) << "showing a received program sends nothing back";
}

TEST_F(GroupPanelTest, AValueShownOnAHiddenPanelIsThereWhenItShows)
{
    GroupPanel* osc = panel(1);
    osc->hidePanel();
    receive(ShapeMod1, 3);
    edit().setByteAt(ShapeMod1, 77); // changed behind the panel's back
    osc->showPanel();
    EXPECT_EQ(entry(ShapeMod1).shownValue(), 77);
    EXPECT_EQ(pieceOf(*osc, QRect(entry(ShapeMod1).rectLeft(), entry(ShapeMod1).rectTop(), 65, 65)),
              ParamControl::picture(entry(ShapeMod1)).convertToFormat(QImage::Format_ARGB32));
}

TEST_F(GroupPanelTest, PositionChangesOnlyWhatDiffers)
{
    GroupPanel* p = panel(3);
    p->setPosition(40, 50);
    EXPECT_EQ(p->pos(), QPoint(40, 50));
    p->setPosition(40, 50);
    EXPECT_EQ(QPoint(p->placedLeft(), p->placedTop()), QPoint(40, 50));
    p->setPosition(-200, 50);
    EXPECT_EQ(p->pos(), QPoint(-200, 50));
}

TEST_F(GroupPanelTest, PicturesOfEveryPanel)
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
        GroupPanel* p = only(i);
        p->redraw(false);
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

TEST_F(GroupPanelTest, ANewValueOnAShownPanelReachesTheScreen)
{
    // The panels keep no picture: a value reaches the screen only if the panel has the part
    // that shows it painted again.
    struct Case {
        int panel, offset, value;
        QPoint at;  // where the value shows: the entry's place, the tempo knob's on panel 20
        QSize size; // empty: the entry's size
    } const cases[] = {
        {5, Cutoff1, 100, {}, {}},
        {1, ShapeMod1, 90, {}, {}},
        {4, 86, 90, {67, 119}, {90, 90}}, // the filter pad's cross
        {20, GroupPanel::TempoParam, 180, {GroupPanel::TempoLeft, GroupPanel::TempoTop}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        GroupPanel* p = only(c.panel);
        const ParameterEntry& e = entry(c.offset);
        const QRect part(c.at.isNull() ? QPoint(e.rectLeft(), e.rectTop()) : c.at,
                         c.size.isEmpty() ? QSize(e.rectWidth(), e.rectHeight()) : c.size);
        QRegion painted;
        struct Recorder : QObject {
            QRegion* painted;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::Paint)
                    *painted += static_cast<QPaintEvent*>(event)->region();
                return false;
            }
        } recorder;
        recorder.painted = &painted;
        p->installEventFilter(&recorder);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !painted.isEmpty(); }, GenerousWaitMs)) << "first paint";
        const QImage before = pieceOf(*p, part);
        painted = QRegion();
        receive(c.offset, c.value);
        EXPECT_TRUE(QTest::qWaitFor([&] { return painted.contains(part); }, GenerousWaitMs))
            << "the part showing the value is painted again";
        EXPECT_NE(pieceOf(*p, part), before);
        p->removeEventFilter(&recorder);
        if (c.offset == ShapeMod1) { // the oscillator's wave preview follows its modulation
            const ParameterEntry& shape = entry(ShapeMod1 - 16);
            const QPoint at = GroupPanel::shapePreviewOrigin(shape);
            EXPECT_TRUE(painted.contains(QRect(at.x() - 2, at.y() - 2, 36, 21)));
        }
    }
}

TEST_F(GroupPanelTest, AValueThatChangesWhileThePanelIsHiddenShowsWhenItIsShownAgain)
{
    for (int i : {1, 4, 15, 20}) {
        SCOPED_TRACE(i);
        GroupPanel* p = only(i);
        const int n = p->parameters().front();
        const ParameterEntry& e = entry(n);
        receive(n, e.description().maxValue);
        const QImage shownAlong = p->picture();
        receive(n, e.description().minValue);
        p->hidePanel();
        receive(n, e.description().maxValue);
        p->showPanel();
        EXPECT_EQ(p->picture(), shownAlong);
    }
}
