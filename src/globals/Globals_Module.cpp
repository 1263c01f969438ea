/*
 * Builds and holds the table of global-setting control entries, slot by slot, and turns their
 * values into display text. ConstructMain must run before the table is used: it fills every slot
 * of mprV, describes the panel controls from Rows and the CV knobs, marks the protected slots, and
 * hides the captions of value boxes. MprV hands out the entries by slot, MainValDes gives each
 * value its text, and Main_Menu_Parameter builds a value pop-up from those texts. The remaining
 * functions supply fixed messages, the channel setter and a reset for tests.
 */
#include "globals/Globals_Module.h"

#include "globals/VirMainCont.h"
#include "midisetup/Key_Piano_Module.h"
#include "midi/MidiSession.h"
#include "params/MenuItem.h"
#include "params/Vir2Module.h"

#include <QStringList>

#include <array>
#include <memory>

namespace Globals_Module {

namespace {

// Indexed by slot number; after ConstructMain every slot holds an entry, even slots that no row
// describes, and resetForTests empties them all.
std::array<std::unique_ptr<VirMainCont>, MprVUpper + 1> mprV;

// One panel control: its slot, caption, control kind, rectangle on the panel, value range and the
// NRPN it sends.
struct Row {
    int index;
    const char* caption;
    int kind;
    int left, top, width, height;
    int min, max;
    int nrpn;
};

constexpr int Box = Vir2Module::KindValueBox;
constexpr int Led = Vir2Module::KindLedButton;
constexpr int Knob = Vir2Module::KindKnob;

// The controls that are not CV knobs.
constexpr Row Rows[] = {
    {1, "Coarse", Knob, 30, 28, 64, 65, 0, 24, 4097},
    {2, "Fine", Knob, 100, 28, 64, 65, 0, 100, 4096},
    {3, "MIDI Channel:", Box, 330, 18, 100, 22, 0, 16, 4098},
    {4, "MIDI Clock Mode", Box, 120, 120, 100, 28, 0, 4, 4099},
    {5, "Clock Cable In", Box, 120, 152, 100, 28, 0, 1, 4100},
    {6, "Clock Cable Out", Box, 120, 184, 100, 28, 0, 2, 4101},
    {7, "MIDI Param Send", Box, 120, 216, 100, 28, 0, 2, 4102},
    {9, "MIDI Param Recv", Box, 120, 248, 100, 28, 0, 2, 4103},
    {10, "MIDI Controller Enable", Led, 250, 211, 170, 24, 0, 1, 4104},
    {11, "MIDI SysEx Enable", Led, 250, 115, 170, 28, 0, 1, 4107},
    {12, "MIDI SysEx Cable", Box, 350, 152, 100, 28, 0, 1, 4105},
    {13, "MIDI Out Select", Box, 350, 184, 100, 28, 0, 4, 4106},
    {14, "MIDI Program Send", Led, 250, 243, 150, 24, 0, 1, 4116},
    {15, "MIDI Program Receive", Led, 410, 243, 170, 24, 0, 1, 4117},
    {17, "MIDI Arp Notes", Led, 710, 115, 170, 24, 0, 1, 4112},
    {18, "Local Control", Box, 330, 46, 100, 20, 0, 2, 4108},
    {19, "Mono/Stereo", Box, 580, 46, 100, 28, 0, 1, 4109},
    {20, "Pot Mode:", Box, 330, 78, 100, 32, 0, 2, 4110},
    {21, "Pedal Function:", Box, 580, 216, 100, 28, 0, 5, 4119},
    {22, "Pedal Polarity", Box, 580, 184, 100, 28, 0, 1, 4120},
    {25, "Foot Sw. Polarity", Box, 580, 120, 100, 28, 0, 1, 4121},
    {26, "Foot Sw. Function:", Box, 580, 152, 100, 28, 0, 3, 4122},
    {27, "Alt. Tunings", Box, 580, 18, 140, 28, 0, 16, 4115},
    {28, "Aftertouch Enable", Led, 710, 179, 170, 24, 0, 1, 4123},
    {29, "Aftertouch Curve", Box, 810, 216, 100, 28, 0, 3, 4114},
    {30, "Velocity Curve", Box, 810, 248, 100, 28, 0, 7, 4113},
    {31, "ScreenSaver", Led, 480, 73, 170, 24, 0, 1, 4118},
    {33, "Arp Beat Sync:", Box, 810, 152, 100, 28, 0, 1, 4124},
};

// The CV knobs: four blocks of four ("CV 1" to "CV 4" from left to right), 80 x 64, 0-255.
struct CvKnob {
    int index, left, top, nrpn;
};
constexpr CvKnob CvKnobs[] = {
    {34, 30, 340, 4133},  {35, 130, 340, 4134}, {36, 230, 340, 4135}, {37, 330, 340, 4136},
    {38, 30, 440, 4125},  {39, 130, 440, 4126}, {41, 230, 440, 4127}, {42, 330, 440, 4128},
    {43, 450, 340, 4137}, {44, 550, 340, 4138}, {45, 650, 340, 4139}, {46, 750, 340, 4140},
    {47, 450, 440, 4129}, {49, 550, 440, 4130}, {50, 650, 440, 4131}, {51, 750, 440, 4132},
};

// Changes to these slots are never sent; the panel refuses to edit them and shows DontChangeText
// instead.
constexpr int DontChangeSlots[] = {9, 10, 11, 12, 13};

// Value-list texts by slot.
QStringList listOf(int index)
{
    switch (index) {
    case 4: return {"OFF", "Out Master", "Slave", "Slave Thru", "Slave No S/S"};
    case 5: return {"MIDI port", "USB"};
    case 6: return {"MIDI 1 port", "MIDI 2 port", "USB"};
    case 7:
    case 9: return {"OFF", "CC", "NRPN"};
    case 12: return {"MIDI", "USB"};
    case 13: return {"OFF", "MIDI 1", "MIDI 2", "USB", "MIDI ALL"};
    case 18: return {"All Off", "Key/Wheels Off", "ON"};
    case 19: return {"Stereo", "Mono"};
    case 20: return {"Relative", "PassThru", "Jump"};
    case 21: return {"Breath CC2", "Foot CC4", "Exp CC11", "Volume", "LPF Full", "LPF Half"};
    case 22:
    case 25: return {"Normal", "Reversed"};
    case 26: return {"Sustain", "Arp Hold", "Arp Hold Mom", "Gate+Trigger"};
    case 33: return {"Off", "Quantize"};
    default: return {};
    }
}

QString fromList(const QStringList& list, int value)
{
    // A value outside the list, negative values included, gives an empty text, and an empty text
    // ends a value menu.
    return value >= 0 && value < list.size() ? list[value] : QString();
}

} // namespace

void ConstructMain()
{
    for (auto& slot : mprV)
        slot = std::make_unique<VirMainCont>();
    for (const Row& r : Rows)
        mprV[std::size_t(r.index)]->InitializeMe(r.index, PanelGroup, QString::fromLatin1(r.caption),
                                                 r.left, r.top, r.width, r.height, r.min, r.max,
                                                 r.kind, r.nrpn);
    // The caption counts blocks of four by position in the list: i = 5 (slot 39) gives "CV 2".
    for (int i = 0; i < int(std::size(CvKnobs)); ++i) {
        const CvKnob& k = CvKnobs[i];
        mprV[std::size_t(k.index)]->InitializeMe(k.index, PanelGroup,
                                                 QStringLiteral("CV %1").arg(i % 4 + 1), k.left,
                                                 k.top, 80, 64, 0, 255, Knob, k.nrpn);
    }
    for (int i : DontChangeSlots)
        mprV[std::size_t(i)]->DontChange = true;
    // A value box's caption stands to its left, written by the panel.
    for (auto& e : mprV)
        e->NoCap = e->description().Group == PanelGroup && e->description().CntType == Box;
}

VirMainCont* MprV(int i)
{
    // A slot outside 0..MprVUpper gives nullptr; a slot inside that range gives nullptr only
    // before ConstructMain or after resetForTests.
    return i >= 0 && i <= MprVUpper ? mprV[std::size_t(i)].get() : nullptr;
}

QString MainValDes(int index, int value)
{
    const auto number = [](int n) { return QString::number(n); };
    switch (index) {
    // Coarse is stored as 0-24 and shown centred on 12: 12 reads "0" and 0 reads "-12".
    case 1: return number(value - 12);
    // Fine is centred on 50 in the same way: 50 reads "0" and 100 reads "50".
    case 2: return number(value - 50);
    case 3:
        if (value == 0)
            return QStringLiteral("All Channels");
        // A value above 16 gives no text, so 17 ends the channel menu after "Channel 16".
        return value < 17 ? QStringLiteral("Channel ") + number(value) : QString();
    case 27: return MasterScale(value);
    case 29: return value < 4 ? QStringLiteral("Curve ") + number(value + 1) : QString();
    case 30: return value < 8 ? QStringLiteral("Curve ") + number(value + 1) : QString();
    default:
        // Slots 34 and up are the CV knobs, shown around 127: 0 reads "-127" and 255 reads "128".
        if (index >= 34)
            return number(value - 127);
        return fromList(listOf(index), value);
    }
}

QString MasterScale(int value)
{
    static const QStringList names = {
        "Equal Temperam.",      "HrmA1-60",   "HrmA-12T",    "Meantone",   "1/4 Tone Equal Temp.",
        "19 Tone Equal Temp.",  "31 Tone Equal Temp.", "Pythagorean C", "JI A7/5D", "3-5 Latt A",
        "3-7 Latt A",           "7 Lim Blk C", "Pel Slen B", "JI Maj Yam", "JI Min Yam",
        "Partch 11",            "Arabian C",
    };
    return fromList(names, value);
}

int Main_Menu_Parameter(int index, int offset, int /*extra*/)
{
    Vir2Module::MenuItem root = Vir2Module::MenuItem::menu(QString());
    // Items are added for values from 0 upward until the first empty text. A list slot such as 5
    // gives two items, while numeric slots such as Coarse never give an empty text and so run to
    // 101.
    for (int v = 0; v <= 101; ++v) {
        const QString text = MainValDes(index, v);
        if (text.isEmpty())
            break;
        root.children.push_back(Vir2Module::MenuItem::item(text, v));
    }
    // The presenter's choice is returned unchanged.
    return Vir2Module::valueMenuPresenter().popUp(root, offset);
}

void set_MIDI_cH(int channel)
{
    // A channel outside 0-15 falls back to channel 0.
    MidiSession::current().MIDI_CH = channel > 15 || channel < 0 ? 0 : channel;
}

QString MAIN_Parameter(int /*index*/, int /*value*/)
{
    return QStringLiteral("not sent - use the Global panel or the instrument");
}

bool IsProtectedWindowGlobal(int index)
{
    return index == 6 || index == 7 || index == 8 || index == 9 || index == 10;
}

QString DontChangeText(const QString& caption)
{
    return QStringLiteral("Changing ") + caption
        + QStringLiteral(" may affect operation of the editor. Change this settting manually.");
}

QString RefusedText(const QString& caption)
{
    // The refusal message puts "Not sent: " in front of the same warning that DontChangeText
    // gives.
    return QStringLiteral("Not sent: ") + DontChangeText(caption);
}

void resetForTests()
{
    // Once the slots are emptied, MprV returns nullptr until ConstructMain runs again.
    for (auto& slot : mprV)
        slot.reset();
}

} // namespace Globals_Module
