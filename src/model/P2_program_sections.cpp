#include "model/P2_program.h"

#include "model/Declaration_Module.h"
#include "model/Extra_FunctionsModule.h"
#include "model/EditSession.h"
#include "params/QrvVirCont.h"
#include "params/ParamDescription.h"
#include "params/Vir2Module.h"

#include <initializer_list>
#include <vector>

namespace {

// Parameter group of record byte i, or -1 when the parameter map has no entry for it.
int groupOf(int i)
{
    const ParamDescription* description = Vir2Module::Description(i);
    return description ? description->Group : -1;
}

struct Run {
    int first;
    int last;
};

std::vector<int> bytesOf(std::initializer_list<Run> runs)
{
    std::vector<int> bytes;
    for (const Run& r : runs)
        for (int i = r.first; i <= r.last; ++i)
            bytes.push_back(i);
    return bytes;
}

// The bytes a group paste copies, in the order they are copied. Each list holds the bytes whose
// entries carry that group code; the oscillator and delay runs also carry the unused bytes that
// lie inside them.
const std::vector<int>& groupBytes(int group)
{
    static const std::vector<int> none;
    static const std::vector<int> lists[] = {
        {},
        bytesOf({{0, 40}, {44, 75}}),                                                  // 1
        {99, 100, 181, 186, 191, 196, 201, 206, 211, 218},                           // 2
        bytesOf({{76, 80}}),                                                           // 3
        {85, 86, 98},                                                                  // 4
        {216, 90, 91, 92, 93, 189, 194, 199, 204, 209, 179, 184},                     // 5
        {94, 95, 96, 97, 180, 185, 190, 195, 200, 205, 210, 217},                     // 6
        {101, 102},                                                                    // 7
        bytesOf({{103, 142}}),                                                         // 8
        bytesOf({{143, 178}}),                                                         // 9
        {182, 187, 192, 197, 202, 207, 212, 214, 219},                                // 10
        {183, 188, 193, 198, 203, 208, 213, 215, 220},                                // 11
        bytesOf({{226, 273}}),                                                         // 12
        {274},                                                                         // 13
        {283, 284, 276, 281, 282, 285, 286},                                           // 14
        {375, 376},                                                                    // 15
        {41, 42, 43, 83, 84},                                                          // 16
        bytesOf({{398, 419}, {421, 421}}),                                             // 17
        {277, 278, 279},                                                               // 18
    };
    if (group < 1 || group >= int(std::size(lists)))
        return none;
    return lists[group];
}

void copyIntoClipboard(P2_programPtr& clipboard, const P2_program& program)
{
    if (!clipboard)
        clipboard = std::make_shared<P2_program>();
    clipboard->CopyFrom(program);
}

// The arpeggiator settings pasted as the user's changes, in sending order (the on/off switch
// follows on its own; the tempo is not pasted).
constexpr int arpRows[] = {281, 282, 284, 285, 286};

// Filter routing, filter 1 and filter 2 (groups 4, 5, 6), in sending order.
constexpr int filterRows[] = {85,  86,  98,  216, 217, 90,  91,  92,  93,  94,  95,  96,  97, 189,
                              190, 194, 195, 199, 200, 204, 205, 209, 210, 179, 180, 184, 185};

} // namespace

// --- parameter-group clipboard ---

void P2_program::Copy_Fun_Group(ProgramClipboards& clipboards, int group)
{
    if (group < 0 || group > ProgramClipboards::GroupBound)
        return;
    auto copy = std::make_shared<P2_program>();
    copy->CopyFrom(*this);
    clipboards.groups[std::size_t(group)] = std::move(copy);
    clipboards.groupCopied[std::size_t(group)] = true;
}

void P2_program::Paste_Fun_Group(EditSession& session, const QByteArray& block, int group, bool show, bool send)
{
    // Only a whole record can be pasted from (a short one would be read past its end).
    if (block.size() != RecordSize || !OK())
        return;
    const std::vector<int>& bytes = groupBytes(group);
    if (bytes.empty())
        return;
    for (int offset : bytes)
        SetByte(offset, quint8(block.at(offset)));
    if (show)
        Display_Sound(session);
    if (send)
        Send_Edit_Program(session, *this, false);
}

