/*
 * Carries out the section-wide operations on a program record: group clipboards and pastes, layer
 * copies, transfers of bytes chosen by group, section pastes into the edit session and resets from
 * the initial program. Bytes are chosen in two ways: groupOf looks up each byte's group in the
 * parameter map, while groupBytes keeps fixed byte lists for group pastes. The record pastes write
 * this program with setByteAt and may then show or send it whole. The arpeggiator and filter
 * pastes instead hand each parameter to the session one at a time.
 */
#include "model/Program.h"

#include "model/InitialProgram.h"
#include "model/GroupClipboard.h"
#include "model/EditSession.h"
#include "model/ProgramTransfer.h"
#include "params/ParameterEntry.h"
#include "params/ParamDescription.h"
#include "params/ParameterMap.h"

#include <initializer_list>
#include <vector>

namespace {

// Parameter group of record byte i, or -1 when the parameter map has no entry for it.
int groupOf(int i)
{
    // Called for every record byte by transfer and the initialisers, so each of those does up to
    // 1024 map lookups.
    const ParamDescription* description = ParameterMap::description(i);
    return description ? description->groupCode : -1;
}

// An inclusive range of record bytes: both first and last are included.
struct Run {
    int first;
    int last;
};

// Expands runs into single offsets in order; {{76, 80}} gives 76, 77, 78, 79, 80, and a run whose
// last lies below its first adds nothing.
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
    // Returned for group 0 and for any group above 18, so the paste finds an empty list and stops.
    static const std::vector<int> none;
    // Indexed by group code, with entry 0 empty so that list n belongs to group n; the order
    // inside a list is the copy order, which is not always ascending (group 5 starts at 216).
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

// The clipboard object is created once and then overwritten, so every holder of the same pointer
// sees the latest copy.
void copyIntoClipboard(ProgramPtr& clipboard, const Program& program)
{
    if (!clipboard)
        clipboard = std::make_shared<Program>();
    clipboard->copyFrom(program);
}

// The arpeggiator settings pasted as the user's changes, in sending order (the on/off switch
// follows on its own; the tempo is not pasted).
constexpr int arpRows[] = {281, 282, 284, 285, 286};

// Filter routing, filter 1 and filter 2 (groups 4, 5, 6), in sending order.
constexpr int filterRows[] = {85,  86,  98,  216, 217, 90,  91,  92,  93,  94,  95,  96,  97, 189,
                              190, 194, 195, 199, 200, 204, 205, 209, 210, 179, 180, 184, 185};

} // namespace

// --- parameter-group clipboard ---

void Program::copyGroup(ProgramClipboards& clipboards, int group)
{
    // The array has GroupBound + 1 places, so only groups 0-20 have a place; any other group
    // returns with nothing stored.
    if (group < 0 || group > ProgramClipboards::GroupBound)
        return;
    // The whole record is kept, not only the group's bytes; pasteGroup later picks the bytes out
    // by group.
    auto copy = std::make_shared<Program>();
    copy->copyFrom(*this);
    clipboards.groups[std::size_t(group)] = std::move(copy);
    clipboards.groupCopied[std::size_t(group)] = true;
}

void Program::pasteGroup(EditSession& session, const QByteArray& block, int group, bool show, bool send)
{
    // Only a whole record can be pasted from (a short one would be read past its end).
    if (block.size() != RecordSize || !isUsable())
        return;
    // An unknown group yields an empty list, and the function returns before anything is shown or
    // sent.
    const std::vector<int>& bytes = groupBytes(group);
    if (bytes.empty())
        return;
    for (int offset : bytes)
        setByteAt(offset, quint8(block.at(offset)));
    if (show)
        showAsStored(session);
    // Sent with show false because showing was handled above; the dump carries the whole record,
    // not only the pasted group.
    if (send)
        ProgramTransfer::sendToEditBuffer(session, *this, false);
}

void Program::pasteArpGroup(EditSession& session, bool show, bool send)
{
    // The arpeggiator group code serves both as the clipboard index and as the group whose bytes
    // are pasted.
    const std::size_t g = ParameterMap::GroupArpeggiator;
    const ProgramPtr& clipboard = session.clipboards().groups[g];
    // The paste needs both the copied flag and a clipboard object; without either, nothing is
    // shown or sent.
    if (!session.clipboards().groupCopied[g] || !clipboard)
        return;
    pasteGroup(session, clipboard->record(), ParameterMap::GroupArpeggiator, show, send);
}

// --- layers and group transfers ---

void Program::copyLayer(ProgramClipboards& clipboards, int layer)
{
    if ((layer != 0 && layer != 1) || !isUsable())
        return;
    // mid(0, 512) gives layer 0 and mid(512, 512) gives layer 1; the usable check guarantees that
    // both halves are complete.
    clipboards.layer = data_.mid(LayerSize * layer, LayerSize);
}

