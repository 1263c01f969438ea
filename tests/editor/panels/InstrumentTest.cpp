// The edit strip against the simulated instrument: the instrument's edit buffer shows on the
// panels, and edits made on any page end up in the instrument's memory.
#include "Settle.h"
#include "sim/CoreRoad.h"
#include "StripFixture.h"
#include "midi/MidiPorts.h"
#include "midi/ProgramDumps.h"
#include "midi/InstrumentSysex.h"
#include "platform/MidiClient.h"
#include "platform/OutputQueue.h"
#include "sim/SimulatedInstrument.h"
#include "ui/ScreenPixels.h"

namespace {

class StripWithInstrument : public StripTest {
protected:
    StripWithInstrument() : sim(midi.backend(), midi.clock())
    {
        SimulatedInstrument::connectEditor(midi.backend(), testRoad());
    }

    // Lets everything queued leave and every due reply arrive, until the link is quiet.
    void settle()
    {
        if (!settleLink(midi, sim))
            FAIL() << "the link never went quiet";
    }

    // A shown entry of a panel that lies within the panel's height (the tempo knob aside).
    static int shownEntryOf(const GroupPanel* p, int skip = 0)
    {
        for (int n : p->parameters()) {
            const ParameterEntry& e = entry(n);
            if (n != GroupPanel::TempoParam && e.isVisible() && e.description().maxValue > e.description().minValue && e.rectTop() + e.rectHeight() <= p->placedHeight()
                && skip-- == 0)
                return n;
        }
        return -1;
    }

    SimulatedInstrument sim;
};

} // namespace

TEST_F(StripWithInstrument, TheInstrumentsEditBufferShowsOnEveryPanel)
{
    ParameterStrip* strip = openStrip(1400);
    // The instrument holds other values than the editor in a shown control of every panel.
    std::map<int, int> probe; // panel -> byte
    for (int i = 1; i <= 20; ++i) {
        if (i == 19)
            continue;
        const int n = shownEntryOf(strip->groupPanel(i));
        ASSERT_GE(n, 0) << i;
        const ParameterEntry& e = entry(n);
        const int now = quint8(sim.editBuffer.at(n));
        sim.editBuffer[n] = char(now == e.description().maxValue ? e.description().minValue : now + 1);
        probe[i] = n;
    }
    sim.editBuffer[196] = char(77); // the amplifier's attack handle

    InstrumentSysex::requestDump(testCore().midi, testCore().editSession, DumpRequest::EditBuffer);
    settle();
    ASSERT_EQ(edit().record(), sim.editBuffer);
    EXPECT_EQ(strip->envelopeEditor(2)->lengthAt(1), 77);

    // Every page in turn: each panel shows the instrument's values as it comes into view.
    for (int page : {0, 1, 2, 3, 4, 5}) {
        strip->showPage(page);
        for (const auto& [i, n] : probe) {
            GroupPanel* p = strip->groupPanel(i);
            if (!p->shown())
                continue;
            SCOPED_TRACE(QStringLiteral("page %1, panel %2, byte %3").arg(page).arg(i).arg(n).toStdString());
            const ParameterEntry& e = entry(n);
            EXPECT_EQ(e.shownValue(), quint8(sim.editBuffer.at(n)));
            EXPECT_EQ(pieceOf(*p, QRect(e.rectLeft(), e.rectTop(), e.rectWidth(), e.rectHeight())),
                      ParamControl::picture(entry(n)).convertToFormat(QImage::Format_ARGB32));
        }
        savePicture(window(), QStringLiteral("instrument_page_%1").arg(page));
    }
    EXPECT_EQ(sim.received.size(), 1) << "only the request went out: nothing shown was echoed";
}

