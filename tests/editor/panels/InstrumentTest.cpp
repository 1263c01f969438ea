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
#include "controls/PanelLook.h"

#include <algorithm>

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

// --- knobs as the screen shows them ---

namespace {

// The panel that shows the entry of `offset`, brought into view on the strip.
GroupPanel* panelShowing(ParameterStrip* strip, int offset)
{
    for (int page = 0; page <= 5; ++page) {
        strip->showPage(page);
        for (int i = 1; i <= 21; ++i) {
            GroupPanel* p = strip->groupPanel(i);
            const auto& shown = p->parameters();
            if (p->shown() && !p->isHidden() && std::find(shown.begin(), shown.end(), offset) != shown.end())
                return p;
        }
    }
    return nullptr;
}

// The screen's picture of an entry's place on its panel, once the screen shows the entry's value.
QImage entryOnScreen(GroupPanel* panel, int offset)
{
    ParameterEntry& e = entry(offset);
    const QRect place(e.rectLeft(), e.rectTop(), e.rectWidth(), e.rectHeight());
    const QImage drawn = ParamControl::picture(e).convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(QTest::qWaitFor([&] { return screenPixels(panel).copy(place) == drawn; }, GenerousWaitMs));
    return screenPixels(panel).copy(place);
}

// The lit value arc's colour.
bool isArc(QRgb c) { return qRed(c) > 200 && qGreen(c) > 110 && qGreen(c) < 180 && qBlue(c) < 90; }
// Light grey to white: text and the cap's pointer line.
bool isLight(QRgb c)
{
    const int lo = std::min({qRed(c), qGreen(c), qBlue(c)}), hi = std::max({qRed(c), qGreen(c), qBlue(c)});
    return lo > 0x90 && hi - lo < 0x30;
}

// Runs of rows that hold light pixels, top to bottom, with the columns they reach.
std::vector<QRect> lightBands(const QImage& image)
{
    std::vector<QRect> bands;
    bool open = false;
    for (int y = 0; y < image.height(); ++y) {
        QRect row;
        for (int x = 0; x < image.width(); ++x)
            if (isLight(image.pixel(x, y)))
                row |= QRect(x, y, 1, 1);
        if (row.isNull()) {
            open = false;
            continue;
        }
        if (open)
            bands.back() |= row;
        else
            bands.push_back(row);
        open = true;
    }
    return bands;
}

} // namespace

// The user drags a knob around the cap they see: the knob's centre is found on the screen (the
// middle of its lit ring at the top value, where the cap's pointer stands straight up at the
// middle value), and the pointer held 20 pixels left of it, above it and right of it means 90,
// 180 and 270 degrees of the sweep, the values the instrument then holds.
TEST_F(StripWithInstrument, AKnobTurnsAboutTheCapOnTheScreen)
{
    constexpr int DelayAmount = 111; // knob, 0-127, NRPN 209
    ParameterStrip* strip = openStrip(1400);
    InstrumentSysex::requestDump(testCore().midi, testCore().editSession, DumpRequest::EditBuffer);
    settle();
    GroupPanel* panel = panelShowing(strip, DelayAmount);
    ASSERT_NE(panel, nullptr);
    const ParameterEntry& e = entry(DelayAmount);

    receive(DelayAmount, 127);
    const QImage full = entryOnScreen(panel, DelayAmount);
    QRect ring;
    for (int y = 0; y < full.height(); ++y)
        for (int x = 0; x < full.width(); ++x)
            if (isArc(full.pixel(x, y)))
                ring |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ring.isNull()) << "no lit ring on the screen";
    // The ring reaches as far left and right of the centre as above it.
    const QPoint centre((ring.left() + ring.right()) / 2, ring.top() + (ring.right() - ring.left()) / 2);

    receive(DelayAmount, 64);
    const QImage middle = entryOnScreen(panel, DelayAmount);
    int pointerAbove = 0, pointerElsewhere = 0;
    for (int y = centre.y() - 12; y < centre.y(); ++y)
        for (int x = centre.x() - 12; x <= centre.x() + 12; ++x)
            if (isLight(middle.pixel(x, y)))
                ++(std::abs(x - centre.x()) <= 1 ? pointerAbove : pointerElsewhere);
    EXPECT_GT(pointerAbove, 2) << "the cap's pointer stands straight up from the centre found";
    EXPECT_EQ(pointerElsewhere, 0);

    settle();
    sim.received.clear();
    const QPoint origin(e.rectLeft(), e.rectTop());
    press(panel, origin + centre + QPoint(0, 10));
    struct Step {
        QPoint at;
        int value;
    } const steps[] = {{{-20, 0}, 24}, {{0, -20}, 63}, {{20, 0}, 102}};
    QList<QByteArray> expected;
    for (const Step& s : steps) {
        drag(panel, origin + centre + s.at);
        expected += nrpn(209, s.value);
    }
    release(panel, origin + centre + steps[2].at);
    settle();
    EXPECT_EQ(sim.received, expected);
    EXPECT_EQ(quint8(sim.editBuffer.at(DelayAmount)), 102);
    EXPECT_EQ(e.shownValue(), 102);
}

