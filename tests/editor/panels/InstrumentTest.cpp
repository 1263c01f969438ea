// The edit strip against the simulated instrument: the instrument's edit buffer shows on the
// panels, and edits made on any page end up in the instrument's memory.
#include "Settle.h"
#include "sim/CoreRoad.h"
#include "StripFixture.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/Program_Module_midi.h"
#include "midi/VUD_MIDI_Module.h"
#include "platform/MidiClient.h"
#include "platform/OutputQueue.h"
#include "sim/SimulatedInstrument.h"

namespace {

class StripWithInstrument : public StripTest {
protected:
    StripWithInstrument() : sim(midi.backend(), midi.clock())
    {
        SimulatedInstrument::connectEditor(midi.backend(), testRoad());
    }
    ~StripWithInstrument() override
    {
        EditX::destroyInstance();
    }

    // Lets everything queued leave and every due reply arrive, until the link is quiet.
    void settle()
    {
        if (!settleLink(midi, sim))
            FAIL() << "the link never went quiet";
    }

    // A shown entry of a panel that lies within the panel's height (the tempo knob aside).
    static int shownEntryOf(const Group_Class* p, int skip = 0)
    {
        for (int n : p->CntNo) {
            const QrvVirCont& e = entry(n);
            if (n != Group_Class::TempoParam && e.Visible && e.description().Max > e.description().Min && e.Top + e.Height <= p->mHeight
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
    EditACon* strip = openStrip(1400);
    // The instrument holds other values than the editor in a shown control of every panel.
    std::map<int, int> probe; // panel -> byte
    for (int i = 1; i <= 20; ++i) {
        if (i == 19)
            continue;
        const int n = shownEntryOf(strip->ParGroupA(i));
        ASSERT_GE(n, 0) << i;
        const QrvVirCont& e = entry(n);
        const int now = quint8(sim.editBuffer.at(n));
        sim.editBuffer[n] = char(now == e.description().Max ? e.description().Min : now + 1);
        probe[i] = n;
    }
    sim.editBuffer[196] = char(77); // the amplifier's attack handle

    VUD_MIDI_Module::Dump_Reqest(testCore().midi, testCore().editSession, VUD_MIDI_Module::RequestEditBuffer, 0, 0);
    settle();
    ASSERT_EQ(edit().Data(), sim.editBuffer);
    EXPECT_EQ(strip->EnvA(2)->ValueX[1], 77);

    // Every page in turn: each panel shows the instrument's values as it comes into view.
    for (int page : {0, 1, 2, 3, 4, 5}) {
        strip->ArrangeMe(page);
        for (const auto& [i, n] : probe) {
            const Group_Class* p = strip->ParGroupA(i);
            if (!p->IsVisible)
                continue;
            SCOPED_TRACE(QStringLiteral("page %1, panel %2, byte %3").arg(page).arg(i).arg(n).toStdString());
            const QrvVirCont& e = entry(n);
            EXPECT_EQ(e.xValue, quint8(sim.editBuffer.at(n)));
            EXPECT_EQ(pieceOf(*p, QRect(e.Left, e.Top, e.Width, e.Height)),
                      e.ImageX.convertToFormat(QImage::Format_ARGB32));
        }
        savePicture(EditX::existing(), QStringLiteral("instrument_page_%1").arg(page));
    }
    EXPECT_EQ(sim.received.size(), 1) << "only the request went out: nothing shown was echoed";
}

TEST_F(StripWithInstrument, EditsOnEveryPageReachTheInstrument)
{
    EditACon* strip = openStrip(1400);
    VUD_MIDI_Module::Dump_Reqest(testCore().midi, testCore().editSession, VUD_MIDI_Module::RequestEditBuffer, 0, 0);
    settle();
    ASSERT_EQ(edit().Data(), sim.editBuffer);

    // One wheel step on a control of a panel of each page, as the user would turn it.
    struct Edit {
        int page, panel;
    } const edits[] = {{0, 1}, {0, 3}, {0, 14}, {0, 18}, {1, 4}, {1, 7}, {1, 13}, {1, 16},
                       {2, 5}, {2, 6}, {2, 10}, {2, 11}, {3, 8}, {3, 9}, {4, 12}, {5, 20}};
    QList<int> changed;
    for (const Edit& c : edits) {
        strip->ArrangeMe(c.page);
        Group_Class* p = strip->ParGroupA(c.panel);
        ASSERT_TRUE(p->IsVisible) << c.panel;
        // A knob where the panel has one (value boxes and switches answer the wheel too).
        int n = shownEntryOf(p);
        for (int skip = 0; skip < 40; ++skip) {
            const int k = shownEntryOf(p, skip);
            if (k < 0)
                break;
            if (entry(k).description().CntType == Vir2Module::KindKnob) {
                n = k;
                break;
            }
        }
        ASSERT_GE(n, 0) << c.panel;
        const int before = edit().Byte(n);
        wheel(p, centreOf(n), entry(n).xValue < entry(n).description().Max ? 1 : -1);
        ASSERT_NE(edit().Byte(n), before) << "panel " << c.panel << ", byte " << n;
        changed << n;
    }
    // An envelope handle on page 2.
    strip->ArrangeMe(2);
    EnvClass* env = strip->EnvA(5);
    const QPoint handle(env->XX[4] + env->Eleft, env->YY[4] + env->ETop);
    press(env, handle);
    drag(env, handle + QPoint(7, 0));
    release(env, handle + QPoint(7, 0));

    settle();
    for (int n : changed)
        EXPECT_EQ(quint8(sim.editBuffer.at(n)), edit().Byte(n)) << "byte " << n;
    EXPECT_EQ(sim.editBuffer, edit().Data()) << "the instrument's memory matches the editor's";
}