TEST_F(StripWithInstrument, EditsOnEveryPageReachTheInstrument)
{
    ParameterStrip* strip = openStrip(1400);
    InstrumentSysex::requestDump(testCore().midi, testCore().editSession, DumpRequest::EditBuffer);
    settle();
    ASSERT_EQ(edit().record(), sim.editBuffer);

    // One wheel step on a control of a panel of each page, as the user would turn it.
    struct Edit {
        int page, panel;
    } const edits[] = {{0, 1}, {0, 3}, {0, 14}, {0, 18}, {1, 4}, {1, 7}, {1, 13}, {1, 16},
                       {2, 5}, {2, 6}, {2, 10}, {2, 11}, {3, 8}, {3, 9}, {4, 12}, {5, 20}};
    QList<int> changed;
    for (const Edit& c : edits) {
        strip->showPage(c.page);
        GroupPanel* p = strip->groupPanel(c.panel);
        ASSERT_TRUE(p->shown()) << c.panel;
        // A knob where the panel has one (value boxes and switches answer the wheel too).
        int n = shownEntryOf(p);
        for (int skip = 0; skip < 40; ++skip) {
            const int k = shownEntryOf(p, skip);
            if (k < 0)
                break;
            if (entry(k).description().controlKind == ParameterMap::KindKnob) {
                n = k;
                break;
            }
        }
        ASSERT_GE(n, 0) << c.panel;
        const int before = edit().byteAt(n);
        wheel(p, centreOf(n), entry(n).shownValue() < entry(n).description().maxValue ? 1 : -1);
        ASSERT_NE(edit().byteAt(n), before) << "panel " << c.panel << ", byte " << n;
        changed << n;
    }
    // An envelope handle on page 2.
    strip->showPage(2);
    EnvelopeEditor* env = strip->envelopeEditor(5);
    const QPoint handle = env->pointOnWidget(4);
    press(env, handle);
    drag(env, handle + QPoint(7, 0));
    release(env, handle + QPoint(7, 0));

    settle();
    for (int n : changed)
        EXPECT_EQ(quint8(sim.editBuffer.at(n)), edit().byteAt(n)) << "byte " << n;
    EXPECT_EQ(sim.editBuffer, edit().record()) << "the instrument's memory matches the editor's";
}

// The strip sets one parameter's value: kept within the entry's range and shown on its control
// on the screen; with send, the edit buffer and the instrument take it as the user's edit (its
// NRPN), without, nothing is stored or sent. A number without an entry changes nothing.
TEST_F(StripWithInstrument, SettingOneParameterShowsItAndSendsItOnlyWhenAsked)
{
    ParameterStrip* strip = openStrip(1400);
    InstrumentSysex::requestDump(testCore().midi, testCore().editSession, DumpRequest::EditBuffer);
    settle();
    constexpr int ShapeMod = 28, Shape = 12; // a knob (0-127) and a value box (0-32) of panel 1
    GroupPanel* panel = strip->groupPanel(1);
    ASSERT_TRUE(panel->shown());
    struct Case {
        const char* what;
        int parameter, value;
        bool send;
        int kept;
    } const cases[] = {{"shown only", ShapeMod, 90, false, 90},
                       {"sent", ShapeMod, 91, true, 91},
                       {"above the range, sent", ShapeMod, 300, true, 127},
                       {"below the range, shown only", ShapeMod, -5, false, 0},
                       {"a value box, sent", Shape, 40, true, 32},
                       {"a value box, shown only", Shape, 7, false, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray stored = edit().record();
        const QByteArray instrument = sim.editBuffer;
        sim.received.clear();
        strip->setParameterValue(c.parameter, c.value, c.send);
        settle();
        ParameterEntry& e = entry(c.parameter);
        EXPECT_EQ(e.shownValue(), c.kept);
        const QRect place(e.rectLeft(), e.rectTop(), e.rectWidth(), e.rectHeight());
        const QImage control = ParamControl::picture(e).convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(QTest::qWaitFor([&] { return screenPixels(panel).copy(place) == control; }, GenerousWaitMs))
            << "the screen shows the control at its new value";
        if (c.send) {
            EXPECT_EQ(edit().byteAt(c.parameter), c.kept);
            EXPECT_EQ(quint8(sim.editBuffer.at(c.parameter)), c.kept);
            EXPECT_EQ(sim.received, nrpn(e.description().nrpnNumber, c.kept));
        } else {
            EXPECT_EQ(edit().record(), stored);
            EXPECT_EQ(sim.editBuffer, instrument);
            EXPECT_TRUE(sim.received.isEmpty());
        }
    }
    const QByteArray stored = edit().record();
    sim.received.clear();
    for (int none : {-1, 1024, 5000})
        strip->setParameterValue(none, 5, true);
    settle();
    EXPECT_EQ(edit().record(), stored);
    EXPECT_TRUE(sim.received.isEmpty());
}