void P2_program::Paste_Arp(EditSession& session, bool show, bool send)
{
    const std::size_t g = Vir2Module::GroupArpeggiator;
    const P2_programPtr& clipboard = session.clipboards().groups[g];
    if (!session.clipboards().groupCopied[g] || !clipboard)
        return;
    Paste_Fun_Group(session, clipboard->Data(), Vir2Module::GroupArpeggiator, show, send);
}

// --- layers and group transfers ---

void P2_program::CopyLayer(ProgramClipboards& clipboards, int layer)
{
    if ((layer != 0 && layer != 1) || !OK())
        return;
    clipboards.layer = data_.mid(LayerSize * layer, LayerSize);
}

namespace {

template <typename Test>
void transfer(P2_program& target, const P2_program* source, Test test)
{
    if (!source || !source->OK() || !target.OK())
        return;
    for (int i = 0; i < P2_program::RecordSize; ++i) {
        const int g = groupOf(i);
        if (g >= 0 && test(g))
            target.SetByte(i, source->Byte(i));
    }
}

} // namespace

void P2_program::Fun_SetGroup(int group, const P2_program* source)
{
    transfer(*this, source, [group](int g) { return g == group; });
}

void P2_program::Fun_SetLayer(const P2_program* source)
{
    transfer(*this, source, [](int g) {
        return g != Vir2Module::GroupNameChar && g != Vir2Module::GroupCategory;
    });
}

void P2_program::Get_Layer_From(const P2_program* source)
{
    transfer(*this, source, [](int g) {
        return g != Vir2Module::GroupSeqSettings && g != Vir2Module::GroupSeqSteps;
    });
}

// --- sequencer, arpeggiator and filter sections ---

void P2_program::Copy_Sequencer_Data(ProgramClipboards& clipboards) { copyIntoClipboard(clipboards.sequencer, *this); }

void P2_program::Copy_Arp_Data(ProgramClipboards& clipboards) { copyIntoClipboard(clipboards.arpeggiator, *this); }

void P2_program::Copy_Flt_Data(ProgramClipboards& clipboards) { copyIntoClipboard(clipboards.filter, *this); }

void P2_program::Paste_Sequencer(EditSession& session, const P2_program* source, bool switchOn, bool show, bool send)
{
    if (!source || !source->OK() || !OK())
        return;
    transfer(*this, source, [](int g) {
        return g == Vir2Module::GroupSeqSettings || g == Vir2Module::GroupSeqSteps;
    });
    if (switchOn)
        TurnOn_Seq();
    if (send)
        Send_Edit_Program(session, *this, show);
    else if (show)
        Display_Sound(session);
}

void P2_program::Paste_Arpegio(EditSession& session, const P2_program* source, bool switchOn, bool, bool)
{
    // The source is checked before anything changes.
    if (!source || !source->OK())
        return;
    if (switchOn) {
        TurnOn_Arp();
        session.set(SeqOnByte, source->Byte(SeqOnByte), Origin::User);
    }
    for (int offset : arpRows)
        session.set(offset, source->Byte(offset), Origin::User);
    // The arpeggiator's own switch as it stands in the source, the sequencer left as it is.
    session.setAsIs(ArpOnByte, source->Byte(ArpOnByte), Origin::User);
}

void P2_program::Paste_Filter(EditSession& session, const P2_program* source, bool, bool, bool)
{
    if (!source || !source->OK())
        return;
    for (int offset : filterRows)
        session.set(offset, source->Byte(offset), Origin::User);
}

// --- initialising sections ---

void P2_program::Initialize_Seq()
{
    const QByteArray& initial = Declaration_Module::InitialProgram();
    for (int wanted : {int(Vir2Module::GroupSeqSettings), int(Vir2Module::GroupSeqSteps)})
        for (int i = SeqLayoutByte; i < RecordSize; ++i)
            if (groupOf(i) == wanted)
                SetByte(i, quint8(initial.at(i)));
}

void P2_program::Initialize_Seq_OK()
{
    const QByteArray& initial = Declaration_Module::InitialProgram();
    for (int i = 0; i < RecordSize; ++i)
        if (groupOf(i) == Vir2Module::GroupSeqSteps)
            SetByte(i, quint8(initial.at(i)));
}

void P2_program::Initialize_Voice()
{
    // Every voice byte that carries a parameter; unused bytes keep what they hold.
    const QByteArray& initial = Declaration_Module::InitialProgram();
    for (int i = 0; i < CategoryByte; ++i)
        if (groupOf(i) > 0)
            SetByte(i, quint8(initial.at(i)));
}