// A knob's value text stands on the screen at 10 pixels on baseline 48, between the ring's ends
// under the cap, and both it and the caption under it are whole: clear of the entry's edges and
// of each other. A short value stands clear of the ring (lit all round at the top value); a long
// one may cross its ends.
TEST_F(StripWithInstrument, KnobTextsStandWholeOnTheScreen)
{
    ParameterStrip* strip = openStrip(1400);
    struct Case {
        int offset, value;
        const char* text;
    } const cases[] = {
        {111, 127, "127"},           // "Amount" of the delay
        {242, 0, "-127"},            // a modulation "Amount", 63 wide
        {86, 10, "S: 117 P: 10"},   // "Ser/Par Mix", the widest value text
        {GroupPanel::TempoParam, 100, "100 bpm"},
    };
    const QFontMetrics tenPixels(PanelLook::font(QStringLiteral("Arial"), 10));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        GroupPanel* panel = panelShowing(strip, c.offset);
        ASSERT_NE(panel, nullptr);
        receive(c.offset, c.value);
        const ParameterEntry& e = entry(c.offset);
        ASSERT_EQ(e.valueText(), QString::fromLatin1(c.text));
        const QImage seen = entryOnScreen(panel, c.offset);
        savePicture(panel, QStringLiteral("knob_text_%1").arg(c.offset));

        // The pointer on the cap, the value, the caption.
        const std::vector<QRect> bands = lightBands(seen);
        ASSERT_EQ(bands.size(), 3u);
        const QRect value = bands[1], caption = bands[2];
        const QRect ink = tenPixels.tightBoundingRect(QString::fromLatin1(c.text));
        EXPECT_EQ(value.top(), 48 + ink.top()) << "the value's ink starts where 10 pixels on baseline 48 put it";
        EXPECT_EQ(value.bottom(), 48 + ink.bottom());
        EXPECT_GT(value.left(), 0);
        EXPECT_LT(value.right(), seen.width() - 1);
        EXPECT_GT(caption.top(), value.bottom() + 1);
        EXPECT_GT(caption.left(), 0);
        EXPECT_LT(caption.right(), seen.width() - 1);
        EXPECT_LT(caption.bottom(), seen.height());
        if (c.value == e.description().maxValue && ink.width() <= tenPixels.tightBoundingRect(QStringLiteral("-127")).width()) {
            int onRing = 0;
            for (int y = value.top(); y <= value.bottom(); ++y)
                for (int x = value.left() - 1; x <= value.right() + 1; ++x)
                    onRing += isArc(seen.pixel(x, y)) ? 1 : 0;
            EXPECT_EQ(onRing, 0) << "the ring runs through the value";
        }
    }
}