namespace {

template <typename Test>
void transfer(Program& target, const Program* source, Test test)
{
    // A short source or target stops the whole transfer, so no part of it is copied.
    if (!source || !source->isUsable() || !target.isUsable())
        return;
    for (int i = 0; i < Program::RecordSize; ++i) {
        // Bytes without a map entry (-1) are never copied, while bytes of group 0 go to the test
        // like any other group.
        const int g = groupOf(i);
        if (g >= 0 && test(g))
            target.setByteAt(i, source->byteAt(i));
    }
}

} // namespace

void Program::takeGroupFrom(int group, const Program* source)
{
    // Copies only the bytes whose map group equals group; a group with no bytes changes nothing.
    transfer(*this, source, [group](int g) { return g == group; });
}

void Program::takeVoiceFrom(const Program* source)
{
    // Takes every mapped byte except the name characters and the category, so this program keeps
    // its own name and category.
    transfer(*this, source, [](int g) {
        return g != ParameterMap::GroupNameChar && g != ParameterMap::GroupCategory;
    });
}

void Program::takeAllButSequencerFrom(const Program* source)
{
    // Takes every mapped byte except the sequencer settings and steps.
    transfer(*this, source, [](int g) {
        return g != ParameterMap::GroupSeqSettings && g != ParameterMap::GroupSeqSteps;
    });
}

// --- sequencer, arpeggiator and filter sections ---

void Program::copySequencer(ProgramClipboards& clipboards) { copyIntoClipboard(clipboards.sequencer, *this); }

void Program::copyArpeggiator(ProgramClipboards& clipboards) { copyIntoClipboard(clipboards.arpeggiator, *this); }

void Program::copyFilter(ProgramClipboards& clipboards) { copyIntoClipboard(clipboards.filter, *this); }

void Program::pasteSequencer(EditSession& session, const Program* source, bool switchOn, bool show, bool send)
{
    // Both records are checked here as well, so the switch, send or show below never follows a
    // refused paste.
    if (!source || !source->isUsable() || !isUsable())
        return;
    transfer(*this, source, [](int g) {
        return g == ParameterMap::GroupSeqSettings || g == ParameterMap::GroupSeqSteps;
    });
    if (switchOn)
        switchToSequencer();
    // With send, sendToEditBuffer handles show itself by replacing the edit buffer; showAsStored
    // runs only when the program is shown but not sent.
    if (send)
        ProgramTransfer::sendToEditBuffer(session, *this, show);
    else if (show)
        showAsStored(session);
}

void Program::pasteArpeggiator(EditSession& session, const Program* source, bool switchOn, bool, bool)
{
    // The source is checked before anything changes.
    if (!source || !source->isUsable())
        return;
    if (switchOn) {
        // Changes only this record; the session hears of changes only through the set calls that
        // follow.
        switchToArpeggiator();
        session.set(SeqOnByte, source->byteAt(SeqOnByte), Origin::User);
    }
    // Each row goes through the session separately, in arpRows order; tempo byte 276 is not in
    // arpRows, so the tempo stays as it is.
    for (int offset : arpRows)
        session.set(offset, source->byteAt(offset), Origin::User);
    // The arpeggiator's own switch as it stands in the source, the sequencer left as it is.
    session.setAsIs(ArpOnByte, source->byteAt(ArpOnByte), Origin::User);
}

void Program::pasteFilter(EditSession& session, const Program* source, bool, bool, bool)
{
    // Only the source is checked, because the rows go to the session's edit buffer, not to this
    // record.
    if (!source || !source->isUsable())
        return;
    for (int offset : filterRows)
        session.set(offset, source->byteAt(offset), Origin::User);
}

// --- initialising sections ---

void Program::initialiseSequencer()
{
    // initial.at(i) is read up to offset 1023, so the initial program has to be a whole record.
    const QByteArray& initial = InitialProgram::initialProgram();
    // Two passes, settings first and then steps, each scanning from byte 414 to the end; bytes of
    // these groups below 414 keep their values.
    for (int wanted : {int(ParameterMap::GroupSeqSettings), int(ParameterMap::GroupSeqSteps)})
        for (int i = SeqLayoutByte; i < RecordSize; ++i)
            if (groupOf(i) == wanted)
                setByteAt(i, quint8(initial.at(i)));
}

void Program::initialiseSteps()
{
    const QByteArray& initial = InitialProgram::initialProgram();
    // Scans the whole record, so step bytes are reset wherever they lie.
    for (int i = 0; i < RecordSize; ++i)
        if (groupOf(i) == ParameterMap::GroupSeqSteps)
            setByteAt(i, quint8(initial.at(i)));
}

void Program::initialiseVoice()
{
    // Every voice byte that carries a parameter; unused bytes keep what they hold.
    const QByteArray& initial = InitialProgram::initialProgram();
    // Stopping before byte 377 leaves the category, name and sequencer untouched; groupOf > 0 also
    // skips bytes of group 0 and bytes without a map entry.
    for (int i = 0; i < CategoryByte; ++i)
        if (groupOf(i) > 0)
            setByteAt(i, quint8(initial.at(i)));
}
